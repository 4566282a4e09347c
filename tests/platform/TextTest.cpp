#include "platform/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
Text b(std::string_view bytes) { return Text::fromBytes(bytes); }
}  // namespace

TEST(Text, AsciiLiteralJoins) {
  Text a = "12";
  EXPECT_EQ(a + "3", Text("123"));
  a += "4";
  a += a;  // appending a text to itself
  EXPECT_EQ(a, Text("124124"));
}

TEST(Text, ChineseLiteralIsGbk) {
  const Text& t = "彩种切换"_gbk;
  EXPECT_EQ(t.size(), 8u);
  EXPECT_EQ(toUtf8(t), "彩种切换");
}

// The fixtures below rely on characters whose second byte is an ASCII character.
TEST(Text, GbkFixturesHaveAsciiTrailBytes) {
  EXPECT_EQ("縷"_gbk.bytes(), "\xBF|");
  EXPECT_EQ("禱"_gbk.bytes(), "\xB6\\");
  EXPECT_EQ("碼"_gbk.bytes(), "\xB4" "a");
  EXPECT_EQ("稟"_gbk.bytes(), "\xB7" "A");
  EXPECT_EQ("中文"_gbk.bytes(), "\xD6\xD0\xCE\xC4");
}

TEST(Text, FindText) {
  struct Case {
    Text text, pattern;
    int start, want;
  };
  const Case cases[] = {
      {"abcabc", "c", 1, 3},
      {"abcabc", "c", 4, 6},
      {"abcabc", "c", 7, -1},  // start beyond the end
      {"abcabc", "bc", 3, 5},
      {"abcabc", "x", 1, -1},
      {"abc", "abcd", 1, -1},
      {"abc", "c", 0, 3},  // a start below 1 counts as 1
      {"abc", "a", -5, 1},
      // the empty pattern is found at the start in every non-empty text
      {"abc", "", 1, 1},
      {"abc", "", 3, 3},
      {"abc", "", 4, -1},
      {"", "", 1, -1},
      {"", "a", 1, -1},
      // trail bytes that look like ASCII are no match
      {"縷|"_gbk, "|", 1, 3},
      {"縷"_gbk, "|", 1, -1},
      {"禱\\"_gbk, "\\", 1, 3},
      {"碼a"_gbk, "a", 1, 3},
      {"稟"_gbk, "A", 1, -1},
      // no match across a character boundary, nor on half a character
      {"中文"_gbk, b("\xD0\xCE"), 1, -1},
      {"中文"_gbk, b("\xD6"), 1, -1},
      {b("\xD6" "1"), b("\xD6"), 1, 1},  // '1' is no trail byte, so 0xD6 stands alone
      {"中文"_gbk, "文"_gbk, 1, 3},
      {"彩种切换"_gbk, "切换"_gbk, 1, 5},
      // a start inside a character searches from the next character
      {"a中b"_gbk, "b", 3, 4},
      {"a中"_gbk, "", 3, -1},
      {"a中b"_gbk, "", 3, 4},
      {"縷縷|"_gbk, "|", 2, 5},
      {"中文中"_gbk, "", 4, 5},  // trail bytes in the lead range
      {"中文中"_gbk, "中"_gbk, 2, 5},
      // a malformed text (stray lead byte at the end) is still searched safely
      {b("ab\xD6"), b("\xD6"), 1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findText(c.text, c.pattern, c.start), c.want) << c.text << " / " << c.pattern << " from " << c.start;
  }
}

