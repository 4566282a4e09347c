/*
 * Keeps those of the numbers 0000 to 9999 that fail an allowed number of conditions: each active
 * condition adds 1 to a number's pass count when the number passes it, and the failures are the
 * active conditions minus the passes. Features of all numbers are computed once into a static
 * Tables, each held as small ids into its distinct value texts, so a condition string is tested
 * once per distinct value and not once per number. runFourDigitFilterEngine first reads the keep
 * and kill boxes and stops with a refusal if either is refused. The count of active panel
 * conditions comes from countActiveCellConditions, so it must agree with the rows the run actually
 * scores.
 */
#include "filters/FourDigitFilterEngine.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <string>
#include <vector>

#include "filters/ConditionString.h"
#include "filters/NumberBox.h"
#include "filters/NumberFeatures.h"
#include "plan/DrawMetrics.h"

namespace {

using C = FourDigitCondition;
// Every number from 0 to 9999. Also the size of idOfSource, since every source value (a number,
// its sorted digits, a pair or a triple) is below 10000.
constexpr int kCandidates = 10000;
// Positions are 0 for thousands through 3 for units, and a pair keeps position order: for 5273 the
// pair {1, 3} is 2 and 3, giving 23.
constexpr std::array<std::array<int, 2>, 6> kPairs{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
constexpr std::array<std::array<int, 3>, 4> kTriples{{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}};

// Zero-padded to four characters, so 42 becomes "0042".
Text candidateText(int n) {
  return Text::fromBytes(std::string{static_cast<char>('0' + n / 1000), static_cast<char>('0' + n / 100 % 10),
                                     static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)});
}

// For example, digitOf(5273, 2) is 5273 / 10 % 10 = 7.
int digitOf(int n, int position) {
  static constexpr std::array<int, 4> kPlace{1000, 100, 10, 1};
  return n / kPlace[static_cast<std::size_t>(position)] % 10;
}

// A feature of every candidate, `per` values each, held as ids into its few distinct texts:
// a run tests each distinct text once instead of once per candidate.
struct Feature {
  std::vector<Text> values;
  std::vector<std::uint8_t> ids;
  int per = 1;
  // With per values for each number, number n's values sit at n*per through n*per+per-1. For
  // example, with per 6, pair 3 of number 2 is at index 15. The default j of 0 is the only value
  // for a per-1 feature.
  int id(int n, int j = 0) const { return ids[static_cast<std::size_t>(n * per + j)]; }
};

// What a feature is computed on: the candidate; its digits in ascending order, for a feature
// that does not depend on their order (715 such texts instead of 10,000); one of its six
// pairs; one of its four triples.
enum class Source { Number, SortedDigits, Pair, Triple };

// The number of source values each number has: six pairs, four triples, otherwise one.
int perCandidate(Source source) { return source == Source::Pair ? 6 : source == Source::Triple ? 4 : 1; }

// The source text of candidate n as a number, and that number as text.
int sourceOf(Source source, int n, int j) {
  // The result's decimal digits are the source text, and sourceText turns it back into text with
  // leading zeros.
  switch (source) {
    case Source::Number:
      return n;
    case Source::SortedDigits: {
      // Built once on first use. 5273 sorts to 2357. 0900 sorts to 0009, which is stored as 9, and
      // sourceText pads it back to "0009".
      static const std::vector<int> sorted = [] {
        std::vector<int> out(kCandidates);
        for (int m = 0; m < kCandidates; ++m) {
          std::array<int, 4> d{digitOf(m, 0), digitOf(m, 1), digitOf(m, 2), digitOf(m, 3)};
          std::sort(d.begin(), d.end());
          out[static_cast<std::size_t>(m)] = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
        }
        return out;
      }();
      return sorted[static_cast<std::size_t>(n)];
    }
    case Source::Pair: {
      const auto [a, b] = kPairs[static_cast<std::size_t>(j)];
      return digitOf(n, a) * 10 + digitOf(n, b);
    }
    // Reached only for Source::Triple.
    default: {
      const auto [a, b, c] = kTriples[static_cast<std::size_t>(j)];
      return digitOf(n, a) * 100 + digitOf(n, b) * 10 + digitOf(n, c);
    }
  }
}

// The length comes from the source, so a pair value of 7 becomes "07" and a sorted-digit value of
// 9 becomes "0009".
Text sourceText(Source source, int k) {
  const int length = source == Source::Pair ? 2 : source == Source::Triple ? 3 : 4;
  std::string digits(static_cast<std::size_t>(length), '0');
  for (int i = length - 1; i >= 0; --i, k /= 10) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + k % 10);
  return Text::fromBytes(std::move(digits));
}

