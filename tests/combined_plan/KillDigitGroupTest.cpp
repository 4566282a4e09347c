#include "combined_plan/KillDigitGroup.h"

#include <gtest/gtest.h>

#include "Histories.h"

namespace {

Text gbk(const char* utf8) { return fromUtf8(utf8); }
Text bytes(const char* ascii) { return Text::fromBytes(std::string(ascii)); }

List<Text> gbkList(std::initializer_list<const char*> utf8) {
  List<Text> out;
  for (const char* s : utf8) out.append(gbk(s));
  return out;
}

// Each draw's plans scored by the next draw: 01234, then 12345 (no kill digit shows),
// then 62345 (万 shows its kill digit 6).
TEST(KillDigitGroup, SequenceOfDraws) {
  List<Text> history = fullHistoryEndingIn("01234");
  EXPECT_EQ(killDigitsFor(history, "01234"), Text("56789"));
  const List<Text> first = killGroupPlansFor(history, "01234");
  EXPECT_EQ(first, gbkList({"万杀5,千杀6,百杀7", "千杀6,百杀7,十杀8", "百杀7,十杀8,个杀9", "万杀5,千杀6", "十杀8,个杀9"}));
  for (int row = 0; row < kKillGroupRows; ++row) EXPECT_TRUE(isKillRowHit(row, first[row + 1], "12345")) << row;

  history.append("12345");
  const List<Text> second = killGroupPlansFor(history, "12345");
  EXPECT_EQ(second, gbkList({"万杀6,千杀7,百杀8", "千杀7,百杀8,十杀9", "百杀8,十杀9,个杀0", "万杀6,千杀7", "十杀9,个杀0"}));
  const bool hits[] = {false, true, true, false, true};
  for (int row = 0; row < kKillGroupRows; ++row) EXPECT_EQ(isKillRowHit(row, second[row + 1], "62345"), hits[row]) << row;
}

// One draw 09182 gives the order 9876: the orders of 千 and 十 (keys 9 and 8) are empty, so
// their kill digit is the opposite of nothing, 5.
TEST(KillDigitGroup, ShortHistory) {
  const List<Text> history = {"09182"};
  EXPECT_EQ(killDigitsFor(history, "09182"), Text("15253"));
  EXPECT_EQ(killGroupPlansFor(history, "09182")[1], gbk("万杀1,千杀5,百杀2"));
  EXPECT_EQ(killDigitsFor({}, ""), Text("55555"));
}

TEST(KillDigitGroup, HitTests) {
  struct Case {
    const char* what;
    int row;
    const char* plan;
    const char* draw;
    bool hit;
  };
  const Case cases[] = {
      {"前二 killed at 千", 3, "万杀5,千杀6", "16999", false},
      {"前二 ignores 百", 3, "万杀5,千杀6", "12599", true},
      {"后二 killed at 个", 4, "十杀8,个杀9", "00009", false},
      {"后三", 2, "百杀7,十杀8,个杀9", "00789", false},
      // Edited by the user: a part the plan lacks kills nothing.
      {"one part, it kills", 0, "万杀6", "62345", false},
      {"one part, others free", 0, "万杀5", "62345", true},
      {"empty", 0, "", "00000", true},
      {"empty part", 0, "万杀1,,百杀3", "24445", true},
      {"parts read by their last byte", 0, "x9,y8,7", "00700", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isKillRowHit(c.row, gbk(c.plan), bytes(c.draw)), c.hit) << c.what;
  }
}

}  // namespace
