/*
 * Runs runFourDigitFilterEngine over all 10000 four-digit numbers. Each case fills a
 * FourDigitFilterInput: number boxes, pair and triple boxes, junk lines, cells indexed by
 * FourDigitCondition and the failure bounds. The kept numbers are then read back from the result
 * text, where each number takes four characters plus a blank. Expected counts are either fixed or
 * found by brute force with countWhere. A refused run keeps nothing and is asserted separately.
 */
#include "filters/FourDigitFilterEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "filters/NumberFeatures.h"
#include "plan/DrawMetrics.h"

namespace {

using C = FourDigitCondition;

// Wraps the bytes as they are, with no UTF-8 conversion, so ASCII test input reaches the engine
// unchanged.
Text bytes(const char* s) { return Text::fromBytes(std::string(s)); }

// Zero-pads to four characters, e.g. 42 gives "0042". The caller keeps n in 0..9999, since a
// longer string would make the pad length negative.
std::string number(int n) {
  std::string s = std::to_string(n);
  return std::string(4 - s.size(), '0') + s;
}

// Items are fixed at 5 bytes, so the start of item k is 5k. The bound at+5 <= size drops a
// trailing partial item. A set is used so that repeats in the result would show as a size
// mismatch.
std::set<std::string> keptOf(const FourDigitFilterResult& r) {
  std::set<std::string> kept;
  const std::string_view all = r.numbers.bytes();
  for (std::size_t at = 0; at + 5 <= all.size(); at += 5) kept.insert(std::string(all.substr(at, 4)));
  return kept;
}

// Brute-force count of the numbers where holds is true; the bool adds 0 or 1.
int countWhere(const std::function<bool(const Text&)>& holds) {
  int count = 0;
  for (int n = 0; n < 10000; ++n) count += holds(Text::fromBytes(number(n)));
  return count;
}

// With no input every number is kept in ascending order: 10000 items of 5 bytes is 50000 bytes,
// beginning "0000 0001 " and ending "9999 ".
TEST(FourDigitFilterEngine, NothingSelectedKeepsEveryNumber) {
  const FourDigitFilterResult r = runFourDigitFilterEngine({});
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(r.kept, 10000);
  ASSERT_EQ(r.numbers.size(), 50000u);
  EXPECT_EQ(r.numbers.bytes().substr(0, 10), "0000 0001 ");
  EXPECT_EQ(r.numbers.bytes().substr(49995), "9999 ");

  // With no active condition a number fails zero times, so requiring exactly one failure keeps
  // nothing and the result is the empty text.
  FourDigitFilterInput oneFailure;
  oneFailure.leastFailures = 1;
  oneFailure.mostFailures = 1;
  EXPECT_EQ(runFourDigitFilterEngine(oneFailure).kept, 0);
  EXPECT_EQ(runFourDigitFilterEngine(oneFailure).numbers, Text());
}

// A kept value of -1 skips the count check, and only the listed in/out samples are asserted.
struct Case {
  const char* name;
  std::function<void(FourDigitFilterInput&)> set;
  int kept;
  std::vector<std::string> in;   // kept
  std::vector<std::string> out;  // dropped
};

class FourDigitFilterEngineCase : public ::testing::TestWithParam<Case> {};

TEST_P(FourDigitFilterEngineCase, KeepsTheNumbersItShould) {
  const Case& c = GetParam();
  FourDigitFilterInput in;
  c.set(in);
  const FourDigitFilterResult r = runFourDigitFilterEngine(in);
  ASSERT_FALSE(r.refused);
  if (c.kept >= 0) {
    EXPECT_EQ(r.kept, c.kept);
  }
  const std::set<std::string> kept = keptOf(r);
  // The parsed set must match r.kept, so a duplicated or malformed item in the result text fails
  // the case.
  EXPECT_EQ(static_cast<int>(kept.size()), r.kept);
  for (const std::string& n : c.in) EXPECT_TRUE(kept.count(n)) << n << " should be kept";
  for (const std::string& n : c.out) EXPECT_FALSE(kept.count(n)) << n << " should be dropped";
}

// These are defined before the instantiation below, so their values are ready when the case list
// is built. A reduced sum of 1 comes only from digit sums 1 and 10, hence the pair of sums in
// kSum1Or10.
const int kSumIs5 = countWhere([](const Text& n) { return drawSumValue(n.bytes()) == 5; });
const int kSum1Or10 = countWhere([](const Text& n) { return drawSumValue(n.bytes()) == 1 || drawSumValue(n.bytes()) == 10; });

INSTANTIATE_TEST_SUITE_P(
    Cases, FourDigitFilterEngineCase,
    ::testing::Values(
        Case{"KeepBoxOneBlank", [](auto& in) { in.keepNumbers = "1234 5678"; }, 2, {"1234", "5678"}, {"0000"}},
        // Any run of whitespace separates numbers; no empty piece reads as 0000.
        Case{"KeepBoxTwoBlanks", [](auto& in) { in.keepNumbers = "1234  5678 "; }, 2, {"1234", "5678"}, {"0000"}},
        Case{"KeepBoxLineBreaks", [](auto& in) { in.keepNumbers = "1234\r\n5678\r\n"; }, 2, {"1234", "5678"}, {}},
        Case{"KeepBoxTabs", [](auto& in) { in.keepNumbers = "\t1234\t5678"; }, 2, {"1234", "5678"}, {}},
        Case{"KeepBoxRepeats", [](auto& in) { in.keepNumbers = "1234 1234"; }, 1, {"1234"}, {}},
        Case{"KeepBoxOnlyWhitespaceIsInactive", [](auto& in) { in.keepNumbers = " \r\n"; }, 10000, {"0000"}, {}},
        Case{"KillBox", [](auto& in) { in.killNumbers = "1234"; }, 9999, {"1233", "1235"}, {"1234"}},
        Case{"KillPairs", [](auto& in) { in.killPairs = "12"; }, 10000 - countWhere([](const Text& n) {
               // Counts the numbers where a 1 has a 2 somewhere after it, in any positions. 2100
               // has its 2 first, so it survives.
               const std::string s(n.bytes());
               const auto one = s.find('1');
               return one != std::string::npos && s.find('2', one) != std::string::npos;
             }), {"2100"}, {"1200", "3142", "0012"}},
        Case{"JunkLine", [](auto& in) { in.junkLines = "0123*4567*89*0"; }, 10000 - 32, {"0481", "4480"}, {"0480", "3790"}},
        Case{"JunkLinesKillWhatEveryLineCovers", [](auto& in) { in.junkLines = "0123*4567*89*0\r\n9*9*9*9"; }, 10000, {"0480"}, {}},
        Case{"JunkEmptyLine", [](auto& in) { in.junkLines = "0123*4567*89*0\r\n\r\n0*4*8*0"; }, 10000, {"0480"}, {}},
        Case{"JunkBareLineBreak", [](auto& in) { in.junkLines = "0123*4567*89*0\n0*4*8*0\n"; }, 9999, {"0481"}, {"0480"}},
        Case{"JunkShortLineCoversNothing", [](auto& in) { in.junkLines = "0123*4567*89"; }, 10000, {"0480"}, {}},
        Case{"ThousandsKilled", [](auto& in) { in[C::KillThousands] = "0"; }, 9000, {"1000", "9999"}, {"0000", "0999"}},
        Case{"TwoPositionsKilledOneAllowed", [](auto& in) {
               // Only numbers beginning 00 fail both positions, so allowing one killed position
               // drops 100 numbers: 10000 - 100 = 9900.
               in[C::KillThousands] = "0";
               in[C::KillHundreds] = "0";
               in.mostKilledPositions = 1;
             }, 9900, {"0100", "1000"}, {"0000", "0099"}},
        Case{"BankerExactlyOneFive", [](auto& in) {
               // Exactly one 5 among the four digits: 4 positions times 9^3 = 729 choices for the
               // others, so 2916 numbers.
               in[C::BankerDigits1] = "5";
               in[C::BankerCounts1] = "1";
             }, 4 * 729, {"5000", "0005"}, {"5500", "0000"}},
        Case{"BankerDigitsWithoutCountsPassEveryNumber", [](auto& in) { in[C::BankerDigits2] = "5"; }, 10000, {}, {}},
        Case{"BankerDigitsWithoutCountsFailWhenOneUnmetIsRequired", [](auto& in) {
               // The case above shows digits without counts pass every number. Requiring at least
               // one unmet banker row then keeps nothing.
               in[C::BankerDigits2] = "5";
               in.leastUnmetBankers = 1;
               in.mostUnmetBankers = 4;
             }, 0, {}, {"5555"}},
        Case{"KillSum", [](auto& in) { in[C::KillSum] = "05,"; }, 10000 - kSumIs5, {"0006"}, {"0005", "1112", "5000"}},
        Case{"KillReducedSum", [](auto& in) { in[C::KillReducedSum] = "1"; }, 10000 - kSum1Or10, {"9910"}, {"1000", "1009"}},
        Case{"TripleSumNineteenIsNoValueCell", [](auto& in) {
               // The expected count is left unchecked; the case asserts only that 9910 is kept and
               // 1234 is dropped.
               in[C::TripleSumValues] = "0123456789";
               in[C::TripleSumCounts] = "3";
             }, -1, {"9910"}, {"1234"}},
        Case{"RunRowThreeInARow", [](auto& in) { in[C::KillRunShape] = "三连,"_gbk; }, -1, {"1234"}, {"1235", "1245", "0112"}},
        Case{"RunRowAll", [](auto& in) { in[C::KillRunShape] = "不连,二连,三连,四连,"_gbk; }, 240, {"1234", "0891"}, {"1235", "1245"}},
        Case{"OnlyReverseNKeepsN", [](auto& in) { in[C::KillTrendShape] = "反N型,"_gbk; }, -1, {"0101"}, {"1010"}},
        Case{"SmallestDigitOne", [](auto& in) { in[C::SmallestDigit] = "1"; }, 6561 - 4096, {"1111", "1999"}, {"0111", "2222"}},
        Case{"KillAnyDigit", [](auto& in) { in[C::KillAnyDigit] = "0"; }, 6561, {"1111"}, {"1000", "0001"}},
        Case{"KillBigSmall", [](auto& in) { in[C::KillBigSmall] = "大大大大,"_gbk; }, 10000 - 625, {"4999"}, {"5999"}},
        Case{"KillRoads", [](auto& in) { in[C::KillRoads] = "0000,1212,"; }, 10000 - 256 - 3 * 3 * 3 * 3, {"0001"}, {"0369", "1245"}},
        Case{"OneOfTwoConditionsFails", [](auto& in) {
               // Exactly one failure keeps the 1000 numbers beginning with 0 except 0234, plus
               // 1234 itself, giving 1001. 0234 fails both conditions and is dropped. 1235 fails
               // neither and is dropped too.
               in[C::KillThousands] = "0";
               in.killNumbers = "1234";
               in.leastFailures = 1;
               in.mostFailures = 1;
             }, 1001, {"0000", "1234"}, {"1235"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Each piece must be a bare number from 0 to 9999. A piece above the range, a minus sign, a letter
// or a comma refuses the whole run, in the keep and the kill box alike.
TEST(FourDigitFilterEngine, ANumberBoxWithAPieceOutOfRangeRefusesTheRun) {
  for (const char* keep : {"10000", "-1", "1234 12a4", "1234,5678"}) {
    FourDigitFilterInput in;
    in.keepNumbers = bytes(keep);
    EXPECT_TRUE(runFourDigitFilterEngine(in).refused) << keep;
    FourDigitFilterInput kill;
    kill.killNumbers = bytes(keep);
    EXPECT_TRUE(runFourDigitFilterEngine(kill).refused) << keep;
  }
}

// The boxes of pairs and triples are searched as whole texts: a number of the candidate is
// found wherever its digits stand together, Chinese text and line breaks included.
TEST(FourDigitFilterEngine, PairAndTripleBoxesFindWhatASearchOfTheTextFinds) {
  // The boxes cover digits run together, whitespace separators, Chinese text mixed in, a lone
  // digit and a non-digit.
  const Text boxes[] = {bytes("3125"), bytes("05 16\r\n27"), fromUtf8("号12码345 678九"), bytes("1"), bytes("x")};
  // Builds the six pairs of positions i<j in order, with 1-based midText; e.g. 1234 gives
  // 12,13,14,23,24,34.
  const auto pairs = [](const Text& c) {
    return std::vector<Text>{midText(c, 1, 1) + midText(c, 2, 1), midText(c, 1, 1) + midText(c, 3, 1),
                             midText(c, 1, 1) + midText(c, 4, 1), midText(c, 2, 1) + midText(c, 3, 1),
                             midText(c, 2, 1) + midText(c, 4, 1), midText(c, 3, 1) + midText(c, 4, 1)};
  };
  // Builds the four order-keeping triples: positions 123, 124, 134 and 234.
  const auto triples = [](const Text& c) {
    return std::vector<Text>{midText(c, 1, 3), midText(c, 1, 2) + midText(c, 4, 1),
                             midText(c, 1, 1) + midText(c, 3, 2), midText(c, 2, 3)};
  };
  for (const Text& box : boxes) {
    for (int which = 0; which < 4; ++which) {
      FourDigitFilterInput in;
      // Even indexes are kill boxes and odd ones keep boxes, which is what the parity test of
      // which relies on.
      Text* field[] = {&in.killPairs, &in.keepPairs, &in.killTriples, &in.keepTriples};
      *field[which] = box;
      const std::set<std::string> kept = keptOf(runFourDigitFilterEngine(in));
      for (int n = 0; n < 10000; ++n) {
        const Text c = Text::fromBytes(number(n));
        bool found = false;
        // A number matches if any of its pairs or triples occurs anywhere in the box text. For box
        // "3125", 0312 holds the pair 31. It is kept exactly when match and kill differ.
        for (const Text& part : which < 2 ? pairs(c) : triples(c)) found = found || findText(box, part) != -1;
        const bool kills = which % 2 == 0;
        ASSERT_EQ(kept.count(number(n)) == 1, found != kills) << box << " box " << which << " number " << number(n);
      }
    }
  }
}

// The four cells set count as 3 active conditions, so cells sharing a row count once. A value row
// without counts is not active. Banker digits are left to the run, not to this count.
TEST(FourDigitFilterEngine, RowsCountedOnce) {
  FourDigitFilterInput in;
  EXPECT_EQ(countActiveCellConditions(in), 0);
  in[C::Road1Count] = "0";
  in[C::Road2Count] = "0";
  in[C::KillThousands] = "1";
  in[C::KillUnits] = "2";
  in[C::PairSpanValues] = "1";  // no counts: not active
  in[C::BankerDigits1] = "1";   // counted by the run, not here
  EXPECT_EQ(countActiveCellConditions(in), 3);
  in[C::PairSpanCounts] = "1";
  EXPECT_EQ(countActiveCellConditions(in), 4);
}

}  // namespace
