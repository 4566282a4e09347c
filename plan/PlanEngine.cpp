/*
 * Turns two draws and a seed into a plan of digit sets per position, scores draws against it and
 * lists its bets. Each position's base is the seed-table character at the difference of the two
 * draws' digits there, and its set is the codeCount digits after the base, mod 10.
 * generatePlanNumbers builds the plan as text and generatePlanMasks builds it as ten-bit masks.
 * generateTabPlan prints the masks as sets joined by '-', which planMasksFromSets reads back for
 * scorePlan.
 */
#include "plan/PlanEngine.h"

#include <string>
#include <vector>

#include "plan/DrawMetrics.h"
#include "plan/PlanLabels.h"
#include "plan/PlayCode.h"

namespace {

// The absolute digit difference at k; k must be inside first, and a second draw too short to reach
// k counts as equal there, giving 0.
std::uint8_t digitDifference(std::string_view first, std::string_view second, std::size_t k) {
  int a = digitValue(first[k]);
  int b = k < second.size() ? digitValue(second[k]) : a;
  return static_cast<std::uint8_t>(a > b ? a - b : b - a);
}

// Base of each position k: the seed-table character at the difference d(k) of the two draws'
// k-th digits. A difference the table is too short for appends no character, so the later
// positions shift left onto the characters that are there and the last ones get base 0.
// The table is characters, or with decoded false already their digit values.
void basesFromDifferences(const std::uint8_t* differences, std::size_t n, std::string_view table,
                          std::uint8_t* bases, bool decode = true) {
  std::size_t found = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (differences[k] < table.size()) {
      const char c = table[differences[k]];
      bases[found++] = static_cast<std::uint8_t>(decode ? digitValue(c) : c);
    }
  }
  for (std::size_t k = found; k < n; ++k) bases[k] = 0;
}

// Built at compile time: each count adds one bit to the previous count's mask, so base 7, count 3
// holds digits 8, 9 and 0.
struct MaskTable {
  // mask[base][count]: the digits (base + l) mod 10 for l = 1 … count.
  std::uint16_t mask[10][11] = {};
  constexpr MaskTable() {
    for (int base = 0; base < 10; ++base) {
      for (int count = 1; count <= 10; ++count) {
        mask[base][count] = static_cast<std::uint16_t>(mask[base][count - 1] | (1u << ((base + count) % 10)));
      }
    }
  }
};
constexpr MaskTable kMasks;

// Counts above 10 clamp to the full ten-digit mask; base must be 0 to 9, as digitValue and the
// zeroed shifted bases give it.
std::uint16_t setMask(int base, int count) {
  if (count <= 0) return 0;
  return kMasks.mask[base][count > 10 ? 10 : count];
}

void appendSortedDigits(std::string& out, std::uint16_t mask) {
  for (int d = 0; d < 10; ++d) {
    if ((mask >> d) & 1u) out.push_back(static_cast<char>('0' + d));
  }
}

}  // namespace

// Any other non-digit character of the printed product stays in the table and reads as base 0
// through digitValue.
Text seedTable(const Text& seed) {
  Text printed = toText(toNumber(seed) * 3.1415926535);
  std::string table;
  for (char c : printed.bytes()) {
    if (c != '.') table.push_back(c);
  }
  return Text::fromBytes(std::move(table));
}

void playDigitsInto(std::string_view draw, int a, int b, PlayDigitBuffer& out) {
  PositionSet set = positionSet(a, b);
  out.size = 0;
  for (int i = 0; i < set.count; ++i) {
    // Positions are 1-based; a position past the draw's end is dropped, so the buffer can hold
    // fewer digits than the set has positions.
    std::size_t at = static_cast<std::size_t>(set.positions[static_cast<std::size_t>(i)] - 1);
    if (at < draw.size()) out.chars[static_cast<std::size_t>(out.size++)] = draw[at];
  }
}

Text playDigits(const Text& draw, int a, int b) {
  // With a 5 and b 1 the draw is returned whole, without going through positionSet.
  if (a == 5 && b == 1) return draw;
  PlayDigitBuffer digits;
  playDigitsInto(draw.bytes(), a, b, digits);
  return Text::fromBytes(digits.view());
}