// idOfSource remembers the id of each source value, so the feature runs once per distinct source
// value (715 for sorted digits, at most 100 for pairs and 1000 for triples). index then merges
// source values whose feature texts are equal. As a result, ids count distinct feature texts in
// the order each first appears.
template <typename F>
Feature tabulate(Source source, F feature) {
  Feature out;
  out.per = perCandidate(source);
  out.ids.resize(static_cast<std::size_t>(kCandidates * out.per));
  std::vector<std::int16_t> idOfSource(kCandidates, -1);
  std::unordered_map<std::string, int> index;
  for (int n = 0; n < kCandidates; ++n) {
    for (int j = 0; j < out.per; ++j) {
      const int k = sourceOf(source, n, j);
      std::int16_t& id = idOfSource[static_cast<std::size_t>(k)];
      if (id < 0) {
        Text value = feature(sourceText(source, k));
        // try_emplace inserts only when the text is new, giving it the next id. Otherwise
        // at->second is the id already given to that text.
        const auto [at, fresh] = index.try_emplace(value.str(), static_cast<int>(out.values.size()));
        if (fresh) out.values.push_back(std::move(value));
        id = static_cast<std::int16_t>(at->second);
      }
      out.ids[static_cast<std::size_t>(n * out.per + j)] = static_cast<std::uint8_t>(id);
    }
  }
  return out;
}

// Builds one table for each mode 1, 2 and 3 of the feature, in that order, so element i holds mode
// i+1.
template <typename F>
std::array<Feature, 3> tabulateThree(Source source, F feature) {
  return {tabulate(source, [&](const Text& t) { return feature(t, 1); }),
          tabulate(source, [&](const Text& t) { return feature(t, 2); }),
          tabulate(source, [&](const Text& t) { return feature(t, 3); })};
}

// Every member is filled by its initializer when the single static instance is built: 22 tables,
// each a full pass over the 10,000 numbers. Features that depend only on which digits occur use
// sorted digits. pattern, roads and the trend tags use the number itself, because their values
// follow digit order.
struct Tables {
  using S = Source;
  Feature sumTail = tabulate(S::SortedDigits, [](const Text& c) { return drawSumTail(c, 1); });
  Feature span = tabulate(S::SortedDigits, [](const Text& c) { return drawSpan(c, 1); });
  Feature reducedSum = tabulate(S::SortedDigits, [](const Text& c) { return reducedDigitSum(c); });
  Feature sum = tabulate(S::SortedDigits, [](const Text& c) { return drawSum(c, 1); });
  Feature largest = tabulate(S::SortedDigits, [](const Text& c) { return maxMinDigit(c, 1); });
  Feature smallest = tabulate(S::SortedDigits, [](const Text& c) { return maxMinDigit(c, 2); });
  Feature roads = tabulate(S::Number, [](const Text& c) { return roadPattern(c); });
  std::array<Feature, 3> pattern = tabulateThree(S::Number, digitClassPattern);
  std::array<Feature, 3> classCount = tabulateThree(S::SortedDigits, digitClassCount);
  std::array<Feature, 3> roadCount = tabulateThree(S::SortedDigits, roadDigitCount);
  // Runs and repeats are of the digits alone; trends follow their order.
  std::array<Feature, 3> tags{tabulate(S::SortedDigits, [](const Text& c) { return shapeTags(c, 1); }),
                              tabulate(S::SortedDigits, [](const Text& c) { return shapeTags(c, 2); }),
                              tabulate(S::Number, [](const Text& c) { return shapeTags(c, 3); })};
  Feature pairSpan = tabulate(S::Pair, [](const Text& p) { return drawSpan(p, 1); });
  Feature pairSum = tabulate(S::Pair, [](const Text& p) { return reducedDigitSum(p); });
  Feature tripleSum = tabulate(S::Triple, [](const Text& t) { return reducedDigitSum(t); });
};

// A function-local static, so the tables are built on the first call and shared read-only after
// that.
const Tables& tables() {
  static const Tables t;
  return t;
}

