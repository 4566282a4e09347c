/*
 * Tests the per-number feature functions used by the filters. They work on digit texts of two or
 * four characters and return their results as texts: sums, counts, class patterns, pair spans and
 * comma-terminated shape tags. A final test checks that features of the digits alone are unchanged
 * by reordering the digits.
 */
#include "filters/NumberFeatures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

Text num(const char* digits) { return Text::fromBytes(std::string(digits)); }

// Zero-pads n in 0..9999 to four digits.
Text fourDigits(int n) {
  std::string s = std::to_string(n);
  return Text::fromBytes(std::string(4 - s.size(), '0') + s);
}

// The digits of the digit sum are added only once: 9919 gives 28 then 10, 9929 gives 29 then 11,
// and 1009 gives 10 then 1.
TEST(NumberFeatures, ReducedDigitSum) {
  struct Case {
    const char* number;
    const char* sum;
  } cases[] = {{"0000", "0"}, {"9999", "9"}, {"9919", "10"}, {"9929", "11"}, {"1009", "1"},
               {"99", "9"},   {"991", "10"}, {"1234", "1"},  {"37", "1"}};
  for (const Case& c : cases) EXPECT_EQ(reducedDigitSum(num(c.number)), num(c.sum)) << c.number;
}

// Selector 1 gives the largest digit and 2 the smallest. Road 1 counts the digits divisible by 3,
// so 0369 gives 4. For class counts, 1357 has two big digits (5,7), four odd and four prime, with
// 1 counted as prime.
TEST(NumberFeatures, CountsAndExtremes) {
  EXPECT_EQ(maxMinDigit(num("9919"), 1), num("9"));
  EXPECT_EQ(maxMinDigit(num("9919"), 2), num("1"));
  EXPECT_EQ(maxMinDigit(num("5555"), 1), num("5"));
  EXPECT_EQ(maxMinDigit(num("5555"), 2), num("5"));
  EXPECT_EQ(maxMinDigit(num("0000"), 1), num("0"));
  EXPECT_EQ(roadDigitCount(num("0369"), 1), num("4"));
  EXPECT_EQ(roadDigitCount(num("0369"), 2), num("0"));
  EXPECT_EQ(roadDigitCount(num("0369"), 3), num("0"));
  EXPECT_EQ(roadDigitCount(num("1245"), 2), num("2"));
  EXPECT_EQ(digitClassCount(num("1357"), 1), num("2"));
  EXPECT_EQ(digitClassCount(num("1357"), 2), num("4"));
  EXPECT_EQ(digitClassCount(num("1357"), 3), num("4"));
}

// Digits from 5 up are big, as in 5096 giving 大小大大. 1 is marked prime, as in 1234 giving 质质质合.
// roadPattern writes each digit mod 3, e.g. 1245 gives 1212.
TEST(NumberFeatures, Patterns) {
  struct Case {
    const char* number;
    int digitClass;
    const char* pattern;
  } cases[] = {{"1234", 1, "小小小小"}, {"1234", 2, "单双单双"}, {"1234", 3, "质质质合"},
               {"37", 1, "小大"},       {"37", 2, "单单"},       {"37", 3, "质质"},
               {"5096", 1, "大小大大"}};
  for (const Case& c : cases) {
    EXPECT_EQ(digitClassPattern(num(c.number), c.digitClass), fromUtf8(c.pattern)) << c.number << " " << c.digitClass;
  }
  EXPECT_EQ(roadPattern(num("1245")), num("1212"));
  EXPECT_EQ(roadPattern(num("50")), num("20"));
  EXPECT_EQ(roadPattern(num("0369")), num("0000"));
}

// Takes the differences of the six digit pairs in order and keeps each new value once. For 0259
// the spans are 2,5,9,3,7,4, giving "259374"; for 1234 they are 1,2,3,1,2,1, giving "123".
TEST(NumberFeatures, DistinctPairSpans) {
  EXPECT_EQ(distinctPairSpans(num("1234")), num("123"));
  EXPECT_EQ(distinctPairSpans(num("0259")), num("259374"));
  EXPECT_EQ(distinctPairSpans(num("5555")), num("0"));
  EXPECT_EQ(distinctPairSpans(num("1010")), num("10"));
}

