/*
 * Checks the position group: plans cut from each position's digit order, keyed on the newest draw,
 * the mapping of rows to plans, and which draws a row's plan hits.
 */
#include "combined_plan/PositionGroup.h"

#include <gtest/gtest.h>

#include "Histories.h"

namespace {

TEST(PositionGroup, PlansFollowTheDigitOrderOfEachPosition) {
  struct Case {
    const char* what;
    List<Text> history;
    List<Text> plans;
  };
  const Case cases[] = {
      // Keys 0, 9, 1, 8, 2 cut seven of 9876543210; the span 9 picks its tenth digit.
      {"order 9876543210", descendingOrderHistory(), {"3456789", "0456789", "2345678", "0156789", "1234567", "0"}},
      // Only 9876: keys 9 and 8 start past the doubled order.
      {"one draw", {"09182"}, {"6789", "", "6789", "", "6789", ""}},
      {"no history", {}, {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case keys on the same draw 09182, so only the history's digit orders change the plans.
    EXPECT_EQ(positionGroupPlansFor(c.history, "09182"), c.plans);
  }
}

TEST(PositionGroup, RowsShowTheirPositionsPlansFromTheLastPosition) {
  const int elements[] = {5, 4, 3, 2, 1, 6};
  // The rows list the plans last first: row 0 shows plan 5, row 5 the five-star plan 6.
  for (int row = 0; row < kPositionGroupRows; ++row) EXPECT_EQ(positionPlanOfRow(row), elements[row]) << row;
}

TEST(PositionGroup, HitTests) {
  struct Case {
    int row;
    const char* plan;
    const char* draw;
    bool hit;
  };
  // Row 0 scores the last digit, so 3 misses 0124578 and 8 hits it; row 5 hits when any drawn
  // digit is in the plan, and an empty plan matches nothing.
  const Case cases[] = {
      {0, "0124578", "99993", false},
      {0, "0124578", "99998", true},
      {1, "3", "33363", false},  // only 十 counts
      {1, "6", "33363", true},
      {4, "6", "63333", true},
      {5, "6", "00600", true},
      {5, "6", "12345", false},
      {5, "6", "66666", true},
      {0, "", "00000", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPositionRowHit(c.row, Text::fromBytes(std::string(c.plan)), Text::fromBytes(std::string(c.draw))), c.hit)
        << "row " << c.row << " plan " << c.plan << " draw " << c.draw;
  }
}

}  // namespace
