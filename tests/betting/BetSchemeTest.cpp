/*
 * Tests the bet-scheme text format and its row checks. betSchemeText writes each row as four
 * ★-separated fields ended by CR LF in GBK. parseBetSchemeText reads such text back into rows,
 * together with a count of the lines it left out. checkBetSchemeRows returns the first fault it
 * finds in a row list. schemeMultipleValue and schemeRowNumber turn field text into numbers or
 * nullopt, and the 第N局 label shape is required only when SchemeLabels::AsAdded is passed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "betting/BetScheme.h"

namespace {

// Converts four UTF-8 literals with fromUtf8 so cases read as plain Chinese; the fields are label,
// multiple, after-hit target and after-miss target.
BetSchemeRow row(const char* label, const char* multiple, const char* afterHit, const char* afterMiss) {
  return {fromUtf8(label), fromUtf8(multiple), fromUtf8(afterHit), fromUtf8(afterMiss)};
}

// Hits always return to row 1 and misses go from 1 to 2 to 3 and back to 1, so this scheme passes
// every check; kThreeRowsText is its exact stored form.
const std::vector<BetSchemeRow> kThreeRows = {row("第1局", "1", "1", "2"), row("第2局", "2", "1", "3"),
                                              row("第3局", "4", "1", "1")};
const Text kThreeRowsText = fromUtf8("第1局★1★1★2\r\n第2局★2★1★3\r\n第3局★4★1★1\r\n");

TEST(BetSchemeText, RowsBecomeGbkLinesEndedByCrLfAndReadBack) {
  const Text text = betSchemeText(kThreeRows);
  EXPECT_EQ(text, kThreeRowsText);
  // Text equality alone does not show which bytes are stored, so the raw GBK bytes at the start
  // are compared too.
  EXPECT_EQ(text.bytes().substr(0, 10), "\xB5\xDA" "1\xBE\xD6" "\xA1\xEF" "1\xA1\xEF");  // 第1局★1★
  const ParsedBetScheme parsed = parseBetSchemeText(text);
  EXPECT_EQ(parsed.rows, kThreeRows);
  EXPECT_EQ(parsed.badLines, 0);
}

struct ParseCase {
  const char* text;  // UTF-8
  std::vector<BetSchemeRow> rows;
  int badLines;
};

TEST(BetSchemeText, LinesOfAnyOtherShapeThanFourFieldsAreLeftOut) {
  // An empty line counts as a bad line, so the fourth case has three: the three-field line, the
  // five-field line and the blank one. In the last case the LF stays inside the fourth field,
  // which makes one line of seven fields and one bad line.
  const ParseCase cases[] = {
      {"", {}, 0},
      {"第1局★1★1★1", {row("第1局", "1", "1", "1")}, 0},  // the last CR LF missing
      {"第1局★1★1★2\r\nbad line\r\n第2局★2★1★1\r\n", {row("第1局", "1", "1", "2"), row("第2局", "2", "1", "1")}, 1},
      {"a★b★c\r\na★b★c★d★e\r\n\r\n", {}, 3},
      {"a★b★c★\r\n", {}, 1},  // a final "★" gives no empty fourth field
      {"a★b★c★d\ne★f★g★h\r\n", {}, 1},  // a bare LF does not end a line
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedBetScheme parsed = parseBetSchemeText(fromUtf8(c.text));
    EXPECT_EQ(parsed.rows, c.rows);
    EXPECT_EQ(parsed.badLines, c.badLines);
  }
}

TEST(BetSchemeNumbers, MultiplesArePositiveNumbersAndTargetsPlainRowNumbers) {
  EXPECT_EQ(schemeMultipleValue("2"), 2.0);
  EXPECT_EQ(schemeMultipleValue("2.5"), 2.5);
  // As toText prints a big product; the search reads a multiple only up to its exponent.
  EXPECT_EQ(schemeMultipleValue("4.611686014132E+018"), 4.611686014132);
  EXPECT_EQ(schemeMultipleValue("1e3"), 1.0);
  for (const Text& bad : {Text(""), Text("0"), Text("-1"), Text("+1"), Text(" 1"), Text("1 "), Text("abc"),
                          Text("1e400"), Text("inf"), Text("nan"), Text("0x10"), Text("1,5")}) {
    EXPECT_EQ(schemeMultipleValue(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(schemeRowNumber("1"), 1);
  EXPECT_EQ(schemeRowNumber("012"), 12);
  EXPECT_EQ(schemeRowNumber("2147483647"), 2147483647);
  // The bound is the int range: 2147483647 passes, while 2147483648 and longer values fail.
  // Leading zeros are allowed ("012" is 12), but a full-width digit is not.
  for (const Text& bad : {Text(""), Text("0"), Text("-1"), Text("1.0"), Text(" 1"), Text("2147483648"),
                          Text("99999999999999999999"), fromUtf8("１")}) {
    EXPECT_EQ(schemeRowNumber(bad), std::nullopt) << bad;
  }
}

struct CheckCase {
  const char* what;
  std::vector<BetSchemeRow> rows;
  BetSchemeFault fault;
};

TEST(BetSchemeCheck, FirstFaultOfTheRows) {
  // A miss target of 3 in a two-row scheme points past the end. In "last row leads on", row 2
  // leads only to itself, so play cannot come back to row 1. Empty or zero multiples give
  // BadMultiple, and a ★ or line break in a field gives BadText.
  const CheckCase cases[] = {
      {"the three-row example", kThreeRows, BetSchemeFault::None},
      {"(1,2) then (1,1)", {row("第1局", "1", "1", "2"), row("第2局", "2", "1", "1")}, BetSchemeFault::None},
      {"a miss leads to row 1", {row("第1局", "1", "2", "2"), row("第2局", "2", "2", "1")}, BetSchemeFault::None},
      {"labels are only labels", {row("第5局", "2.5", "1", "1")}, BetSchemeFault::None},
      {"no rows", {}, BetSchemeFault::NoRows},
      {"(1,3) then (1,1)", {row("第1局", "1", "1", "3"), row("第2局", "2", "1", "1")}, BetSchemeFault::TargetOutOfRange},
      {"a target 0", {row("第1局", "1", "0", "1")}, BetSchemeFault::TargetOutOfRange},
      {"a target not a number", {row("第1局", "1", "1", "x")}, BetSchemeFault::TargetOutOfRange},
      {"last row leads on", {row("第1局", "1", "1", "2"), row("第2局", "2", "2", "2")}, BetSchemeFault::NoWayBack},
      {"a multiple 0", {row("第1局", "0", "1", "1")}, BetSchemeFault::BadMultiple},
      {"a multiple empty", {row("第1局", "", "1", "1")}, BetSchemeFault::BadMultiple},
      {"a separator in a label", {row("第★局", "1", "1", "1")}, BetSchemeFault::BadText},
      {"a line break in a multiple", {row("第1局", "1\r\n", "1", "1")}, BetSchemeFault::BadText},
      {"a line feed in a label", {row("第\n1局", "1", "1", "1")}, BetSchemeFault::BadText},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(checkBetSchemeRows(c.rows), c.fault) << c.what;
  }
  // Built with an explicit length of 3 because a plain literal would end at the NUL; an embedded
  // zero byte is bad text.
  const BetSchemeRow zeroByte{Text::fromBytes(std::string("a\0b", 3)), "1", "1", "1"};
  EXPECT_EQ(checkBetSchemeRows({zeroByte}), BetSchemeFault::BadText);
}

// Saving asks of each label the shape 添加 writes, 第 + a row number + 局, whatever the row's
// place; a stored scheme is read with any label.
TEST(BetSchemeCheck, LabelsAsAddedWritesThem) {
  const struct {
    const char* label;
    BetSchemeFault fault;
  } cases[] = {
      {"第1局", BetSchemeFault::None},
      {"第12局", BetSchemeFault::None},
      {"第012局", BetSchemeFault::None},
      {"", BetSchemeFault::BadLabel},
      {"abc", BetSchemeFault::BadLabel},
      {"1", BetSchemeFault::BadLabel},
      {"第0局", BetSchemeFault::BadLabel},
      {"第-1局", BetSchemeFault::BadLabel},
      {"第局", BetSchemeFault::BadLabel},
      {"第１局", BetSchemeFault::BadLabel},
      {" 第1局", BetSchemeFault::BadLabel},
      {"第1局 ", BetSchemeFault::BadLabel},
      {"第1局局", BetSchemeFault::BadLabel},
      {"第2147483648局", BetSchemeFault::BadLabel},
  };
  for (const auto& c : cases) {
    // Row 1 stays valid, so only the second label decides the result, and in the default labels
    // mode the same rows pass whatever that label is. A label's number need not match its place:
    // 第12局 on row 2 passes.
    const std::vector<BetSchemeRow> rows = {row("第1局", "1", "1", "2"), row(c.label, "2", "1", "1")};
    EXPECT_EQ(checkBetSchemeRows(rows, SchemeLabels::AsAdded), c.fault) << c.label;
    EXPECT_EQ(checkBetSchemeRows(rows), BetSchemeFault::None) << c.label;
  }
  // The label is checked after the text and before the multiple, as 添加 checks its round first.
  EXPECT_EQ(checkBetSchemeRows({row("第★局", "1", "1", "1")}, SchemeLabels::AsAdded), BetSchemeFault::BadText);
  // Both the label and the multiple are bad here; getting BadLabel back shows the label is checked
  // first.
  EXPECT_EQ(checkBetSchemeRows({row("x", "0", "1", "1")}, SchemeLabels::AsAdded), BetSchemeFault::BadLabel);
}

}  // namespace
