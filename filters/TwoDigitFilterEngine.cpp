/*
 * Filters the hundred two-digit numbers from 00 to 99 against the conditions in a
 * TwoDigitFilterInput. The active conditions are gathered once, holding pointers and references
 * into the input, so they must not outlive it. Each candidate is scored by how many active
 * conditions it passes. Its failures are the active count minus that score, and the candidate is
 * kept when its failures lie between leastFailures and mostFailures.
 */
#include "filters/TwoDigitFilterEngine.h"

#include <string>
#include <vector>

#include "filters/ConditionString.h"
#include "filters/NumberFeatures.h"
#include "filters/NumberBox.h"
#include "plan/DrawMetrics.h"

namespace {

using C = TwoDigitCondition;

// A plain string holds one-character captions run together.
bool holdsCharacter(const Text& plain, char c) { return plain.bytes().find(c) != std::string_view::npos; }

struct BankerRow {
  const Text& digits;
  const Text& counts;
};

// One test per active condition; each answers whether the candidate passes it.
struct ActiveConditions {
  std::vector<BankerRow> bankerRows;
  std::vector<std::pair<C, const Text*>> killDigitSets;  // plain sets of one feature digit
  const Text* killSums = nullptr;
  std::array<const Text*, 3> classPatterns{};  // 大小, 单双, 质合
  const Text* killRoads = nullptr;
  std::vector<Text> special;  // its entries
  const Text* junk = nullptr;
  const Text* base = nullptr;

  // Each condition that passedConditions can credit is counted here once, so the failure count
  // never drops below zero.
  int count() const {
    int n = static_cast<int>(bankerRows.size() + killDigitSets.size());
    n += (killSums != nullptr) + (killRoads != nullptr) + !special.empty();
    for (const Text* p : classPatterns) n += p != nullptr;
    return n + (junk != nullptr) + (base != nullptr);
  }
};

ActiveConditions activeConditions(const TwoDigitFilterInput& in) {
  ActiveConditions a;
  const std::array<std::pair<C, C>, 3> banker{
      {{C::BankerDigits1, C::BankerCounts1}, {C::BankerDigits2, C::BankerCounts2}, {C::BankerDigits3, C::BankerCounts3}}};
  for (auto [digits, counts] : banker) {
    // A banker row takes part only when both its digits and its counts hold text. Either one alone
    // is ignored.
    if (!in[digits].empty() && !in[counts].empty()) a.bankerRows.push_back({in[digits], in[counts]});
  }
  for (C c : {C::KillSpan, C::KillSumTail, C::KillReducedSum, C::KillTens, C::KillUnits}) {
    if (!in[c].empty()) a.killDigitSets.emplace_back(c, &in[c]);
  }
  const auto active = [&](C c) { return in[c].empty() ? nullptr : &in[c]; };
  a.killSums = active(C::KillSum);
  a.classPatterns = {active(C::BigSmall), active(C::OddEven), active(C::PrimeComposite)};
  a.killRoads = active(C::KillRoads);
  for (const Text& entry : splitText(in[C::Special], ",")) {
    if (!entry.empty()) a.special.push_back(entry);
  }
  // A box of nothing but blanks and line breaks lists no number and takes no part.
  if (!numberPieces(in.junkNumbers).empty()) a.junk = &in.junkNumbers;
  if (!numberPieces(in.baseNumbers).empty()) a.base = &in.baseNumbers;
  return a;
}

// The feature digit that a plain kill set is tested with.
char featureDigit(C set, const Text& candidate) {
  switch (set) {
    case C::KillSpan:
      return drawSpan(candidate, 1).bytes()[0];
    case C::KillSumTail:
      return drawSumTail(candidate, 1).bytes()[0];
    case C::KillReducedSum:
      return reducedDigitSum(candidate).bytes()[0];
    case C::KillTens:
      return candidate.bytes()[0];
    default:
      // Any other set is KillUnits, which tests the second digit.
      return candidate.bytes()[1];
  }
}

int passedConditions(const ActiveConditions& a, const Text& candidate) {
  int passed = 0;
  for (const BankerRow& row : a.bankerRows) {
    // k is how many of the candidate's digits are in the row. For example, with digits "123" and
    // counts "1", candidate 15 gives k = 1 and passes, while 13 gives k = 2 and fails.
    const int k = holdsCharacter(row.digits, candidate.bytes()[0]) + holdsCharacter(row.digits, candidate.bytes()[1]);
    passed += holdsCharacter(row.counts, static_cast<char>('0' + k));
  }
  if (a.killSums) passed += !hasEntry(*a.killSums, drawSum(candidate, 1), true);
  for (const auto& [set, digits] : a.killDigitSets) passed += !holdsCharacter(*digits, featureDigit(set, candidate));
  // The junk condition passes when the candidate is not found in the junk box. The base condition
  // below passes only when the candidate is found.
  if (a.junk) passed += findText(*a.junk, candidate) == -1;
  for (int cls = 1; cls <= 3; ++cls) {
    const Text* patterns = a.classPatterns[static_cast<std::size_t>(cls - 1)];
    if (patterns) passed += !hasEntry(*patterns, digitClassPattern(candidate, cls), true);
  }
  if (a.killRoads) passed += !hasEntry(*a.killRoads, roadPattern(candidate), true);
  if (!a.special.empty()) {
    // Fails only when every ticked exclusion describes the number.
    const Text tags = twoDigitTags(candidate);
    bool someEntryMissing = false;
    for (const Text& entry : a.special) someEntryMissing = someEntryMissing || findText(tags, entry) == -1;
    passed += someEntryMissing;
  }
  if (a.base) passed += findText(*a.base, candidate) != -1;
  return passed;
}

}  // namespace

TwoDigitFilterResult runTwoDigitFilterEngine(const TwoDigitFilterInput& input) {
  const ActiveConditions active = activeConditions(input);
  const int conditionCount = active.count();
  TwoDigitFilterResult result;
  TextBuilder numbers;
  // Each n becomes a two-character candidate. For example, 7 becomes "07".
  for (int n = 0; n < 100; ++n) {
    const Text candidate = Text::fromBytes(std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)});
    const int failures = conditionCount - passedConditions(active, candidate);
    // For example, with three active conditions and a range of 0 to 1, a number passing all three
    // is kept, and so is one failing a single condition. A number failing two is dropped.
    if (failures >= input.leastFailures && failures <= input.mostFailures) {
      numbers.append(candidate).append(' ');
      ++result.kept;
    }
  }
  result.numbers = numbers.take();
  return result;
}
