// Draw texts that are not five digits, as a draw file may give them: every row compares the
// characters it scores as they stand; a position the text lacks matches no plan, except in
// the kill rows, where it cannot show a kill digit.

#include <gtest/gtest.h>

#include "Histories.h"
#include "combined_plan/KillDigitGroup.h"
#include "combined_plan/NineDigitGroup.h"
#include "combined_plan/OddEvenGroup.h"
#include "combined_plan/PositionGroup.h"

namespace {

enum Group { kPosition = 1, kOddEven, kKill, kNine };

Text gbk(const char* utf8) { return fromUtf8(utf8); }

bool isRowHit(Group group, int row, const Text& plan, const Text& column3, const Text& draw) {
  switch (group) {
    case kPosition: return isPositionRowHit(row, plan, draw);
    case kOddEven: return isOddEvenRowHit(row, plan, column3, draw);
    case kKill: return isKillRowHit(row, plan, draw);
    case kNine: return isNineDigitRowHit(row, plan, draw);
  }
  return false;
}

TEST(DamagedDraw, EachRowComparesWhatTheDrawHolds) {
  struct Case {
    const char* what;
    Group group;
    int row;
    const char* plan;  // column 2
    const char* column3;
    const char* draw;
    bool hit;
  };
  const Case cases[] = {
      // A non-digit among five characters is a character like any other.
      {"五星 finds the 5 beside the a", kPosition, 5, "5", "", "12a45", true},
      {"五星 goes past the x", kPosition, 5, "6", "", "6666x", true},
      {"百 looks for the a itself", kPosition, 2, "a", "", "12a45", true},
      {"the a is no digit", kPosition, 2, "0123456789", "", "12a45", false},
      {"个 too", kPosition, 0, "0123456789", "", "1234a", false},
      {"万 too", kPosition, 4, "0123456789", "", "a2345", false},
      {"个 beside a bad 万", kPosition, 0, "0123456789", "", "a2345", true},
      {"the a is 双", kOddEven, 2, "双", "大", "12a45", true},
      {"the a is 小", kOddEven, 2, "单", "小", "12a45", true},
      {"the a is neither 单 nor 大", kOddEven, 2, "单", "大", "12a45", false},
      {"个 a is 双 and 小", kOddEven, 0, "双", "小", "0000a", true},
      {"五星 finds the 4", kOddEven, 5, "45", "", "12a45", true},
      {"前三: the a differs from 9", kKill, 0, "万杀7,千杀7,百杀9", "", "12a45", true},
      {"中三: the a differs from 2", kKill, 1, "千杀5,百杀2,十杀5", "", "12a45", true},
      {"中三 as started", kKill, 1, "千杀6,百杀7,十杀8", "", "12a45", true},
      {"a plan that kills the a", kKill, 0, "万杀7,千杀7,百杀a", "", "12a45", false},
      {"a digit still kills", kKill, 1, "千杀2,百杀2,十杀5", "", "12a45", false},
      {"前三 finds the a", kNine, 0, "12a", "", "12a45", true},
      {"the a is not among the digits", kNine, 0, "0123456789", "", "1a3", false},
      // A text shorter than five characters.
      {"后三 lacks 个", kKill, 2, "百杀7,十杀2,个杀2", "", "1123", true},
      {"后二 lacks 个", kKill, 4, "十杀9,个杀0", "", "1123", true},
      {"后二 killed at 十 all the same", kKill, 4, "十杀3,个杀0", "", "1123", false},
      {"后三 lacks 个, nothing shows", kKill, 2, "百杀7,十杀8,个杀9", "", "1234", true},
      {"a lacking 个 is no empty kill digit", kKill, 2, "百杀7,十杀8,,", "", "1234", true},
      {"前二 has both", kKill, 3, "万杀5,千杀6", "", "1234", true},
      {"an empty draw shows no kill digit", kKill, 0, "万杀5,千杀6,百杀7", "", "", true},
      {"a lacking 个 finds nothing", kPosition, 0, "0123456789", "", "1234", false},
      {"五星 finds the 6s it has", kPosition, 5, "6", "", "6666", true},
      {"五星 of an empty draw", kPosition, 5, "0123456789", "", "", false},
      {"a lacking 个 has no class", kOddEven, 0, "双", "小", "0000", false},
      {"五星 finds the 6s it has, group 2", kOddEven, 5, "67", "", "6666", true},
      {"后三 lacks 个", kNine, 2, "0123456789", "", "1234", false},
      {"前三 has all three", kNine, 0, "0123456789", "", "1234", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isRowHit(c.group, c.row, gbk(c.plan), gbk(c.column3), Text::fromBytes(std::string(c.draw))), c.hit)
        << c.what << " (group " << c.group << ", row " << c.row << ", draw " << c.draw << ")";
  }
}

// Where a digit is keyed on, a bad or missing position reads as 0. With every digit order
// full, kill digit p is the drawn digit plus 5, and the nine-digit plan leaves out the digit
// before the span of the row's three characters.
TEST(DamagedDraw, PlansReadABadPositionAsZero) {
  struct Case {
    const char* draw;
    const char* kills;
    List<Text> nine;
  };
  const Case cases[] = {
      {"12a45", "67590", {"023456789", "012456789", "012356789"}},  // spans of 120, 204, 045
      {"1123", "66785", {"123456789", "023456789", "123456789"}},   // spans of 112, 123, 23
      {"", "55555", {"012345678", "012345678", "012345678"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    const Text draw = Text::fromBytes(std::string(c.draw));
    EXPECT_EQ(killDigitsFor(descendingOrderHistory(), draw), Text::fromBytes(std::string(c.kills)));
    EXPECT_EQ(nineDigitGroupPlansFor(descendingOrderHistory(), draw), c.nine);
  }
}

}  // namespace
