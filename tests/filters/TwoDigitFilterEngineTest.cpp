/*
 * Runs runTwoDigitFilterEngine over the numbers 00 to 99 from a table of cases. Each Case lists
 * condition cells by TwoDigitCondition in UTF-8, plus junk and base boxes and failure bounds.
 * inputOf turns a case into a TwoDigitFilterInput. The result text is read back as integers and
 * compared with the listed numbers (Kept) or with every other number (Dropped). Further tests
 * check the result layout and that each feature of 37 removes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "filters/TwoDigitFilterEngine.h"

namespace {

using C = TwoDigitCondition;

// By default the list is Dropped and empty, which means every number is expected to be kept.
struct Case {
  const char* name;
  std::vector<std::pair<C, const char*>> sets;  // UTF-8
  const char* junk = "";
  const char* base = "";
  int least = 0, most = 0;
  enum { Kept, Dropped } listed = Dropped;
  std::vector<int> numbers = {};  // the numbers kept, or the numbers dropped
};

// Converts every text from UTF-8, so the Chinese tags reach the engine in its own encoding.
TwoDigitFilterInput inputOf(const Case& c) {
  TwoDigitFilterInput in;
  for (const auto& [set, text] : c.sets) in[set] = fromUtf8(text);
  in.junkNumbers = fromUtf8(c.junk);
  in.baseNumbers = fromUtf8(c.base);
  in.leastFailures = c.least;
  in.mostFailures = c.most;
  return in;
}

std::vector<int> numbersOf(const Text& result) {
  std::vector<int> numbers;
  for (const Text& piece : splitText(result, " ")) numbers.push_back(toInteger(piece));
  return numbers;
}

// Builds the complement in ascending order, matching the engine's output order.
std::vector<int> allBut(const std::vector<int>& dropped) {
  std::vector<int> kept;
  for (int n = 0; n < 100; ++n) {
    if (std::find(dropped.begin(), dropped.end(), n) == dropped.end()) kept.push_back(n);
  }
  return kept;
}

// Both ends are included: range(0, 9) gives ten numbers.
std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

// Examples: span 4 covers 04 and 40 both ways. Reduced sum 1 comes from sums 1 and 10, giving 11
// numbers. Road "01," means tens in 0,3,6,9 and units in 1,4,7, so 4 times 3 = 12. Banker count 0
// over 0..6 leaves 7..9 twice, 9 numbers. Junk "1234" yields the overlapping pairs 12, 23, 34.
// Exactly one failure among tens 0 and units 0 keeps 01..09 and 10..90 (18), since 00 fails both.
const Case kCases[] = {
    {.name = "NothingSelectedKeepsEverything", .sets = {}, .listed = Case::Dropped, .numbers = {}},
    {.name = "NothingSelectedWithOneFailureRequiredKeepsNothing", .sets = {}, .least = 1, .most = 1, .listed = Case::Kept},
    {.name = "TensKilled", .sets = {{C::KillTens, "0"}}, .numbers = range(0, 9)},
    {.name = "TensKilledWithExactlyOneFailure", .sets = {{C::KillTens, "0"}}, .least = 1, .most = 1, .listed = Case::Kept,
     .numbers = range(0, 9)},
    {.name = "UnitsKilled", .sets = {{C::KillUnits, "7"}}, .numbers = {7, 17, 27, 37, 47, 57, 67, 77, 87, 97}},
    {.name = "SumKilled", .sets = {{C::KillSum, "05,"}}, .numbers = {5, 14, 23, 32, 41, 50}},
    {.name = "SumEighteenKilled", .sets = {{C::KillSum, "18,"}}, .numbers = {99}},
    {.name = "SumEntriesInAnyOrder", .sets = {{C::KillSum, "15,05,"}}, .numbers = {5, 14, 23, 32, 41, 50, 69, 78, 87, 96}},
    {.name = "SumEntryListedTwiceCountsOnce", .sets = {{C::KillSum, "05,05,"}}, .numbers = {5, 14, 23, 32, 41, 50}},
    {.name = "SpanKilled", .sets = {{C::KillSpan, "4"}}, .numbers = {4, 15, 26, 37, 40, 48, 51, 59, 62, 73, 84, 95}},
    {.name = "SumTailKilled", .sets = {{C::KillSumTail, "0"}}, .numbers = {0, 19, 28, 37, 46, 55, 64, 73, 82, 91}},
    {.name = "ReducedSumKilled", .sets = {{C::KillReducedSum, "1"}}, .numbers = {1, 10, 19, 28, 37, 46, 55, 64, 73, 82, 91}},
    {.name = "RoadPatternKilled", .sets = {{C::KillRoads, "01,"}}, .numbers = {1, 4, 7, 31, 34, 37, 61, 64, 67, 91, 94, 97}},
    {.name = "BankerDigitsWithoutCountsIsInactive", .sets = {{C::BankerDigits1, "37"}}},
    {.name = "BankerCountsWithoutDigitsIsInactive", .sets = {{C::BankerCounts2, "2"}}},
    {.name = "BankerBothDigitsFromTheSet", .sets = {{C::BankerDigits1, "12"}, {C::BankerCounts1, "2"}}, .listed = Case::Kept,
     .numbers = {11, 12, 21, 22}},
    {.name = "BankerNoDigitFromTheSet", .sets = {{C::BankerDigits3, "0123456"}, {C::BankerCounts3, "0"}}, .listed = Case::Kept,
     .numbers = {77, 78, 79, 87, 88, 89, 97, 98, 99}},
    {.name = "JunkDigitsRunTogetherFormNumbers", .sets = {}, .junk = "1234", .numbers = {12, 23, 34}},
    {.name = "JunkSeparatedByABlank", .sets = {}, .junk = "12 34", .numbers = {12, 34}},
    {.name = "JunkSeparatedByLineBreaks", .sets = {}, .junk = "12\r\n34\r\n", .numbers = {12, 34}},
    {.name = "JunkSeparatedByTabsAndRuns", .sets = {}, .junk = "\t12 \t  34\n", .numbers = {12, 34}},
    {.name = "JunkOfBlanksAndLineBreaksIsInactive", .sets = {}, .junk = " \r\n\t "},
    {.name = "BaseListsTheOnlyNumbersKept", .sets = {}, .base = "12 12\r\n34", .listed = Case::Kept, .numbers = {12, 34}},
    {.name = "BaseOfBlanksIsInactive", .sets = {}, .base = "\r\n"},
    {.name = "SpecialPairs", .sets = {{C::Special, "杀对子,"}}, .numbers = {0, 11, 22, 33, 44, 55, 66, 77, 88, 99}},
    {.name = "SpecialPairsAndEqualDigits", .sets = {{C::Special, "杀对子,十 = 个,"}}, .numbers = {0, 11, 22, 33, 44, 55, 66, 77, 88, 99}},
    {.name = "SpecialPairAndConsecutiveDescribeNoNumber", .sets = {{C::Special, "杀对子,杀连号,"}}},
    {.name = "SpecialConsecutiveTensBelowUnits", .sets = {{C::Special, "杀连号,十 < 个,"}}, .numbers = {1, 12, 23, 34, 45, 56, 67, 78, 89}},
    {.name = "SmallThenBig", .sets = {{C::BigSmall, "小大,"}}, .listed = Case::Dropped,
     .numbers = {5,  6,  7,  8,  9,  15, 16, 17, 18, 19, 25, 26, 27,
                 28, 29, 35, 36, 37, 38, 39, 45, 46, 47, 48, 49}},
    {.name = "EveryBigSmallPatternKillsAll", .sets = {{C::BigSmall, "大大,大小,小大,小小,"}}, .listed = Case::Kept},
    {.name = "OddOdd", .sets = {{C::OddEven, "单单,"}}, .listed = Case::Dropped,
     .numbers = {11, 13, 15, 17, 19, 31, 33, 35, 37, 39, 51, 53, 55,
                 57, 59, 71, 73, 75, 77, 79, 91, 93, 95, 97, 99}},
    {.name = "CompositeComposite", .sets = {{C::PrimeComposite, "合合,"}}, .listed = Case::Dropped,
     .numbers = {0,  4,  6,  8,  9,  40, 44, 46, 48, 49, 60, 64, 66,
                 68, 69, 80, 84, 86, 88, 89, 90, 94, 96, 98, 99}},
    {.name = "TwoKillsOneFailureAllowed", .sets = {{C::KillTens, "0"}, {C::KillUnits, "0"}}, .least = 0, .most = 1,
     .numbers = {0}},
    {.name = "TwoKillsExactlyOneFailure", .sets = {{C::KillTens, "0"}, {C::KillUnits, "0"}}, .least = 1, .most = 1,
     .listed = Case::Kept, .numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {.name = "LeastAboveMostKeepsNothing", .sets = {{C::KillTens, "0"}}, .least = 1, .most = 0, .listed = Case::Kept},
    {.name = "LeastAboveConditionCountKeepsNothing", .sets = {{C::KillTens, "0"}}, .least = 2, .most = 15, .listed = Case::Kept},
};

class TwoDigitFilterEngineCase : public ::testing::TestWithParam<Case> {};

TEST_P(TwoDigitFilterEngineCase, KeepsTheNumbersItShould) {
  const Case& c = GetParam();
  const TwoDigitFilterResult result = runTwoDigitFilterEngine(inputOf(c));
  // Both expected forms are ascending, so the engine must list kept numbers in ascending order as
  // well as the right ones.
  const std::vector<int> expected = c.listed == Case::Kept ? c.numbers : allBut(c.numbers);
  EXPECT_EQ(numbersOf(result.numbers), expected);
  EXPECT_EQ(result.kept, static_cast<int>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoDigitFilterEngineCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each number takes two digits and a blank: 100 times 3 is 300 bytes.
TEST(TwoDigitFilterEngine, ResultListsEveryNumberWithTwoDigitsAndOneBlankAfterEach) {
  const TwoDigitFilterResult result = runTwoDigitFilterEngine({});
  EXPECT_EQ(result.kept, 100);
  ASSERT_EQ(result.numbers.size(), 300u);
  EXPECT_EQ(leftText(result.numbers, 9), Text("00 01 02 "));
  EXPECT_EQ(rightText(result.numbers, 6), Text("98 99 "));
}

// No condition is active, so no number can fail exactly once, and nothing is kept.
TEST(TwoDigitFilterEngine, EmptyResultIsTheEmptyText) {
  TwoDigitFilterInput in;
  in.leastFailures = 1;
  in.mostFailures = 1;
  const TwoDigitFilterResult result = runTwoDigitFilterEngine(in);
  EXPECT_TRUE(result.numbers.empty());
  EXPECT_EQ(result.kept, 0);
}

// 37: sum 10, tail 0, span 4, reduced sum 1, 小大, 单单, 质质, road 01, tags 十 < 个 and 杀杂号.
// Each of these sets holds exactly one of 37's features, so with no failure allowed 37 goes.
TEST(TwoDigitFilterEngine, EachFeatureOfThirtySevenKillsIt) {
  // Each set matches exactly one feature of 37. Keeping at least 50 numbers shows each set removes
  // only a narrow slice, not everything.
  const std::vector<std::pair<C, const char*>> sets{
      {C::KillSum, "10,"},     {C::KillSumTail, "0"},   {C::KillSpan, "4"},         {C::KillReducedSum, "1"},
      {C::BigSmall, "小大,"},  {C::OddEven, "单单,"},   {C::PrimeComposite, "质质,"}, {C::KillRoads, "01,"},
      {C::Special, "十 < 个,杀杂号,"}, {C::KillTens, "3"}, {C::KillUnits, "7"}};
  for (const auto& [set, text] : sets) {
    SCOPED_TRACE(text);
    TwoDigitFilterInput in;
    in[set] = fromUtf8(text);
    const std::vector<int> kept = numbersOf(runTwoDigitFilterEngine(in).numbers);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 37), 0);
    EXPECT_GE(kept.size(), 50u);
  }
}

}  // namespace
