#include "platform/Text.h"

#include <gtest/gtest.h>

TEST(Text, AsciiLiteralJoins) {
  Text a = "12";
  EXPECT_EQ(a + "3", Text("123"));
}

TEST(Text, ChineseLiteralIsGbk) {
  const Text& t = "彩种切换"_gbk;
  EXPECT_EQ(t.size(), 8u);
  EXPECT_EQ(toUtf8(t), "彩种切换");
}
