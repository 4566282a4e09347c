/*
 * Checks computeBetTable in each BetMode: the multiples column (1), the row numbers (0), whole
 * rows and the stop reason. It also checks that betRateText cuts rates rather than rounding them,
 * and that the three search modes match referenceMultiples, a search that tries one multiple at a
 * time. Further tests cover targets that cannot be reached, multiples beyond the int range and the
 * kMaxBetTableRows cap. column turns one column into UTF-8 strings so the rows compare as plain
 * lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "betting/BetCalculator.h"

namespace {

// With these values each multiple stakes 500*2 = 1000 and returns 1950, so a single row makes 950.
BetInputs defaults() {
  BetInputs in;
  in.betAmount = 2;
  in.prize = 1950;
  in.betCount = 500;
  in.periods = 10;
  in.profitTarget = 10;
  in.rateTarget = 10;
  in.profitStep = 10;
  in.startMultiple = 10;
  in.multipleStep = 10;
  in.freeMultiples = "1,2,5,10,21,45";
  return in;
}

std::vector<std::string> column(const BetTable& table, int c) {
  std::vector<std::string> out;
  for (const BetTableRow& row : table.rows) out.push_back(toUtf8(row[c]));
  return out;
}

using Strings = std::vector<std::string>;

struct ModeCase {
  BetMode mode;
  Strings multiples;
};

TEST(BetCalculator, EachModeWithTheDefaults) {
  const ModeCase cases[] = {
      {BetMode::FixedProfit, {"1", "2", "4", "8", "16", "33", "68", "139", "286", "587"}},
      {BetMode::FixedRate, {"1", "2", "4", "10", "22", "51", "117", "268", "615", "1411"}},
      {BetMode::RisingProfit, {"1", "3", "7", "15", "31", "64", "132", "271", "557", "1144"}},
      {BetMode::Ladder, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
      {BetMode::FreeList, {"1", "2", "5", "10", "21", "45"}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const BetTable table = computeBetTable(c.mode, defaults());
    EXPECT_EQ(column(table, 1), c.multiples);
    EXPECT_EQ(table.stop, BetTableStop::None);
    Strings numbers;
    for (std::size_t i = 1; i <= c.multiples.size(); ++i) numbers.push_back(std::to_string(i));
    EXPECT_EQ(column(table, 0), numbers);
  }
  EXPECT_EQ(column(computeBetTable(BetMode::RisingProfit, defaults()), 5),
            (Strings{"950", "1850", "2650", "3250", "3450", "3800", "4400", "4450", "5150", "5800"}));
  // None yields no rows at all.
  EXPECT_TRUE(computeBetTable(BetMode::None, defaults()).rows.empty());
}

struct RowCase {
  BetMode mode;
  int row;  // from 1
  Strings cells;
};

TEST(BetCalculator, TellingRowsPrintEveryCell) {
  // The cells are row, multiple, stake, running total, return, profit and rate. For example,
  // FixedProfit row 3 stakes 4000, bringing the total to 1000+2000+4000 = 7000, and returns 7800;
  // 800/7000 is 11.428…%, which shows as 11.42%.
  const RowCase cases[] = {
      {BetMode::FixedProfit, 1, {"1", "1", "1000", "1000", "1950", "950", "95%"}},
      {BetMode::FixedProfit, 3, {"3", "4", "4000", "7000", "7800", "800", "11.42%"}},
      {BetMode::FixedProfit, 4, {"4", "8", "8000", "15000", "15600", "600", "4%"}},
      {BetMode::FixedRate, 4, {"4", "10", "10000", "17000", "19500", "2500", "14.70%"}},
      {BetMode::FixedRate, 5, {"5", "22", "22000", "39000", "42900", "3900", "10%"}},
      {BetMode::Ladder, 3, {"3", "30", "30000", "60000", "58500", "-1500", "-2.5%"}},
      {BetMode::FreeList, 3, {"3", "5", "5000", "8000", "9750", "1750", "21.87%"}},
  };
  for (const RowCase& c : cases) {
    const BetTable table = computeBetTable(c.mode, defaults());
    ASSERT_GE(table.rows.size(), static_cast<std::size_t>(c.row));
    Strings cells;
    for (const Text& cell : table.rows[c.row - 1]) cells.push_back(toUtf8(cell));
    EXPECT_EQ(cells, c.cells) << "mode " << static_cast<int>(c.mode) << " row " << c.row;
  }
}

TEST(BetCalculator, RateTextIsCutNotRounded) {
  struct Case {
    double profit, total;
    const char* text;
  };
  // 2500/17000 is 14.705…% and shows as 14.70%. Exact rates such as 95 or -2.5 get no padded
  // zeros, and a total of zero or negative zero shows "-".
  const Case cases[] = {
      {2500, 17000, "14.70%"}, {1750, 8000, "21.87%"}, {-1500, 60000, "-2.5%"}, {950, 1000, "95%"},
      {-8000, 8000, "-100%"},  {2, 3, "66.66%"},       {1, 3e9, "3.33%"},  // 3.333333333333E-008, cut as printed
      {5, 0, "-"},             {0, 0, "-"},            {-5, -0.0, "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(betRateText(c.profit, c.total), Text::fromBytes(std::string(c.text))) << c.profit << "/" << c.total;
  }
}

TEST(BetCalculator, FurtherCasesOfTheLadderAndTheFreeList) {
  BetInputs in = defaults();
  in.freeMultiples = "1,,2,";
  BetTable table = computeBetTable(BetMode::FreeList, in);
  // An empty list field stays an empty multiple, and the trailing comma adds no row.
  EXPECT_EQ(column(table, 1), (Strings{"1", "", "2"}));
  EXPECT_EQ(table.rows[1][2], Text("0"));
  EXPECT_EQ(table.rows[1][4], Text("0"));
  // The empty entry stakes 0 and returns 0 while 1000 is already staked, so its profit of -1000
  // gives -100%.
  EXPECT_EQ(table.rows[1][6], Text("-100%"));

  in.freeMultiples = ",1";  // nothing staked yet: no rate
  EXPECT_EQ(computeBetTable(BetMode::FreeList, in).rows[0][6], Text("-"));

  in.startMultiple = 5;
  in.multipleStep = -5;
  // Stepping down by 5 from 5 gives 0, and the next row is 5 again, so no multiple in the column
  // goes below zero.
  EXPECT_EQ(column(computeBetTable(BetMode::Ladder, in), 1), (Strings{"5", "0", "5", "0", "5", "0", "5", "0", "5", "0"}));

  in.betAmount = 2.5;
  in.freeMultiples = "2";
  // A fractional amount works: 2.5 * 500 * 2 = 2500.
  EXPECT_EQ(computeBetTable(BetMode::FreeList, in).rows[0][2], Text("2500"));

  for (int periods : {0, -3}) {
    in.periods = periods;
    for (BetMode mode : {BetMode::FixedProfit, BetMode::FixedRate, BetMode::RisingProfit, BetMode::Ladder}) {
      EXPECT_TRUE(computeBetTable(mode, in).rows.empty());
    }
    // With periods of 0 or below the four counting modes give no rows, while FreeList still gives
    // one row per list entry.
    EXPECT_EQ(computeBetTable(BetMode::FreeList, in).rows.size(), 1u);
  }
}

// The upward search the table's rows are defined by, tried one multiple at a time.
Strings referenceMultiples(BetMode mode, const BetInputs& in, std::int64_t limit) {
  Strings out;
  double total = 0;
  double target = mode == BetMode::FixedRate ? in.rateTarget : mode == BetMode::FixedProfit ? in.profitTarget : in.profitStep;
  std::int64_t m = 0;
  while (static_cast<int>(out.size()) < in.periods) {
    if (++m > limit) break;
    const double stake = in.betCount * in.betAmount * m;
    const double sum = total + stake;
    const double profit = m * in.prize - sum;
    const double value = mode == BetMode::FixedRate ? profit / sum * 100 : profit;
    // The 1e-7 slack lets values that should equal the target exactly pass despite floating-point
    // error.
    if (value - target >= -0.0000001) {
      out.push_back(std::to_string(m));
      total = sum;
      if (mode == BetMode::RisingProfit) target = profit + in.profitStep;
    }
  }
  return out;
}

TEST(BetCalculator, SearchModesAgreeWithTriesOneMultipleAtATime) {
  constexpr std::int64_t kLimit = 200000;
  int compared = 0;
  for (double amount : {2.0, 2.5, 0.1, 1.3}) {
    for (double prize : {1950.0, 199.9, 1000.5, 0.7}) {
      for (int count : {500, 3, 77}) {
        // 4 amounts, 4 prizes, 3 counts, 5 targets and 3 modes give 720 compared tables.
        for (int target : {10, 0, -20, 37, 95}) {
          for (BetMode mode : {BetMode::FixedProfit, BetMode::FixedRate, BetMode::RisingProfit}) {
            BetInputs in = defaults();
            in.betAmount = amount;
            in.prize = prize;
            in.betCount = count;
            in.periods = 8;
            in.profitTarget = in.rateTarget = in.profitStep = target;
            const Strings expected = referenceMultiples(mode, in, kLimit);
            const BetTable table = computeBetTable(mode, in);
            const Strings got = column(table, 1);
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " amount " << amount << " prize "
                                            << prize << " count " << count << " target " << target);
            ASSERT_GE(got.size(), expected.size());
            EXPECT_EQ(Strings(got.begin(), got.begin() + static_cast<long>(expected.size())), expected);
            // The table may go beyond the reference only where the reference hit its limit, and
            // then its next multiple must be above 200000.
            if (got.size() > expected.size()) {
              EXPECT_GT(std::stoll(got[expected.size()]), kLimit);
            }
            // A table cut short of the 8 periods must give its reason.
            if (got.size() < 8u) {
              EXPECT_NE(table.stop, BetTableStop::None);
            }
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 0);
}

TEST(BetCalculator, ImpossibleTargetsStopWithTheRowsFound) {
  struct Case {
    const char* what;
    BetMode mode;
    double prize;
    int target;
    std::size_t rows;
    BetTableStop stop;
  };
  // With a prize of 1000, row 3 (m=3) has a total of 6000 and a profit of -3000, which just meets
  // the target. From row 4 on, the profit is 1000m - (6000 + 1000m) = -6000 for every m, so no
  // fourth row exists.
  const Case cases[] = {
      {"prize equal to the stake, profit falls from 0", BetMode::FixedProfit, 1000, -3000, 3, BetTableStop::ProfitUnreachable},
      {"prize below the stake", BetMode::FixedProfit, 900, 10, 0, BetTableStop::ProfitUnreachable},
      {"rising profit, prize below the stake", BetMode::RisingProfit, 999.5, 10, 0, BetTableStop::ProfitUnreachable},
      {"rate above what any multiple gives", BetMode::FixedRate, 1950, 96, 0, BetTableStop::RateUnreachable},
      {"rate target with a prize below the stake", BetMode::FixedRate, 500, 10, 0, BetTableStop::RateUnreachable},
  };
  for (const Case& c : cases) {
    BetInputs in = defaults();
    in.prize = c.prize;
    in.profitTarget = in.rateTarget = in.profitStep = c.target;
    const BetTable table = computeBetTable(c.mode, in);
    EXPECT_EQ(table.rows.size(), c.rows) << c.what;
    EXPECT_EQ(table.stop, c.stop) << c.what;
  }
}

// A rate of exactly what large multiples approach passes within the tolerance once the
// multiple is near two thousand million, far below the exact bound; the next row would
// need more than 2147483647.
TEST(BetCalculator, TheToleranceLetsAHugeMultiplePassAndTheNextOneStops) {
  BetInputs in = defaults();
  in.rateTarget = 95;
  const BetTable table = computeBetTable(BetMode::FixedRate, in);
  // Row 1 gives exactly 95% (950/1000), so only the second row needs the huge multiple.
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.stop, BetTableStop::MultipleOutOfRange);
  const long long m = std::stoll(toUtf8(table.rows[1][1]));
  // Repeats the table's test for row 2, with the 1000 staked in row 1 already in the total.
  auto passes = [](long long multiple) {
    const double sum = 1000 + 500 * 2.0 * multiple;
    return (multiple * 1950.0 - sum) / sum * 100 - 95 >= -0.0000001;
  };
  EXPECT_TRUE(passes(m));
  // m passes and m-1 does not, so m is the least multiple that passes.
  EXPECT_FALSE(passes(m - 1));
  EXPECT_GT(m, 1900000000);
}

TEST(BetCalculator, MultiplesBeyondTheIntRangeStopTheTable) {
  BetInputs in = defaults();
  in.periods = 60;
  const BetTable doubling = computeBetTable(BetMode::FixedProfit, in);
  // Multiples that roughly double each row leave the int range well before 60 rows.
  EXPECT_EQ(doubling.stop, BetTableStop::MultipleOutOfRange);
  ASSERT_FALSE(doubling.rows.empty());
  EXPECT_LT(doubling.rows.size(), 60u);
  EXPECT_LE(std::stoll(toUtf8(doubling.rows.back()[1])), 2147483647LL);

  in.startMultiple = 2147483600;
  const BetTable ladder = computeBetTable(BetMode::Ladder, in);
  // Adding 10 per row, the sixth row would be 2147483650, which is above 2147483647.
  EXPECT_EQ(column(ladder, 1), (Strings{"2147483600", "2147483610", "2147483620", "2147483630", "2147483640"}));
  EXPECT_EQ(ladder.stop, BetTableStop::MultipleOutOfRange);

  in.startMultiple = -2147483640;
  in.multipleStep = -5;
  // Rows -2147483640 and -2147483645 fit; the next, -2147483650, is below -2147483648.
  EXPECT_EQ(computeBetTable(BetMode::Ladder, in).rows.size(), 2u);
}

TEST(BetCalculator, RowsAreCappedAtTheTablesLimit) {
  BetInputs in = defaults();
  in.periods = 2147483647;
  in.multipleStep = 0;
  const BetTable ladder = computeBetTable(BetMode::Ladder, in);
  // A step of 0 never leaves the range, so only the row cap stops the table.
  EXPECT_EQ(ladder.rows.size(), static_cast<std::size_t>(kMaxBetTableRows));
  EXPECT_EQ(ladder.stop, BetTableStop::TooManyRows);
  in.rateTarget = -100;  // every multiple passes
  EXPECT_EQ(computeBetTable(BetMode::FixedRate, in).stop, BetTableStop::TooManyRows);
  in.periods = kMaxBetTableRows;
  // Asking for exactly the cap is not a stop.
  EXPECT_EQ(computeBetTable(BetMode::Ladder, in).stop, BetTableStop::None);
}

}  // namespace
