#pragma once
// The bet calculator's table: for each period the multiple to bet, what it costs, what a
// hit pays and the profit and rate a hit leaves, in one of five ways of choosing the
// multiples. Pure: the window reads its boxes into BetInputs and shows the rows.

#include <array>
#include <vector>

#include "platform/Text.h"

enum class BetMode { None = 0, FixedProfit = 1, FixedRate = 2, RisingProfit = 3, Ladder = 4, FreeList = 5 };

struct BetInputs {
  double betAmount = 0;  // 单注金额: the stake of one bet
  double prize = 0;      // 单注奖金: the prize of one winning bet
  int betCount = 0;      // 号码注数: bets per period at multiple 1
  int periods = 0;       // 倍投期数: rows of modes 1 to 4
  int profitTarget = 0;  // 固定利润
  int rateTarget = 0;    // 固定利率, in percent
  int profitStep = 0;    // 累加利润: the first target and the step added to each row's profit
  int startMultiple = 0;  // 阶梯倍投
  int multipleStep = 0;
  Text freeMultiples;  // 自由倍数: multiples joined by ","
};

// Why a table ended before its last row.
enum class BetTableStop {
  None,
  ProfitUnreachable,   // the prize does not exceed the stake of one multiple
  RateUnreachable,     // no multiple reaches the rate target
  MultipleOutOfRange,  // the next multiple would leave the 32-bit range
  TooManyRows,         // kMaxBetTableRows rows are shown
};

// More periods than anyone bets in a row; it keeps the grid within memory.
inline constexpr int kMaxBetTableRows = 10000;

using BetTableRow = std::array<Text, 7>;  // 期数 倍数 当期投入 累计投入 当期收益 利润 收益率%

struct BetTable {
  std::vector<BetTableRow> rows;
  BetTableStop stop = BetTableStop::None;
};

BetTable computeBetTable(BetMode mode, const BetInputs& inputs);

// The 收益率% cell: the rate cut (not rounded) to two places after the point; "-" when
// nothing has been staked.
Text betRateText(double profit, double totalStake);