// True when part appears anywhere in condition, because findText returns -1 only when it is
// absent.
bool occurs(const Text& condition, const Text& part) { return findText(condition, part) != -1; }

// Adds 1 for every candidate whose feature value passes.
template <typename Pass>
void countFeature(std::vector<int>& passCount, const Feature& feature, Pass pass) {
  // Every caller passes a feature with one value per number, which is why only id(n) is read. pass
  // runs once per distinct value, and each number then adds the byte stored for its id.
  std::vector<char> passes(feature.values.size());
  for (std::size_t v = 0; v < passes.size(); ++v) passes[v] = pass(feature.values[v]) ? 1 : 0;
  for (int n = 0; n < kCandidates; ++n) passCount[static_cast<std::size_t>(n)] += passes[static_cast<std::size_t>(feature.id(n))];
}

// 二码跨保留, 二码合保留, 三码合保留: how many of the candidate's pairs (triples) have a value
// in the values string must be a count in the counts string.
void countSubsets(std::vector<int>& passCount, const Feature& feature, const Text& values, const Text& counts) {
  std::vector<int> inValues(feature.values.size());
  for (std::size_t v = 0; v < inValues.size(); ++v) inValues[v] = occurs(values, feature.values[v]) ? 1 : 0;
  std::array<char, 7> countListed{};
  // A count can run from 0 to per, so up to 6 for pairs, and the array holds seven flags. For
  // example, a number with two pairs whose value is in the values string passes only when "2"
  // occurs in the counts string.
  for (int k = 0; k <= feature.per; ++k) countListed[static_cast<std::size_t>(k)] = occurs(counts, toText(k));
  for (int n = 0; n < kCandidates; ++n) {
    int k = 0;
    for (int j = 0; j < feature.per; ++j) k += inValues[static_cast<std::size_t>(feature.id(n, j))];
    passCount[static_cast<std::size_t>(n)] += countListed[static_cast<std::size_t>(k)];
  }
}

// Collects every ASCII digit byte anywhere in the text and ignores all others: "1,3,9" gives {1,
// 3, 9}.
std::bitset<10> digitsIn(const Text& text) {
  std::bitset<10> digits;
  for (char c : text.bytes()) {
    if (c >= '0' && c <= '9') digits.set(static_cast<std::size_t>(c - '0'));
  }
  return digits;
}

// True when the box has any byte other than a space, tab, CR or LF.
bool holdsSomething(const Text& box) { return box.bytes().find_first_not_of(" \t\r\n") != std::string_view::npos; }

// The digits each position must have for every line to cover a number. A digit is one byte
// that no double-byte character holds, so a byte scan finds what a text search would.
std::array<std::bitset<10>, 4> coveredByEveryLine(const Text& lines) {
  // Each position starts with all ten digits, and every line narrows it by intersection. With the
  // lines "0123*4567*89*0" and "01*4*8*0", position 0 ends as {0, 1}. An empty line, including one
  // between two newlines, clears every position. A trailing newline ends the loop without adding a
  // line.
  std::array<std::bitset<10>, 4> covered;
  for (auto& position : covered) position.set();
  const std::string_view bytes = lines.bytes();
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    // A line of fewer than four parts lacks a part, which holds no digit.
    std::array<std::bitset<10>, 4> line;
    std::size_t part = 0;
    for (std::size_t i = start; i < end; ++i) {
      const char c = bytes[i];
      if (c == '*') {
        ++part;
      } else if (c >= '0' && c <= '9' && part < 4) {
        line[part].set(static_cast<std::size_t>(c - '0'));
      }
    }
    for (std::size_t p = 0; p < 4; ++p) covered[p] &= line[p];
    start = end + 1;
  }
  return covered;
}

// Every run of `length` digits in the text, as numbers: what a search for such a number
// anywhere in the text finds.
std::vector<char> digitRunsIn(const Text& text, int length) {
  // size is 10 to the power of length: 100 for pairs and 1000 for triples.
  int size = 1;
  for (int i = 0; i < length; ++i) size *= 10;
  std::vector<char> seen(static_cast<std::size_t>(size));
  const std::string_view bytes = text.bytes();
  int run = 0, value = 0;
  for (char c : bytes) {
    if (c < '0' || c > '9') {
      run = 0;
      value = 0;
      continue;
    }
    // Taking the value modulo size keeps the last length digits of the current run. With length 2,
    // "12345" marks 12, 23, 34 and 45. A non-digit starts a new run, so "1 2" never marks 12.
    value = (value * 10 + (c - '0')) % size;
    if (++run >= length) seen[static_cast<std::size_t>(value)] = 1;
  }
  return seen;
}

