/*
 * Checks the helpers that keep a selection as a condition text. findEntry locates a whole entry;
 * conditionWith adds or removes one caption and keeps the entries in caption order; fullCondition
 * joins every caption. The last boolean picks the entry form: comma-terminated tags when true,
 * bare characters run together when false.
 */
#include "filters/ConditionString.h"

#include <gtest/gtest.h>

namespace {

// Converts each UTF-8 literal with fromUtf8, so caption lists can be written in source as UTF-8.
std::vector<Text> gbk(std::initializer_list<const char*> utf8) {
  std::vector<Text> out;
  for (const char* s : utf8) out.push_back(fromUtf8(s));
  return out;
}

// findEntry gives a 1-based byte position only where the part starts an entry. "N型," inside "反N型,"
// is -1. After the six bytes of "反N型," it is found at 7. "5," never matches the tail of "05,".
TEST(ConditionString, AnEntryIsFoundOnlyWhereOneStarts) {
  struct Case {
    const char* condition;
    const char* part;
    int at;
  } cases[] = {
      {"反N型,", "N型,", -1},
      {"反N型,N型,", "N型,", 7},
      {"N型,反N型,", "N型,", 1},
      {"三连,三连,四连,", "三连,四连,", 6},
      {"不连,二连,三连,四连,", "三连,三连,", -1},
      {"15,05,", "5,", -1},
      {"15,05,", "05,", 4},
      {"三连,", "", 1},  // the empty tags of a number are found in any non-empty text
      {"", "", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findEntry(fromUtf8(c.condition), fromUtf8(c.part)), c.at) << c.condition << " / " << c.part;
  }
}

// Clicks 7,3,9 and 9,7,3 both give "379" because entries follow the caption list. Removing "7"
// yields "39".
TEST(ConditionString, EntriesKeepTheCaptionOrderWhateverTheClickOrder) {
  const std::vector<Text> digits = gbk({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  Text a, b;
  for (const char* c : {"7", "3", "9"}) a = conditionWith(a, Text::fromBytes(std::string(c)), true, digits, false);
  for (const char* c : {"9", "7", "3"}) b = conditionWith(b, Text::fromBytes(std::string(c)), true, digits, false);
  EXPECT_EQ(a, Text("379"));
  EXPECT_EQ(a, b);
  EXPECT_EQ(conditionWith(a, "7", false, digits, false), Text("39"));

  const std::vector<Text> trends = gbk({"反N型", "N型", "上山", "下山", "凸型", "凹型"});
  Text t;
  for (const char* c : {"凹型", "N型", "反N型", "上山"}) t = conditionWith(t, fromUtf8(c), true, trends, true);
  EXPECT_EQ(t, fromUtf8("反N型,N型,上山,凹型,"));
  EXPECT_EQ(conditionWith(t, "N型"_gbk, false, trends, true), fromUtf8("反N型,上山,凹型,"));
  // Removing an absent entry changes nothing, and the N型 inside 反N型 is never taken as an entry.
  EXPECT_EQ(conditionWith(fromUtf8("反N型,"), "N型"_gbk, false, trends, true), fromUtf8("反N型,"));
}

// Selecting an entry that is already present leaves one copy. Removal deletes the whole "05,"
// entry.
TEST(ConditionString, SelectingTwiceKeepsOneEntryAndRemovingTakesItWhole) {
  const std::vector<Text> sums = gbk({"00", "05", "15", "36"});
  Text s = conditionWith(Text(), "05", true, sums, true);
  s = conditionWith(s, "15", true, sums, true);
  s = conditionWith(s, "05", true, sums, true);
  EXPECT_EQ(s, Text("05,15,"));
  EXPECT_EQ(conditionWith(s, "05", false, sums, true), Text("15,"));
  // A text held twice (an earlier program's reopening) comes back to one entry.
  EXPECT_EQ(conditionWith(Text("15,05,15,"), "36", true, sums, true), Text("05,15,36,"));
}

// With commas each caption ends in ','; without, captions are concatenated. An empty list gives
// the empty text.
TEST(ConditionString, FullTextIsTheCaptionOrder) {
  EXPECT_EQ(fullCondition(gbk({"不连", "二连", "三连", "四连"}), true), fromUtf8("不连,二连,三连,四连,"));
  EXPECT_EQ(fullCondition(gbk({"0", "1", "2", "3", "4"}), false), Text("01234"));
  EXPECT_EQ(fullCondition({}, true), Text());
}

}  // namespace
