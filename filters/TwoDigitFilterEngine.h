#pragma once
// The two-digit filter: the hundred numbers 00 to 99 (十 then 个) reduced by the conditions of
// the two-digit window's panel and its two number boxes, within a tolerance of failures.

#include <array>

#include "platform/Text.h"

// The window's seventeen condition strings, by row; the engine reads them through these.
enum class TwoDigitCondition {
  BankerDigits1,  // 胆码组 rows: the digits and the counts of 十 and 个 among them
  BankerCounts1,
  BankerDigits2,
  BankerCounts2,
  BankerDigits3,
  BankerCounts3,
  KillSum,    // 杀和值: entries "00," to "18,"
  KillSpan,   // 杀跨度
  KillSumTail,  // 杀和尾
  KillReducedSum,  // 杀合值
  KillTens,   // 定位杀 十位
  KillUnits,  // 定位杀 个位
  BigSmall,   // 大小: entries such as "大小,"
  OddEven,    // 单双
  PrimeComposite,  // 质合
  KillRoads,  // 杀012路: entries "00," to "22,"
  Special,    // 特别排除: entries such as "杀对子,"
};
inline constexpr int kTwoDigitConditionCount = 17;

struct TwoDigitFilterInput {
  std::array<Text, kTwoDigitConditionCount> conditions;
  Text junkNumbers;  // 垃圾号码: a number listed here fails
  Text baseNumbers;  // 大底号码: only a number listed here passes
  int leastFailures = 0;  // the tolerance range, inclusive
  int mostFailures = 0;

  Text& operator[](TwoDigitCondition c) { return conditions[static_cast<std::size_t>(c)]; }
  const Text& operator[](TwoDigitCondition c) const { return conditions[static_cast<std::size_t>(c)]; }
};

struct TwoDigitFilterResult {
  Text numbers;  // the kept numbers ascending, each followed by one blank
  int kept = 0;
};

TwoDigitFilterResult runTwoDigitFilterEngine(const TwoDigitFilterInput& input);