Text generatePlanNumbers(const Text& firstDigits, const Text& secondDigits, const Text& tableText, int count) {
  std::string_view first = firstDigits.bytes();
  std::vector<std::uint8_t> differences(first.size());
  for (std::size_t k = 0; k < first.size(); ++k) differences[k] = digitDifference(first, secondDigits.bytes(), k);
  std::vector<std::uint8_t> bases(first.size());
  basesFromDifferences(differences.data(), differences.size(), tableText.bytes(), bases.data());
  std::string raw;
  for (std::uint8_t base : bases) {
    // Digits run upward from base + 1 and are not sorted, and count is not capped: base 7, count 3
    // gives "890-", and every group, the last too, ends in '-'.
    for (int l = 1; l <= count; ++l) raw.push_back(static_cast<char>('0' + (base + l) % 10));
    raw.push_back('-');
  }
  return Text::fromBytes(std::move(raw));
}

void planDifferences(std::string_view firstDigits, std::string_view secondDigits, PlanDifferences& out) {
  const std::size_t n = firstDigits.size() < kMaxPlanPositions ? firstDigits.size() : kMaxPlanPositions;
  out.size = static_cast<int>(n);
  for (std::size_t k = 0; k < n; ++k) out.values[k] = digitDifference(firstDigits, secondDigits, k);
}

PlanTable preparePlanTable(std::string_view tableText, int count) {
  PlanTable table;
  // Only as many characters as bases holds are kept; each one's mask is prepared here, so a full
  // table needs only lookups.
  table.characters = tableText.size() < table.bases.size() ? static_cast<int>(tableText.size())
                                                           : static_cast<int>(table.bases.size());
  for (int i = 0; i < table.characters; ++i) {
    table.bases[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(digitValue(tableText[static_cast<std::size_t>(i)]));
    table.masks[static_cast<std::size_t>(i)] = setMask(table.bases[static_cast<std::size_t>(i)], count);
  }
  table.count = count;
  return table;
}

void planMasksFromDifferences(const PlanDifferences& differences, const PlanTable& table, PlanMasks& out) {
  const std::size_t n = static_cast<std::size_t>(differences.size);
  out.size = differences.size;
  if (table.characters == static_cast<int>(table.masks.size())) {
    // Every difference (0-9) finds its character: no base shifts.
    for (std::size_t k = 0; k < n; ++k) out.masks[k] = table.masks[differences.values[k]];
  } else {
    // A short table gets the same shifting as the text form, with the already decoded bases passed
    // as bytes and decode false.
    std::uint8_t bases[kMaxPlanPositions];
    basesFromDifferences(differences.values.data(), n,
                         std::string_view(reinterpret_cast<const char*>(table.bases.data()),
                                          static_cast<std::size_t>(table.characters)),
                         bases, false);
    for (std::size_t k = 0; k < n; ++k) out.masks[k] = setMask(bases[k], table.count);
  }
  for (std::size_t k = n; k < kMaxPlanPositions; ++k) out.masks[k] = 0;
}

void generatePlanMasks(std::string_view firstDigits, std::string_view secondDigits, std::string_view tableText,
                       int count, PlanMasks& out) {
  PlanDifferences differences;
  planDifferences(firstDigits, secondDigits, differences);
  planMasksFromDifferences(differences, preparePlanTable(tableText, count), out);
}

PlanMasks planMasksFromSets(const Text& planSets) {
  PlanMasks plan;
  std::string_view sets = planSets.bytes();
  // Each '-' opens the next position and digits set bits in the current one; other characters are
  // ignored. "890-12" gives {0,8,9} and {1,2}, and a trailing '-' adds an empty position.
  if (sets.empty()) return plan;
  plan.size = 1;
  for (char c : sets) {
    if (c == '-') {
      // At the position limit the loop stops, so every character after that '-' is dropped.
      if (plan.size == kMaxPlanPositions) break;
      ++plan.size;
    } else if (c >= '0' && c <= '9') {
      plan.masks[static_cast<std::size_t>(plan.size - 1)] |= static_cast<std::uint16_t>(1u << (c - '0'));
    }
  }
  return plan;
}

DrawnDigitBits drawnDigitBits(std::string_view drawnDigits, int a) {
  DrawnDigitBits drawn;
  drawn.positions = a < 0 ? 0 : a < kMaxPlanPositions ? a : kMaxPlanPositions;
  for (int k = 0; k < drawn.positions; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    const char c = at < drawnDigits.size() ? drawnDigits[at] : '\0';
    // A position past the drawn text gets all ten bits, 0x3FF; a non-digit gets none.
    drawn.bits[at] = at >= drawnDigits.size()   ? std::uint16_t{0x3FF}
                     : c >= '0' && c <= '9' ? static_cast<std::uint16_t>(1u << (c - '0'))
                                            : std::uint16_t{0};
  }
  return drawn;
}

int countDigitsInPlan(std::string_view drawnDigits, int a, const PlanMasks& plan) {
  return countDigitsInPlan(drawnDigitBits(drawnDigits, a), plan);
}

bool isPlanHit(std::string_view drawnDigits, int a, const PlanMasks& plan, bool reversed) {
  // A hit needs the count to equal a; reversed turns every hit into a miss and every miss into a
  // hit.
  bool all = countDigitsInPlan(drawnDigits, a, plan) == a;
  return reversed ? !all : all;
}

PlanOutcome scorePlan(const Text& drawnDigits, const Text& planSets, int a, bool reversed, int elapsed, int cycle) {
  if (isPlanHit(drawnDigits.bytes(), a, planMasksFromSets(planSets), reversed)) return PlanOutcome::Hit;
  // A miss is Expired only when elapsed equals cycle exactly; any other elapsed stays Pending.
  return elapsed == cycle ? PlanOutcome::Expired : PlanOutcome::Pending;
}

Text planBetList(const PlanMasks& plan, int a, bool reversed, int* betCount) {
  int kept = 0;
  std::string bets;
  if (a >= 1 && a <= kMaxPlanPositions) {
    int total = 1;
    for (int k = 0; k < a; ++k) total *= 10;
    // Reserved for the worst case: all 10^a numbers of a digits, plus a blank each.
    bets.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(a + 1));
    char number[kMaxPlanPositions];
    for (int k = 0; k < a; ++k) number[k] = '0';
    std::string_view digits(number, static_cast<std::size_t>(a));
    for (int v = 0; v < total; ++v) {
      if (isPlanHit(digits, a, plan, reversed)) {
        bets.append(digits);
        bets.push_back(' ');
        ++kept;
      }
      // Odometer step: the last digit rises and carries leftward past '9', so numbers come in
      // ascending order, and digits, a view of number, sees each step; with a 2, "09" becomes
      // "10".
      for (int k = a - 1; k >= 0 && ++number[k] > '9'; --k) number[k] = '0';
    }
  }
  if (betCount) *betCount = kept;
  return Text::fromBytes(std::move(bets));
}

