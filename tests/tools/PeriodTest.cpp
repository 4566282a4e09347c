/*
 * Tests three helpers of the sample data server: periodId turns a draw index into a date followed
 * by a three-digit running number, drawNumbers gives five decimal digits fixed by seed, lottery
 * and draw, and drawSeparator picks its text by lottery number alone.
 */
#include <gtest/gtest.h>

#include "tools/data_server/SampleDraws.h"

// Draw kDrawsPerDay - 1 gives 120 and kDrawsPerDay gives the next day's 001, so each day runs 001
// to 120; negative draws count back, with -1 being the previous day's 120.
TEST(SamplePeriodTest, DatePlusRunningNumberRollsOverDaysMonthsAndYears) {
  struct Case {
    long long draw;
    const char* period;
  } cases[] = {
      {0, "20261214001"},
      {kFirstLatestDraw, "20261214060"},
      {kDrawsPerDay - 1, "20261214120"},
      {kDrawsPerDay, "20261215001"},
      {-1, "20261213120"},
      {-kDrawsPerDay, "20261213001"},
      {-kDrawsPerDay - 1, "20261212120"},
      {17 * kDrawsPerDay, "20261231001"},
      {18 * kDrawsPerDay, "20270101001"},
      {-14 * kDrawsPerDay, "20261130001"},
      // 2028 is a leap year: 2028-02-29 exists.
      {442 * kDrawsPerDay, "20280229001"},
  };
  for (const Case& c : cases) EXPECT_EQ(periodId(c.draw), c.period) << "draw " << c.draw;
}

TEST(SamplePeriodTest, NumbersAreFiveDigitsAndDependOnSeedLotteryAndDraw) {
  EXPECT_EQ(drawNumbers(7, 1, 100), drawNumbers(7, 1, 100));
  int differing = 0;
  for (long long d = 0; d < 50; ++d) {
    const std::string n = drawNumbers(7, 1, d);
    ASSERT_EQ(n.size(), 5u);
    for (char c : n) ASSERT_TRUE(c >= '0' && c <= '9') << n;
    // Each of the 50 draws makes two comparisons, 100 in all, so more than 90 must differ.
    differing += n != drawNumbers(8, 1, d);
    differing += n != drawNumbers(7, 2, d);
  }
  EXPECT_GT(differing, 90);  // identical streams would mean the seed or lottery is ignored
}

TEST(SamplePeriodTest, SeparatorGoesByLotteryNumberAlone) {
  EXPECT_EQ(drawSeparator(3), "Kestrun软件"_gbk);
  for (int lottery : {1, 2, 4, 5, 13}) EXPECT_EQ(drawSeparator(lottery), Text("Tavrino"));
}