// The number passes when whether any of its six pairs appears differs from kill. For a kill box,
// that means none appears; for a keep box, at least one appears.
void countPairs(std::vector<int>& passCount, const Text& box, bool kill) {
  const std::vector<char> seen = digitRunsIn(box, 2);
  for (int n = 0; n < kCandidates; ++n) {
    bool any = false;
    for (auto [a, b] : kPairs) any = any || seen[static_cast<std::size_t>(digitOf(n, a) * 10 + digitOf(n, b))];
    passCount[static_cast<std::size_t>(n)] += any != kill;
  }
}

// The same as countPairs, over the four triples and runs of three digits.
void countTriples(std::vector<int>& passCount, const Text& box, bool kill) {
  const std::vector<char> seen = digitRunsIn(box, 3);
  for (int n = 0; n < kCandidates; ++n) {
    bool any = false;
    for (auto [a, b, c] : kTriples) {
      any = any || seen[static_cast<std::size_t>(digitOf(n, a) * 100 + digitOf(n, b) * 10 + digitOf(n, c))];
    }
    passCount[static_cast<std::size_t>(n)] += any != kill;
  }
}

// Inclusive at both ends.
bool within(int value, int least, int most) { return value >= least && value <= most; }

// 胆码组: a row with digits is met when the count of positions holding them is listed; the
// unmet rows among those with both texts must lie in the tolerance.
void countBankers(std::vector<int>& passCount, const FourDigitFilterInput& in) {
  struct Row {
    std::bitset<10> digits;
    // Indexed by how many positions hold the row's digits, from 0 to 4.
    std::array<char, 5> countListed{};
  };
  std::vector<Row> rows;
  int complete = 0;
  for (int r = 0; r < 4; ++r) {
    // Digits and counts alternate in the condition list, so row r's digits are at BankerDigits1 +
    // 2r and its counts just after them.
    const Text& digits = in.conditions[static_cast<std::size_t>(static_cast<int>(C::BankerDigits1) + 2 * r)];
    const Text& counts = in.conditions[static_cast<std::size_t>(static_cast<int>(C::BankerCounts1) + 2 * r)];
    // A row with no digits is dropped. A row with digits but no counts is kept but can never be
    // met, and it is not added to complete, so it changes nothing.
    if (digits.empty()) continue;
    Row row{digitsIn(digits), {}};
    for (int k = 0; k <= 4; ++k) row.countListed[static_cast<std::size_t>(k)] = !counts.empty() && occurs(counts, toText(k));
    rows.push_back(row);
    complete += !counts.empty();
  }
  for (int n = 0; n < kCandidates; ++n) {
    int met = 0;
    for (const Row& row : rows) {
      int k = 0;
      // Counts positions, not distinct digits: for 5553 with the digits {5}, k is 3.
      for (int p = 0; p < 4; ++p) k += row.digits.test(static_cast<std::size_t>(digitOf(n, p)));
      met += row.countListed[static_cast<std::size_t>(k)];
    }
    // complete - met is the number of complete rows this number leaves unmet.
    passCount[static_cast<std::size_t>(n)] += within(complete - met, in.leastUnmetBankers, in.mostUnmetBankers);
  }
}

// 定位杀: the killed positions among those with digits must lie in the tolerance.
void countPositionKills(std::vector<int>& passCount, const FourDigitFilterInput& in) {
  // Scored as one condition together with the other three positions, and counted by
  // countActiveCellConditions rather than here.
  std::array<std::bitset<10>, 4> killed;
  std::array<bool, 4> active{};
  for (int p = 0; p < 4; ++p) {
    const Text& digits = in.conditions[static_cast<std::size_t>(static_cast<int>(C::KillThousands) + p)];
    active[static_cast<std::size_t>(p)] = !digits.empty();
    killed[static_cast<std::size_t>(p)] = digitsIn(digits);
  }
  for (int n = 0; n < kCandidates; ++n) {
    int kills = 0;
    for (int p = 0; p < 4; ++p) kills += active[static_cast<std::size_t>(p)] && killed[static_cast<std::size_t>(p)].test(static_cast<std::size_t>(digitOf(n, p)));
    passCount[static_cast<std::size_t>(n)] += within(kills, in.leastKilledPositions, in.mostKilledPositions);
  }
}