Text betCountCaption(int betCount) { return toText(betCount) + "注/复制"_gbk; }

TabPlan generateTabPlan(int a, int b, const Text& playName, const Text& seedText, int codeCount, int planCycle,
                        const Text& previousDraw, const Text& latestDraw, const Text& latestPeriod,
                        int reverseChecked) {
  // Only the value 1 counts as checked.
  bool reversed = reverseChecked == 1;
  PlayDigitBuffer latest;
  PlayDigitBuffer previous;
  playDigitsInto(latestDraw.bytes(), a, b, latest);
  playDigitsInto(previousDraw.bytes(), a, b, previous);
  PlanMasks plan;
  // The latest draw's digits set the position count; a previous digit missing at a position gives
  // difference 0 there.
  generatePlanMasks(latest.view(), previous.view(), seedTable(seedText).bytes(), codeCount, plan);

  std::string sets;
  if (a >= 1 && a <= kMaxPlanPositions) {
    // Unlike generatePlanNumbers' text, each set is printed sorted, with no trailing '-', and an
    // empty mask prints as an empty group.
    for (int k = 0; k < a; ++k) {
      if (k > 0) sets.push_back('-');
      appendSortedDigits(sets, plan.masks[static_cast<std::size_t>(k)]);
    }
  }

  TabPlan out;
  out.planSets = Text::fromBytes(std::move(sets));
  out.periodRange = planPeriodRange(latestPeriod, planCycle);
  out.playName = playName;
  out.codeCountLabel = toText(codeCount) + "码"_gbk;
  out.planText = reversed ? out.planSets + " 反集"_gbk : out.planSets;
  out.marker = pendingPlanMarker();
  // The bet list is built from the same masks, not from a re-read of planSets.
  out.betList = planBetList(plan, a, reversed, &out.betCount);
  out.copyCaption = betCountCaption(out.betCount);
  return out;
}