TEST(Text, SplitText) {
  struct Case {
    Text text, separator;
    std::vector<Text> want;
  };
  const Case cases[] = {
      {"", ",", {}},
      {",", ",", {""}},
      {",,", ",", {"", ""}},
      {"a,b", ",", {"a", "b"}},
      {"a,b,", ",", {"a", "b"}},
      {",a", ",", {"", "a"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"abc", "x", {"abc"}},
      {"abc", "", {"abc"}},
      {"l1\r\nl2\r\n", "\r\n", {"l1", "l2"}},
      {"l1\r\n\r\nl3", "\r\n", {"l1", "", "l3"}},
      {"abab", "ab", {"", ""}},
      // "|" inside 縷 (0xBF 0x7C) is part of the character, not a separator
      {"縷|縷"_gbk, "|", {"縷"_gbk, "縷"_gbk}},
      {"a|縷|"_gbk, "|", {"a", "縷"_gbk}},
      {"禱\\x"_gbk, "\\", {"禱"_gbk, "x"}},
      {"20261214001Kestrun软件01234"_gbk, "Kestrun软件"_gbk, {"20261214001", "01234"}},
      {"3-8-d★0123 4567"_gbk, "★"_gbk, {"3-8-d", "0123 4567"}},
  };
  for (const Case& c : cases) {
    List<Text> got = splitText(c.text, c.separator);
    EXPECT_EQ(got.items(), c.want) << c.text << " at " << c.separator;
  }
}

TEST(Text, ReplaceText) {
  struct Case {
    Text text, from, to, want;
  };
  const Case cases[] = {
      {"a,b,c", ",", "-", "a-b-c"},
      {"aaa", "aa", "b", "ba"},  // left to right, never overlapping
      {"ab", "b", "bb", "abb"},  // the replacement is not searched again
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
      {"abc", "abc", "", ""},
      {"縷|"_gbk, "|", "", "縷"_gbk},
      {"碼a碼"_gbk, "a", "b", "碼b碼"_gbk},
      {"中文"_gbk, b("\xD0\xCE"), "x", "中文"_gbk},
      {"1 2 3 ", " ", "中"_gbk, "1中2中3中"_gbk},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replaceText(c.text, c.from, c.to), c.want) << c.text << ": " << c.from << " -> " << c.to;
  }
}

// Cutting works on bytes: a Chinese character counts 2 and may be halved.
TEST(Text, LeftRightMid) {
  struct Case {
    Text got, want;
  };
  const Text t = "abcdef";
  const Case cases[] = {
      {leftText(t, 2), "ab"},
      {leftText(t, 0), ""},
      {leftText(t, -3), ""},
      {leftText(t, 99), "abcdef"},
      {rightText(t, 2), "ef"},
      {rightText(t, 0), ""},
      {rightText(t, -1), ""},
      {rightText(t, 99), "abcdef"},
      {rightText("", 3), ""},
      {midText(t, 2, 3), "bcd"},
      {midText(t, 2), "bcdef"},
      {midText(t, 5, 99), "ef"},
      {midText(t, 6, 1), "f"},
      {midText(t, 7, 1), ""},  // empty beyond the end
      {midText(t, 99), ""},
      {midText(t, 3, 0), ""},
      {midText(t, 0, 2), "ab"},
      {midText(t, 2, 2147483647), "bcdef"},
      {leftText("中文"_gbk, 1), b("\xD6")},
      {midText("中文"_gbk, 3, 2), "文"_gbk},
      {rightText("中文"_gbk, 3), b("\xD0\xCE\xC4")},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Text, CompareTexts) {
  struct Case {
    Text a, b;
    int want;
  };
  const Case cases[] = {
      {"a", "b", -1},
      {"b", "a", 1},
      {"abc", "abc", 0},
      {"", "", 0},
      {"a", "ab", -1},
      {"ab", "a", 1},
      {b("\x80"), "z", 1},  // bytes compare unsigned
      {"中"_gbk, "z", 1},
      {"10", "9", -1},  // texts, not numbers
  };
  for (const Case& c : cases) EXPECT_EQ(compareTexts(c.a, c.b), c.want) << c.a << " vs " << c.b;
}

TEST(Text, LengthRepeatConcatAndBytes) {
  EXPECT_EQ(textLength(""), 0);
  EXPECT_EQ(textLength("中文a"_gbk), 5);
  EXPECT_EQ(repeatText("ab", 3), Text("ababab"));
  EXPECT_EQ(repeatText("ab", 0), Text(""));
  EXPECT_EQ(repeatText("ab", -2), Text(""));
  EXPECT_EQ(repeatText("", 5), Text(""));
  EXPECT_EQ(concatTexts({"a", "中"_gbk, "", "b"}), "a中b"_gbk);
  EXPECT_EQ(concatTexts({}), Text(""));
  EXPECT_EQ(toText(Bytes("ab\0cd", 5)), Text("ab"));
  EXPECT_EQ(toText(Bytes("\0x", 2)), Text(""));
  EXPECT_EQ(toText(Bytes("abc")), Text("abc"));
}

TEST(Text, BuilderStartsEmptyAgainAfterTake) {
  TextBuilder builder;
  builder.reserve(16);
  builder.append("01").append(std::string_view("2")).append('3').append("中"_gbk);
  EXPECT_EQ(builder.size(), 6u);
  EXPECT_EQ(builder.text(), "0123中"_gbk);
  EXPECT_EQ(builder.take(), "0123中"_gbk);
  EXPECT_EQ(builder.size(), 0u);
  builder.append("x");
  EXPECT_EQ(builder.take(), Text("x"));
}
