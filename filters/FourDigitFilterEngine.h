#pragma once
// The four-digit filter: the numbers 0000 to 9999 (千 百 十 个) reduced by the conditions of
// the four-digit window's panel and its seven number boxes, within a tolerance of failures.
// Each run starts from its input alone and keeps nothing.

#include <array>

#include "platform/Text.h"

// The window's 38 condition strings, by row.
enum class FourDigitCondition {
  KillThousands,  // 定位杀: the digits a position must not have
  KillHundreds,
  KillTens,
  KillUnits,
  BankerDigits1,  // 胆码组 rows: digits, and how many positions may hold them
  BankerCounts1,
  BankerDigits2,
  BankerCounts2,
  BankerDigits3,
  BankerCounts3,
  BankerDigits4,
  BankerCounts4,
  KillSumTail,     // 杀和尾
  KillSpan,        // 杀跨度
  KillReducedSum,  // 杀合值
  KillAnyDigit,    // 通杀码
  LargestDigit,    // 最大号
  SmallestDigit,   // 最小号
  KillBigSmall,    // 杀大小: entries such as "大小大大,"
  KillOddEven,     // 杀单双
  KillPrimeComposite,  // 杀质合
  KillRoads,       // 杀 012 路: entries "0000," to "2222,"
  KillSum,         // 杀和值: entries "00," to "36,"
  KillRunShape,    // the 不连 row
  KillRepeatShape,  // the 散号 row
  KillTrendShape,  // the 上山 row
  PairSpanValues,  // 二码跨保留
  PairSpanCounts,
  PairSumValues,   // 二码合保留
  PairSumCounts,
  TripleSumValues,  // 三码合保留
  TripleSumCounts,
  BigCount,    // 大号数
  OddCount,    // 单号数
  PrimeCount,  // 质号数
  Road0Count,  // 0 路个数
  Road1Count,
  Road2Count,
};
inline constexpr int kFourDigitConditionCount = 38;

struct FourDigitFilterInput {
  std::array<Text, kFourDigitConditionCount> conditions;
  Text keepNumbers;  // 大底号: only a number listed here passes
  Text killNumbers;  // 杀直选: a number listed here fails
  Text junkLines;    // 杀垃圾复式: lines "0123*4567*89*0"; a number fails when every line covers it
  Text killPairs;    // 杀二码: a number fails when one of its six digit pairs is in the text
  Text keepPairs;    // 必出二码: passes when one is
  Text killTriples;  // 杀三码, over its four digit triples
  Text keepTriples;  // 必出三码
  int leastFailures = 0;  // 【条件总容错】, inclusive
  int mostFailures = 0;
  int leastKilledPositions = 0;  // 定位杀 【容错】
  int mostKilledPositions = 0;
  int leastUnmetBankers = 0;  // 胆码组 【容错】
  int mostUnmetBankers = 0;

  Text& operator[](FourDigitCondition c) { return conditions[static_cast<std::size_t>(c)]; }
  const Text& operator[](FourDigitCondition c) const { return conditions[static_cast<std::size_t>(c)]; }
};

struct FourDigitFilterResult {
  bool refused = false;  // a number box holds a piece that is not a number from 0 to 9999
  Text numbers;          // the kept numbers ascending, each followed by one blank
  int kept = 0;
};

// How many conditions of the panel's rows are active (the number boxes not counted).
int countActiveCellConditions(const FourDigitFilterInput& input);

FourDigitFilterResult runFourDigitFilterEngine(const FourDigitFilterInput& input);

// Tabulates the features of the 10,000 numbers, which the first run would otherwise do.
void prepareFourDigitFilterEngine();
