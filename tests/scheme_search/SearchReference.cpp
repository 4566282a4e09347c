/*
 * Reruns the scheme search on texts alone, as a check for the fast search. Each call runs 1000
 * trials, each taking the next value of the caller's counter as its seed. A trial rebuilds a plan
 * from the two draws before each cycle and scores the last `periods` draws. It bets straight
 * multiples or scheme rows, and is kept when its final profit meets the chosen comparison. Kept
 * trials are ordered by profit and returned as grid rows with their seeds.
 */
#include "SearchReference.h"

#include <cmath>
#include <vector>

#include "plan/PlanEngine.h"

namespace {

// Checks a scheme before any trial, counting lines and fields from 1. It fails on no lines, on a
// line with fewer than four ★ fields, or on an after-hit or after-miss row (fields 3 and 4)
// outside 1 to the line count. For example, two lines with a target of 5 fail.
bool schemeRuns(const List<Text>& lines) {
  if (lines.count() == 0) return false;
  for (const Text& line : lines) {
    const List<Text> fields = splitText(line, "★"_gbk);
    if (fields.count() < 4) return false;
    for (int f = 3; f <= 4; ++f) {
      const int row = toInteger(toNumber(fields[f]));
      if (row < 1 || row > lines.count()) return false;
    }
  }
  return true;
}

// Splits the row anew on every call; row and field are counted from 1, as in schemeRuns.
Text schemeField(const List<Text>& lines, int row, int field) { return splitText(lines[row], "★"_gbk)[field]; }

}  // namespace

ReferenceResult referenceSearch(const ReferenceCondition& c, const List<Text>& history, int& counter) {
  ReferenceResult result;
  const int periods = toInteger(c.periods);
  const int codeCount = c.codeCountIndex + 1;
  const int cycle = toInteger(c.cycle);
  // Box index -1 becomes 0, which none of the comparisons below matches, so no trial is kept.
  const int comparator = c.comparatorIndex + 1;
  const double target = toNumber(c.profitTarget);
  const double unitCost = toNumber(c.unitCost);
  const double unitPrize = toNumber(c.unitPrize);
  const List<Text> code = splitText(c.playCode, "-");
  const int a = toInteger(code[1]);
  const int b = toInteger(code[2]);
  const List<Text> schemeLines = splitText(c.schemeFile, "\r\n");
  const bool straight = c.straightOn;
  const bool scheme = !straight && c.schemeOn;
  const int s = history.count();

  struct Trial {
    int seed;
    double profit, maxProfit, maxLoss;
    int hits, failed;
  };
  // Too few draws for the periods, or a scheme that cannot run: no trial, nothing shown.
  if (periods > s - 2 || (scheme && !schemeRuns(schemeLines))) return result;

  std::vector<Trial> kept;
  for (int trial = 1; trial <= 1000; ++trial) {
    counter += 1;
    const int seed = counter;
    // The plan's number table: the seed times 3.1415926535 as text, with the point removed.
    const Text table = replaceText(toText(seed * 3.1415926535), ".", "");
    double profit = 0, maxProfit = 0, maxLoss = 0;
    int hits = 0, failed = 0, cyclePosition = 0, straightIndex = 0, schemeRow = 1;
    // Bets per plan: codeCount to the power a; for example, 5 codes over 3 positions give 125.
    const double betCount = std::pow(codeCount, a);
    for (int j = 1; j <= periods; ++j) {
      const List<Text> multiples = splitText(c.straightMultiples, ",");
      cyclePosition += 1;
      straightIndex += 1;
      if (straightIndex > multiples.count()) straightIndex = 1;
      // Both indexes stay fixed while j and cyclePosition rise together. A cycle's plan is thus
      // built from the two draws just before its first draw, until a hit or a full cycle of misses
      // resets cyclePosition.
      const Text newer = playDigits(history[s - periods + j - cyclePosition], a, b);
      const Text older = playDigits(history[s - periods + j - cyclePosition - 1], a, b);
      const List<Text> sets = splitText(generatePlanNumbers(older, newer, table, codeCount), "-");
      const Text drawn = playDigits(history[s - periods + j], a, b);
      // Only the kind "d" can hit, and only when each of the a drawn digits is found in the set
      // for its position.
      bool hit = code[3] == Text("d");
      for (int k = 1; hit && k <= a; ++k) {
        if (findText(sets[k], midText(drawn, k, 1)) < 1) hit = false;
      }
      double m = 0;
      if (straight) {
        m = multiples.count() >= straightIndex ? toNumber(multiples[straightIndex]) : 0;
      } else if (scheme) {
        m = toNumber(schemeField(schemeLines, schemeRow, 2));
      }
      const bool betting = straight || scheme;
      if (hit) {
        hits += 1;
        // With prize 1950, cost 2, 125 bets and multiple 1, a hit adds 1950 - 250 = 1700; a miss
        // at multiple 4 takes off 1000.
        if (betting) profit = profit + unitPrize * m - m * unitCost * betCount;
        if (scheme) schemeRow = toInteger(toNumber(schemeField(schemeLines, schemeRow, 3)));
        if (profit - maxProfit > 0.0000001) maxProfit = profit;
        cyclePosition = 0;
        straightIndex = 0;
      } else {
        if (betting) profit = profit - m * unitCost * betCount;
        if (scheme) schemeRow = toInteger(toNumber(schemeField(schemeLines, schemeRow, 4)));
        if (profit < -0.0000001 && maxLoss - profit > 0.0000001) maxLoss = profit;
        // A full cycle of misses counts as failed, and both the plan and the multiples start again
        // at the next draw.
        if (cyclePosition == cycle) {
          failed += 1;
          cyclePosition = 0;
          straightIndex = 0;
        }
      }
    }
    bool keep = false;
    if (comparator == 1) keep = std::fabs(profit - target) <= 0.0000001;
    if (comparator == 2) keep = profit - target <= 0.0000001;
    if (comparator == 3) keep = profit - target >= -0.0000001;
    if (keep) kept.push_back({seed, profit, maxProfit, maxLoss, hits, failed});
  }
  // Orders the kept trials by profit, highest first; profits within 0.0000001 of each other are
  // not swapped.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    for (std::size_t k = i + 1; k < kept.size(); ++k) {
      if (kept[k].profit - kept[i].profit > 0.0000001) {
        const Trial swap = kept[i];
        kept[i] = kept[k];
        kept[k] = swap;
      }
    }
  }
  for (const Trial& t : kept) {
    // Column 0 is the rank from 1, then profit, best profit, worst loss, hits and failed cycles;
    // seeds keep the same order.
    result.rows.append({toText(result.rows.count() + 1), toText(t.profit), toText(t.maxProfit), toText(t.maxLoss),
                        toText(t.hits), toText(t.failed)});
    result.seeds.append(toText(t.seed));
  }
  return result;
}
