/*
 * Checks the odd/even group: the 单/双 and 大/小 class of each digit, position and five-star plans
 * built from a span order, both from a given order and from draw histories, how rows map onto
 * plans and split into cells, and how a row scores a draw. Strings are converted from UTF-8 with
 * gbk so they compare with the module's Text.
 */
#include "combined_plan/OddEvenGroup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Histories.h"

namespace {

Text gbk(const char* utf8) { return fromUtf8(utf8); }

// Copies size bytes into order.digits, so the string must fit that array; no terminator is copied.
SpanOrder orderOf(const char* digits) {
  SpanOrder order;
  order.size = static_cast<int>(std::strlen(digits));
  std::memcpy(order.digits.data(), digits, static_cast<std::size_t>(order.size));
  return order;
}

TEST(OddEvenGroup, ClassesOfEveryDigit) {
  // Even digits read 双 and odd ones 单; 0-4 are 小 and 5-9 are 大.
  const char* oddEven[] = {"双", "单", "双", "单", "双", "单", "双", "单", "双", "单"};
  const char* bigSmall[] = {"小", "小", "小", "小", "小", "大", "大", "大", "大", "大"};
  for (int d = 0; d <= 9; ++d) {
    const char c = static_cast<char>('0' + d);
    EXPECT_EQ(oddEvenClass(c), gbk(oddEven[d])) << d;
    EXPECT_EQ(bigSmallClass(c), gbk(bigSmall[d])) << d;
  }
}

// The order is given, so the example's order can stand beside its draw.
TEST(OddEvenGroup, PlansFromAGivenOrder) {
  const SpanOrder order = orderOf("0123456789");
  // 30624: every cut is keyed on its first digit 3; 3, 34, 345, 3456, 34567 plus the
  // position's digit end in 6, 4, 1, 8, 1.
  const char* plans[] = {"双,大,", "双,小,", "单,小,", "双,大,", "单,小,"};
  // Positions run 1 to 5, each plan giving two comma-ended classes.
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(oddEvenPositionPlan(order, "30624", p), gbk(plans[p - 1])) << p;
  EXPECT_EQ(oddEvenFiveStarPlan(order, "30624"), Text("67"));  // span 6
}

TEST(OddEvenGroup, PlansFromHistories) {
  struct Case {
    const char* what;
    List<Text> history;
    const char* latest;
    std::vector<const char*> plans;
  };
  const Case cases[] = {
      // Order 9876543210, key 0: 9, 89, 789, 6789, 56789 plus 0, 9, 1, 8, 2.
      {"order 9876543210", descendingOrderHistory(), "09182", {"单,大,", "双,大,", "双,小,", "单,大,", "单,小,", "09"}},
      // Order 90: the key 9 starts past it, so every cut is empty and each class is the digit's own.
      {"cuts empty", {"90000"}, "90000", {"单,大,", "双,小,", "双,小,", "双,小,", "双,小,", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const List<Text> plans = oddEvenGroupPlansFor(c.history, Text::fromBytes(std::string(c.latest)));
    // Plans are read at 1 to 6, so the count is checked first to keep the index in range.
    ASSERT_EQ(plans.count(), 6);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(plans[k], gbk(c.plans[static_cast<std::size_t>(k - 1)])) << k;
  }
}

TEST(OddEvenGroup, RowsShowPlansByPositionAcrossTheirCells) {
  const int elements[] = {5, 4, 3, 2, 1, 6};
  // Row 0 shows plan 5 and row 4 plan 1, so plans run in reverse of the rows; row 5 shows plan 6,
  // the five-star one.
  for (int row = 0; row < kOddEvenGroupRows; ++row) EXPECT_EQ(oddEvenPlanOfRow(row), elements[row]) << row;
  // A position plan splits at its commas into two cells; the five-star plan fills one.
  EXPECT_EQ(oddEvenPlanCells(0, gbk("单,小,")), (List<Text>{gbk("单"), gbk("小")}));
  EXPECT_EQ(oddEvenPlanCells(5, "67"), (List<Text>{"67"}));
}

TEST(OddEvenGroup, HitTests) {
  struct Case {
    int row;
    const char* column2;
    const char* column3;
    const char* draw;
    bool hit;
  };
  // Row 0 scores the last digit: 6 matches by 大, 1 by 单, while 0, 2 and 4 are 双 小 and match
  // neither.
  const Case cases[] = {
      // One matching class is enough.
      {0, "单", "大", "00006", true},
      {0, "单", "大", "00001", true},
      {0, "单", "大", "00007", true},
      {0, "单", "大", "00000", false},
      {0, "单", "大", "00002", false},
      {0, "单", "大", "00004", false},
      {4, "双", "小", "95555", false},  // 万 only
      {4, "双", "小", "05555", true},
      {5, "67", "", "00600", true},
      {5, "67", "", "12345", false},
      {5, "", "", "01234", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isOddEvenRowHit(c.row, gbk(c.column2), gbk(c.column3), Text::fromBytes(std::string(c.draw))), c.hit)
        << "row " << c.row << " " << c.column2 << c.column3 << " draw " << c.draw;
  }
}

}  // namespace