bool positionKillsActive(const FourDigitFilterInput& in) {
  return !in[C::KillThousands].empty() || !in[C::KillHundreds].empty() || !in[C::KillTens].empty() ||
         !in[C::KillUnits].empty();
}

}  // namespace

void prepareFourDigitFilterEngine() { tables(); }

// All four position-kill rows together count as one. Each single row counts once when it has text.
// A subset row counts only when both its values and its counts have text, the same test the run
// applies before scoring it. Banker rows and the number boxes are counted by the run itself.
int countActiveCellConditions(const FourDigitFilterInput& in) {
  int count = positionKillsActive(in);
  for (C single : {C::KillSpan, C::KillSum, C::KillSumTail, C::KillReducedSum, C::KillAnyDigit, C::KillBigSmall,
                   C::KillOddEven, C::KillPrimeComposite, C::KillRoads, C::BigCount, C::OddCount, C::PrimeCount,
                   C::LargestDigit, C::SmallestDigit, C::Road0Count, C::Road1Count, C::Road2Count, C::KillRunShape,
                   C::KillRepeatShape, C::KillTrendShape}) {
    count += !in[single].empty();
  }
  for (auto [values, counts] : {std::pair{C::PairSpanValues, C::PairSpanCounts},
                                std::pair{C::PairSumValues, C::PairSumCounts},
                                std::pair{C::TripleSumValues, C::TripleSumCounts}}) {
    count += !in[values].empty() && !in[counts].empty();
  }
  return count;
}

