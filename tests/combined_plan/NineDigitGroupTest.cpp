#include "combined_plan/NineDigitGroup.h"

#include <gtest/gtest.h>

#include "Histories.h"

namespace {

// The draws 09182, 18200, 88888, 08800 in turn. 前三 keeps its first plan (every digit but
// 8) and misses each time; 中三 and 后三 hit each time and show the previous draw's plans.
TEST(NineDigitGroup, SequenceOfDraws) {
  struct Step {
    const char* draw;
    List<Text> scored;  // the plans shown when the draw comes
    std::array<bool, 3> hits;
    List<Text> plans;  // made from the draw
  };
  const Step steps[] = {
      {"09182", {}, {}, {"012345679", "012345689", "012345789"}},  // spans 9, 8, 7
      {"18200", {"012345679", "012345689", "012345789"}, {false, true, true}, {"012345789", "012345689", "023456789"}},
      {"88888", {"012345679", "012345689", "023456789"}, {false, true, true}, {"012345678", "012345678", "012345678"}},
      {"08800", {"012345679", "012345678", "012345678"}, {false, true, true}, {"012345689", "012345689", "012345689"}},
  };
  List<Text> history = descendingOrderHistory();
  for (const Step& step : steps) {
    const Text draw = Text::fromBytes(std::string(step.draw));
    SCOPED_TRACE(draw);
    for (int row = 0; row < step.scored.count(); ++row) {
      EXPECT_EQ(isNineDigitRowHit(row, step.scored[row + 1], draw), step.hits[static_cast<std::size_t>(row)]) << row;
    }
    history.append(draw);
    EXPECT_EQ(nineDigitGroupPlansFor(history, draw), step.plans);
  }
}

TEST(NineDigitGroup, SpanPicksTheDigitLeftOut) {
  // 前三 000 span 0 leaves out 9; 中三 001 span 1 leaves out 0; 后三 011 span 1.
  EXPECT_EQ(nineDigitGroupPlansFor(fullHistoryEndingIn("00011"), "00011"),
            (List<Text>{"012345678", "123456789", "123456789"}));
}

// One draw 09182: the orders are 6789, "", 6789, "", 6789.
TEST(NineDigitGroup, ShortHistory) {
  EXPECT_EQ(nineDigitGroupPlansFor({"09182"}, "09182"), (List<Text>{"", "", "9"}));
  EXPECT_EQ(nineDigitGroupPlansFor({}, ""), (List<Text>{"", "", ""}));
}

TEST(NineDigitGroup, HitTests) {
  struct Case {
    int row;
    const char* plan;
    const char* draw;
    bool hit;
  };
  const Case cases[] = {
      {0, "012345679", "99199", true},  // a digit drawn twice needs to be there once
      {0, "012345679", "91899", false},
      {2, "012345679", "88123", true},  // 后三 only
      {1, "", "00000", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNineDigitRowHit(c.row, Text::fromBytes(std::string(c.plan)), Text::fromBytes(std::string(c.draw))), c.hit)
        << "row " << c.row << " plan " << c.plan << " draw " << c.draw;
  }
}

}  // namespace
