/*
 * Tests the cells of one trend row. trendDrawCells splits a draw into five digit cells and
 * describes the three digits that start at 1-based position p: a form, a run of consecutive
 * digits, road classes and a span. For "12333", p = 3 reads 333 and p = 1 reads 123.
 * trendNextPeriod gives the number shown in the prediction row.
 */
#include "trend/TrendRowCells.h"

#include <gtest/gtest.h>

namespace {

// One draw, its triple's start position and the cells expected from it; form and run text are
// UTF-8 and are converted with fromUtf8 before comparing.
struct TripleCase {
  const char* numbers;
  int p;
  const char* form;  // UTF-8
  int formColor;
  const char* run;
  int runColor;
  Text road;
  int span;
};

TEST(TrendRowCells, FormRunRoadAndSpanOfTheTriple) {
  constexpr int kMiddle = 2;
  // In 13456 the middle triple 345 has road 012 because each digit's class is its value mod 3. Its
  // span is 5 - 3 = 2. Form colours are blue for 组六 and red for 组三, with none for 豹子. Run colours
  // are red for 3连, green for 2连 and blue for 1连. 901 and 890 count as three in a row across 9 and
  // 0, but 059 counts as 1连.
  const TripleCase cases[] = {
      {"13456", kMiddle, "组六", kTrendBlue, "3连", kTrendRed, "012", 2},
      {"90191", kMiddle, "组六", kTrendBlue, "3连", kTrendRed, "010", 9},  // 9-0-1 wraps
      {"58905", kMiddle, "组六", kTrendBlue, "3连", kTrendRed, "200", 9},  // 8-9-0 wraps
      {"10595", kMiddle, "组六", kTrendBlue, "1连", kTrendBlue, "020", 9},  // 0 and 9 alone are no pair
      {"12233", kMiddle, "组三", kTrendRed, "2连", kTrendGreen, "220", 1},
      {"13470", kMiddle, "组六", kTrendBlue, "2连", kTrendGreen, "011", 4},
      {"17778", kMiddle, "豹子", kNoTrendColor, "1连", kTrendBlue, "111", 0},
      {"19902", kMiddle, "组三", kTrendRed, "1连", kTrendBlue, "000", 9},
      {"80259", kMiddle, "组六", kTrendBlue, "1连", kTrendBlue, "022", 5},  // the road keeps position order
      {"12333", 3, "豹子", kNoTrendColor, "1连", kTrendBlue, "000", 0},
      {"12333", 1, "组六", kTrendBlue, "3连", kTrendRed, "120", 2},
      {"00129", 3, "组六", kTrendBlue, "2连", kTrendGreen, "120", 8},  // 1-2 is a pair, 9-0 is not
      {"09988", 2, "组三", kTrendRed, "2连", kTrendGreen, "002", 1},
  };
  for (const TripleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numbers << " from position " << c.p);
    const TrendDrawCells cells = trendDrawCells(Text::fromBytes(std::string(c.numbers)), c.p);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cells.digits[k], Text::fromBytes(std::string(1, c.numbers[k])));
    EXPECT_EQ(cells.form, (TrendCell{fromUtf8(c.form), c.formColor}));
    EXPECT_EQ(cells.run, (TrendCell{fromUtf8(c.run), c.runColor}));
    EXPECT_EQ(cells.road, c.road);
    EXPECT_EQ(cells.span, c.span);
  }
}

// A short or damaged draw line leaves the cells of what it lacks empty and marks no span.
TEST(TrendRowCells, MissingOrNonDigitPositionsStayEmpty) {
  // tripleShown is whether all three digits from p are present and numeric. When they are not,
  // form, run and road stay empty and span stays negative.
  struct Case {
    Text numbers;
    int p;
    std::array<Text, 5> digits;
    bool tripleShown;
  };
  const Case cases[] = {
      {"1x345", 2, {"1", "", "3", "4", "5"}, false},
      {"1x345", 3, {"1", "", "3", "4", "5"}, true},
      {"123", 1, {"1", "2", "3", "", ""}, true},
      {"123", 2, {"1", "2", "3", "", ""}, false},
      {"", 1, {"", "", "", "", ""}, false},
      {"12 45", 3, {"1", "2", "", "4", "5"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numbers << " from position " << c.p);
    const TrendDrawCells cells = trendDrawCells(c.numbers, c.p);
    EXPECT_EQ(cells.digits, c.digits);
    EXPECT_EQ(!cells.form.text.empty(), c.tripleShown);
    EXPECT_EQ(!cells.run.text.empty(), c.tripleShown);
    EXPECT_EQ(!cells.road.empty(), c.tripleShown);
    EXPECT_EQ(cells.span >= 0, c.tripleShown);
  }
}

TEST(TrendRowCells, NextPeriodIsTheLastThreeCharactersOfTheNextNumber) {
  struct Case {
    Text period, next;
  };
  // The last three characters are read as a number and incremented, with no leading zeros: 045
  // gives 46 and 099 gives 100. 999 gives "000", and a non-numeric or empty tail gives "1".
  const Case cases[] = {
      {"20261214045", "46"}, {"P0009", "10"},   {"20261214000", "1"}, {"20261214099", "100"},
      {"20261214999", "000"}, {"20261214120", "121"}, {"P0abc", "1"},   {"", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(trendNextPeriod(c.period), c.next) << c.period;
}

}  // namespace