// Family 1 holds run tags, 2 repeat tags and 3 trend tags. A number may carry several tags or, in
// family 1, none; 0000 carries four trend tags.
TEST(NumberFeatures, ShapeTags) {
  struct Case {
    const char* number;
    int family;
    const char* tags;
  } cases[] = {
      {"1234", 1, "三连,三连,四连,"}, {"1245", 1, ""}, {"0112", 1, ""}, {"1359", 1, "不连,二连,"},
      {"0008", 1, "不连,二连,"},      {"0259", 1, "不连,二连,"},      {"0891", 1, "三连,三连,"},
      {"9901", 1, "二连,三连,"},      {"1368", 1, "不连,"},           {"1235", 1, "三连,"},
      {"1234", 2, "散号,"},           {"1123", 2, "对子号,"},         {"3335", 2, "三同号,"},
      {"9919", 2, "三同号,"},         {"1010", 2, "两个对子,"},       {"5555", 2, "豹子,"},
      {"1234", 3, "下山,"},           {"4321", 3, "上山,"},           {"1123", 3, "下山,凹型,"},
      {"0891", 3, "凸型,"},           {"1010", 3, "反N型,"},          {"0101", 3, "N型,"},
      {"0000", 3, "上山,下山,凸型,凹型,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shapeTags(num(c.number), c.family), fromUtf8(c.tags)) << c.number << " family " << c.family;
  }
}

// The eight run-tag groups add up to all 10000 numbers, so every number falls in exactly one
// listed combination.
TEST(NumberFeatures, RunTagsOverEveryFourDigitNumber) {
  std::map<std::string, int> seen;
  int trendless = 0;
  for (int n = 0; n < 10000; ++n) {
    ++seen[toUtf8(shapeTags(fourDigits(n), 1))];
    if (shapeTags(fourDigits(n), 3).empty()) ++trendless;
  }
  const std::map<std::string, int> expected{
      {"二连,", 4374}, {"不连,", 2224},        {"三连,", 1152},         {"不连,二连,", 1146},
      {"", 576},       {"二连,三连,", 288}, {"三连,三连,四连,", 168}, {"三连,三连,", 72},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(trendless, 0);  // every number has a trend
}

// Each result compares tens and units, then adds a kill tag. Both 01 and 10 are consecutive
// numbers, while 50 and 37 are mixed.
TEST(NumberFeatures, TwoDigitTags) {
  struct Case {
    const char* number;
    const char* tags;
  } cases[] = {{"00", "十 = 个,杀对子"}, {"01", "十 < 个杀连号"}, {"89", "十 < 个杀连号"}, {"10", "十 > 个杀连号"},
               {"21", "十 > 个杀连号"},  {"50", "十 > 个杀杂号"}, {"37", "十 < 个杀杂号"}};
  for (const Case& c : cases) EXPECT_EQ(twoDigitTags(num(c.number)), fromUtf8(c.tags)) << c.number;
}

}  // namespace

namespace {

// The filter tabulates these once per set of digits, not per order.
TEST(NumberFeatures, FeaturesOfTheDigitsAloneIgnoreTheirOrder) {
  // Numbers already in sorted order are skipped, since they compare with themselves.
  for (int n = 0; n < 10000; ++n) {
    const Text number = fourDigits(n);
    std::string sorted(number.bytes());
    std::sort(sorted.begin(), sorted.end());
    const Text digits = Text::fromBytes(sorted);
    if (digits == number) continue;
    ASSERT_EQ(reducedDigitSum(number), reducedDigitSum(digits)) << number;
    ASSERT_EQ(maxMinDigit(number, 1), maxMinDigit(digits, 1)) << number;
    ASSERT_EQ(maxMinDigit(number, 2), maxMinDigit(digits, 2)) << number;
    for (int k = 1; k <= 3; ++k) {
      ASSERT_EQ(digitClassCount(number, k), digitClassCount(digits, k)) << number;
      ASSERT_EQ(roadDigitCount(number, k), roadDigitCount(digits, k)) << number;
    }
    ASSERT_EQ(shapeTags(number, 1), shapeTags(digits, 1)) << number;
    ASSERT_EQ(shapeTags(number, 2), shapeTags(digits, 2)) << number;
  }
}

}  // namespace