FourDigitFilterResult runFourDigitFilterEngine(const FourDigitFilterInput& in) {
  FourDigitFilterResult result;
  // Numbers above 9999 are outside the range read here. A refused box makes the whole result a
  // refusal with no numbers and a count of 0.
  const NumberList keep = readNumberBox(in.keepNumbers, kCandidates - 1);
  if (keep.state == NumberList::State::Refused) return {true, Text(), 0};
  const NumberList kill = readNumberBox(in.killNumbers, kCandidates - 1);
  if (kill.state == NumberList::State::Refused) return {true, Text(), 0};

  const Tables& t = tables();
  std::vector<int> passCount(kCandidates, 0);
  int conditionCount = countActiveCellConditions(in);

  // The box adds a condition only when it read as numbers; any other state leaves both counts
  // unchanged.
  if (keep.state == NumberList::State::Numbers) {
    ++conditionCount;
    for (int n = 0; n < kCandidates; ++n) passCount[static_cast<std::size_t>(n)] += keep.listed[static_cast<std::size_t>(n)];
  }
  if (kill.state == NumberList::State::Numbers) {
    ++conditionCount;
    for (int n = 0; n < kCandidates; ++n) passCount[static_cast<std::size_t>(n)] += !kill.listed[static_cast<std::size_t>(n)];
  }
  // A number fails this condition only when each of its four digits lies in that position's part
  // of every line.
  if (holdsSomething(in.junkLines)) {
    ++conditionCount;
    const std::array<std::bitset<10>, 4> covered = coveredByEveryLine(in.junkLines);
    for (int n = 0; n < kCandidates; ++n) {
      bool everyLine = true;
      for (int p = 0; p < 4; ++p) everyLine = everyLine && covered[static_cast<std::size_t>(p)].test(static_cast<std::size_t>(digitOf(n, p)));
      passCount[static_cast<std::size_t>(n)] += !everyLine;
    }
  }
  // For each box, the second flag picks pairs or triples, and the first makes a number pass on no
  // match instead of on a match.
  for (auto [box, kills, pairs] : {std::tuple{&in.killPairs, true, true}, std::tuple{&in.keepPairs, false, true},
                                   std::tuple{&in.killTriples, true, false}, std::tuple{&in.keepTriples, false, false}}) {
    if (!holdsSomething(*box)) continue;
    ++conditionCount;
    if (pairs) {
      countPairs(passCount, *box, kills);
    } else {
      countTriples(passCount, *box, kills);
    }
  }
  // All four banker rows together count as one condition, which is added here because
  // countActiveCellConditions leaves it out.
  if (!in[C::BankerDigits1].empty() || !in[C::BankerDigits2].empty() || !in[C::BankerDigits3].empty() ||
      !in[C::BankerDigits4].empty()) {
    ++conditionCount;
    countBankers(passCount, in);
  }
  // Already counted as one condition by countActiveCellConditions.
  if (positionKillsActive(in)) countPositionKills(passCount, in);

  for (auto [values, counts, feature] : {std::tuple{C::PairSpanValues, C::PairSpanCounts, &t.pairSpan},
                                         std::tuple{C::PairSumValues, C::PairSumCounts, &t.pairSum},
                                         std::tuple{C::TripleSumValues, C::TripleSumCounts, &t.tripleSum}}) {
    if (!in[values].empty() && !in[counts].empty()) countSubsets(passCount, *feature, in[values], in[counts]);
  }
  // Rows a number passes when its feature is among the selected cells.
  for (auto [row, feature] : {std::pair{C::LargestDigit, &t.largest}, std::pair{C::SmallestDigit, &t.smallest},
                              std::pair{C::Road0Count, &t.roadCount[0]}, std::pair{C::Road1Count, &t.roadCount[1]},
                              std::pair{C::Road2Count, &t.roadCount[2]}, std::pair{C::BigCount, &t.classCount[0]},
                              std::pair{C::OddCount, &t.classCount[1]}, std::pair{C::PrimeCount, &t.classCount[2]}}) {
    const Text& selected = in[row];
    if (!selected.empty()) countFeature(passCount, *feature, [&](const Text& v) { return occurs(selected, v); });
  }
  // Kill rows of one-character cells.
  for (auto [row, feature] : {std::pair{C::KillSumTail, &t.sumTail}, std::pair{C::KillReducedSum, &t.reducedSum},
                              std::pair{C::KillSpan, &t.span}}) {
    const Text& selected = in[row];
    if (!selected.empty()) countFeature(passCount, *feature, [&](const Text& v) { return !occurs(selected, v); });
  }
  // Kill rows of whole entries.
  for (auto [row, feature] : {std::pair{C::KillSum, &t.sum}, std::pair{C::KillBigSmall, &t.pattern[0]},
                              std::pair{C::KillOddEven, &t.pattern[1]}, std::pair{C::KillPrimeComposite, &t.pattern[2]},
                              std::pair{C::KillRoads, &t.roads}}) {
    const Text& selected = in[row];
    if (!selected.empty()) {
      // The value plus a comma is looked up as a whole entry, matching the comma-ended entries of
      // these rows. A number passes when its entry is not selected.
      countFeature(passCount, *feature, [&](const Text& v) { return findEntry(selected, v + Text(",")) == -1; });
    }
  }
  // The shape rows look up a number's whole tag text, which may span several entries.
  for (auto [row, feature] : {std::pair{C::KillRunShape, &t.tags[0]}, std::pair{C::KillRepeatShape, &t.tags[1]},
                              std::pair{C::KillTrendShape, &t.tags[2]}}) {
    const Text& selected = in[row];
    if (!selected.empty()) countFeature(passCount, *feature, [&](const Text& v) { return findEntry(selected, v) == -1; });
  }
  // A number passes only when none of its four digits is in the killed set.
  if (!in[C::KillAnyDigit].empty()) {
    const std::bitset<10> killed = digitsIn(in[C::KillAnyDigit]);
    for (int n = 0; n < kCandidates; ++n) {
      bool hit = false;
      for (int p = 0; p < 4; ++p) hit = hit || killed.test(static_cast<std::size_t>(digitOf(n, p)));
      passCount[static_cast<std::size_t>(n)] += !hit;
    }
  }

  TextBuilder numbers;
  // Five bytes per number: four digits and one blank.
  numbers.reserve(kCandidates * 5);
  for (int n = 0; n < kCandidates; ++n) {
    // Failures are the active conditions minus the passes. With 5 active and 4 passed, there is 1
    // failure, kept when the range includes 1. With no active condition, each number has 0
    // failures.
    if (within(conditionCount - passCount[static_cast<std::size_t>(n)], in.leastFailures, in.mostFailures)) {
      numbers.append(candidateText(n)).append(' ');
      ++result.kept;
    }
  }
  result.numbers = numbers.take();
  return result;
}
