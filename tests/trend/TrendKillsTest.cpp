#include "trend/TrendKills.h"

#include <gtest/gtest.h>

namespace {

// Newest first its adjacent differences are 9876543210: keyed on 09182's digit at
// position 1 (0) the eight-digit cut is 98765432, at position 3 (1) 87654321 and at
// position 5 (2) 76543210.
List<Text> fullHistory() { return {"00000", "01010", "02020", "03030", "04040", "05050", "09182"}; }

TEST(TrendKills, KillBaseIsTheLargestOfTheEightDigitOrderPlusFive) {
  const List<Text> history = fullHistory();
  EXPECT_EQ(trendKillBase(history, history.last(), 1), 4);
  EXPECT_EQ(trendKillBase(history, history.last(), 3), 3);
  EXPECT_EQ(trendKillBase(history, history.last(), 5), 2);
  EXPECT_EQ(trendKillBase(List<Text>(), "", 1), 5);  // an empty order
  // Two draws show the differences 9876 and 1: the cut keyed on digit 2 of 90817 (0) is 98761.
  const List<Text> shortHistory{"12345", "90817"};
  EXPECT_EQ(trendKillBase(shortHistory, shortHistory.last(), 2), 4);
}

TEST(TrendKills, PredictionsFromAKillBase) {
  struct Case {
    int base;
    Text source;  // digit or triple
    Text digit, sum, road;
  };
  const Case cases[] = {
      {4, "182", "", "15", "011"},  // (4 + 2) mod 10 = 6: road class 0
      {3, "1", "2", "", ""},
      {3, "3", "0", "", ""},
      {5, "5", "0", "", ""},        // the empty order's base
      {5, "000", "", "05", "211"},
      {9, "999", "", "36", "211"},  // (9 + 9) mod 10 = 8
      {3, "121", "", "07", "111"},
      {0, "9", "9", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << " source " << c.source);
    if (!c.digit.empty()) {
      EXPECT_EQ(trendKillDigit(c.base, c.source), c.digit);
    }
    if (!c.sum.empty()) {
      EXPECT_EQ(trendKillSum(c.base, c.source), c.sum);
    }
    if (!c.road.empty()) {
      EXPECT_EQ(trendKillRoad(c.base, c.source), c.road);
    }
  }
}

TEST(TrendKills, EachTableKillsItsOuterTriplePositionsAndTakesTheSumBaseAtPosition1) {
  const List<Text> history = fullHistory();
  const TrendKillBases back = trendKillBases(history, history.last(), 3);
  EXPECT_EQ((std::array<int, 3>{back.first, back.second, back.triple}), (std::array<int, 3>{3, 2, 4}));
  // 后三 of 09182 is 182: digit 3 is 1, digit 5 is 2.
  EXPECT_EQ(trendPredictions(back, "09182", 3), (TrendPredictions{"2", "0", "15", "011"}));
  const TrendKillBases front = trendKillBases(history, history.last(), 1);
  // 前三 091: |4 - 0|, |3 - 1|, 4 + 10, (4 + 1) mod 10 = 5: road class 2.
  EXPECT_EQ(trendPredictions(front, "09182", 1), (TrendPredictions{"4", "2", "14", "211"}));
}

TEST(TrendKills, PredictionsFromADamagedDrawAreEmptyWhereTheirDigitsAreMissing) {
  const TrendKillBases bases{3, 2, 4};
  EXPECT_EQ(trendPredictions(bases, "09x82", 3), (TrendPredictions{"", "0", "", ""}));
  EXPECT_EQ(trendPredictions(bases, "0918", 3), (TrendPredictions{"2", "", "", ""}));
}

TEST(TrendKills, MarksAreWrongWhereTheDrawShowsTheKilledValue) {
  const TrendPredictions predicted{"2", "0", "15", "011"};
  struct Case {
    Text drawn;
    TrendMarks marks;
  };
  const Case cases[] = {
      {"00200", {true, true, false, false}},   // both kill digits drawn
      {"00483", {false, false, true, false}},  // 4 + 8 + 3 = 15
      {"00347", {false, false, false, true}},  // road classes 0, 1, 1
      {"99182", {false, false, false, false}},
      {"002x0", {false, false, false, false}},  // a damaged draw is right on every mark
      {"0020", {false, false, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(trendMarks(predicted, c.drawn, 3), c.marks) << c.drawn;
  // A sum above 27 is never drawn; an empty prediction is never met.
  EXPECT_EQ(trendMarks({"", "", "36", ""}, "99999", 1), (TrendMarks{}));
}

TEST(TrendKills, MarkTextAndColour) {
  EXPECT_EQ(trendMarkText(true), "错"_gbk);
  EXPECT_EQ(trendMarkColor(true), 255);
  EXPECT_EQ(trendMarkText(false), "对"_gbk);
  EXPECT_EQ(trendMarkColor(false), 0xFF8800);
}

}  // namespace
