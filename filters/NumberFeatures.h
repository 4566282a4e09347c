#pragma once
// Features of a filter candidate, as texts that the filter engines look up in a row's
// ConditionString: their exact form (characters, separators, order) matches the captions
// that the panels store. A number text is decimal digits, the highest position first.
// Pure functions: they read nothing else and keep nothing.

#include "platform/Text.h"

// The digit sum, reduced once by adding the digits of the sum: 0-9, or "10" / "11" for the
// four-digit sums 19, 28 and 29 (a triple's 19 too).
Text reducedDigitSum(const Text& number);
// which 1: the largest digit; 2: the smallest.
Text maxMinDigit(const Text& number, int which);
// How many digits lie in road 1 "0369", 2 "147" or 3 "258" (road is the road number + 1).
Text roadDigitCount(const Text& number, int road);
// How many digits are 1 big "56789", 2 odd "13579" or 3 prime "12357".
Text digitClassCount(const Text& number, int digitClass);
// One character per digit: 1 大/小, 2 单/双, 3 质/合.
Text digitClassPattern(const Text& number, int digitClass);
// One road "0", "1" or "2" per digit.
Text roadPattern(const Text& number);
// The distinct spans of every pair of digits, in pair order (1,2), (1,3), ..., (n-1,n).
Text distinctPairSpans(const Text& number);
// Tags of a four-digit number, each followed by ",": family 1 runs (不连 二连 三连 四连),
// 2 repeats (散号 对子号 三同号 两个对子 豹子), 3 trends (上山 下山 凸型 凹型 N型 反N型).
Text shapeTags(const Text& number, int family);
// Tags of a two-digit number run together: "十 > 个" / "十 < 个" / "十 = 个,杀对子", then
// "杀连号" or "杀杂号".
Text twoDigitTags(const Text& number);
