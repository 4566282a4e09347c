/*
 * Checks the two draw-file parsers and the separator choice against tables of cases, each case
 * named by its description. parseHistoryFile splits a text into lines and each line into a period
 * and numbers at the separator, giving two parallel lists. parseLatestDrawFile treats the whole
 * text as a single draw. drawSeparator picks the separator from the lottery number alone.
 */
#include "draw/DrawFiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw/DrawSeparator.h"

namespace {

// One history-file case: the input text and separator, plus the periods and numbers expected at
// matching positions.
struct HistoryCase {
  const char* what;
  Text text;
  Text separator;
  std::vector<Text> periods;
  std::vector<Text> numbers;
};

// Wraps raw bytes as Text with no conversion, so a case can hold a byte sequence, such as a lead
// byte followed by ASCII, that a source literal would not give.
Text gbk(std::string_view bytes) { return Text::fromBytes(bytes); }

TEST(HistoryFile, SplitsLinesAndFields) {
  // Lottery 3's separator, built with the same _gbk literal as the file texts so the bytes match.
  const Text kestrun = "Kestrun软件"_gbk;
  const std::vector<HistoryCase> cases = {
      {"final CR LF adds no draw", "p1Tavrino01234\r\np2Tavrino56789\r\n", "Tavrino", {"p1", "p2"}, {"01234", "56789"}},
      {"one line", "p1Tavrino01234", "Tavrino", {"p1"}, {"01234"}},
      {"second separator ends the numbers", "p1Tavrino01234Tavrinoxyz", "Tavrino", {"p1"}, {"01234"}},
      {"nothing trimmed", " p1 Tavrino 12\r", "Tavrino", {" p1 "}, {" 12\r"}},
      {"numbers of any length", "p1Tavrino12", "Tavrino", {"p1"}, {"12"}},
      {"empty line skipped", "p1Tavrino1\r\n\r\np2Tavrino2", "Tavrino", {"p1", "p2"}, {"1", "2"}},
      {"line without separator skipped", "<html>\r\np1Tavrino1", "Tavrino", {"p1"}, {"1"}},
      {"separator with nothing after it is no draw", "p1Tavrino", "Tavrino", {}, {}},
      {"lottery 3 splits at its own separator", "p1"_gbk + kestrun + "01234", kestrun, {"p1"}, {"01234"}},
      {"lottery 3 file with the other separator", "p1Tavrino01234", kestrun, {}, {}},
      {"empty text", "", "Tavrino", {}, {}},
      // 0x81 0x54 is one double-byte character whose trail byte is 'T'.
      {"no match inside a double-byte character", gbk("p\x81Tavrino\r\n") + "p2Tavrino9", "Tavrino", {"p2"}, {"9"}},
  };
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows show that a line needs both a separator and something after it to count. Nothing is
    // trimmed, and only the piece between the first and second separator becomes the numbers.
    const DrawLines lines = parseHistoryFile(c.text, c.separator);
    EXPECT_EQ(lines.periods.items(), c.periods);
    EXPECT_EQ(lines.numbers.items(), c.numbers);
  }
}

TEST(LatestDrawFile, WholeTextSplitsBySeparator) {
  struct Case {
    const char* what;
    Text text;
    bool isDraw;
    Text period, numbers;
  };
  const std::vector<Case> cases = {
      {"plain", "p9Tavrino01234", true, "p9", "01234"},
      {"a final CR LF belongs to the numbers", "p9Tavrino01234\r\n", true, "p9", "01234\r\n"},
      {"third piece dropped", "p9Tavrino01234Tavrinop8", true, "p9", "01234"},
      {"empty period is still a draw", "Tavrino01234", true, "", "01234"},
      {"no separator", "p9 01234", false, "", ""},
      {"nothing after the separator", "p9Tavrino", false, "", ""},
      {"empty body", "", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Draw> draw = parseLatestDrawFile(c.text, "Tavrino");
    // A mismatch here ends the whole test, not just this case.
    ASSERT_EQ(draw.has_value(), c.isDraw);
    if (draw) {
      EXPECT_EQ(draw->period, c.period);
      EXPECT_EQ(draw->numbers, c.numbers);
    }
  }
}

TEST(DrawSeparator, GoesByLotteryNumberAlone) {
  EXPECT_EQ(drawSeparator(3), "Kestrun软件"_gbk);
  // Only lottery 3 gets its own separator; every other number tried, including 0 and values past
  // 3, gets the shared one.
  for (int lottery : {0, 1, 2, 4, 30}) EXPECT_EQ(drawSeparator(lottery), Text("Tavrino")) << lottery;
}

}  // namespace
