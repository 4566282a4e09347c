/*
 * Checks the draw metric and digit order helpers against fixed tables. The metrics are the span,
 * sum and sum tail of a draw for kinds 1 to 3, plus the opposite of a digit. The digit orders are
 * built from a newest-first history of five-digit draws.
 */
#include "plan/DrawMetrics.h"

#include <gtest/gtest.h>

#include "plan/DigitOrder.h"

namespace {

// One row holds the draw text, its kind and the three texts expected back. Kind 1 reads each
// character as a digit; kinds 2 and 3 read space-separated two-digit numbers.
struct MetricCase {
  Text numbers;
  int kind;
  Text span;
  Text sum;
  Text tail;
};

TEST(DrawMetrics, SpanSumTail) {
  const MetricCase cases[] = {
      {"38", 1, "5", "11", "1"},
      {"5", 1, "0", "05", "5"},
      {"01234", 1, "4", "10", "0"},
      {"00100", 1, "1", "01", "1"},
      {"99999", 1, "0", "45", "5"},
      {"", 1, "0", "00", "0"},
      {"01 05 09", 2, "8", "15", "5"},
      {"01 05 09", 3, "8", "15", "5"},
      {"01 05 09 ", 2, "8", "15", "5"},
      {"50 60", 2, "10", "110", "0"},  // a sum of 100 or more is not padded
      {"12", 4, "0", "00", "0"},       // an unknown kind finds no number
      {"3x", 1, "3", "03", "3"},       // a non-digit reads 0
  };
  // Worked row: 38 with kind 1 has span 8 - 3 = 5, sum 11 and tail 1. A sum under 10 is padded to
  // two digits, so 5 gives 05.
  for (const auto& c : cases) {
    EXPECT_EQ(drawSpan(c.numbers, c.kind), c.span) << c.numbers << " kind " << c.kind;
    EXPECT_EQ(drawSum(c.numbers, c.kind), c.sum) << c.numbers << " kind " << c.kind;
    EXPECT_EQ(drawSumTail(c.numbers, c.kind), c.tail) << c.numbers << " kind " << c.kind;
  }
}

TEST(DrawMetrics, OppositeDigit) {
  struct Case {
    Text input;
    Text output;
  };
  // Each expected digit is the input's last digit plus five, modulo ten: 3 gives 8, 123 gives 8
  // and 2147483647 gives 2. An empty or non-digit input reads as 0 and gives 5.
  const Case cases[] = {{"3", "8"},   {"7", "2"}, {"0", "5"}, {"9", "4"},
                        {"123", "8"}, {"", "5"},  {"x", "5"}, {"2147483647", "2"}};
  for (const auto& c : cases) EXPECT_EQ(oppositeDigit(c.input), c.output) << c.input;
}

List<Text> historyOf(std::initializer_list<Text> draws) { return List<Text>(draws); }

struct OrderCase {
  int count;
  int position;
  int spanCount;
  bool useSpan;
  Text digits;
};

// Newest first, 09182 gives the differences 9 8 7 6, 05050 adds 5, the older ones 4 3 2 1 0.
TEST(DigitOrder, FullHistory) {
  List<Text> history = historyOf({"00000", "01010", "02020", "03030", "04040", "05050", "09182"});
  EXPECT_EQ(spanOrderOf(history).view(), "9876543210");
  // Every result lists its digits in ascending order, and a count of 10 returns all ten digits at
  // each position.
  const OrderCase cases[] = {
      {7, 2, 0, false, "0456789"},  {8, 3, 0, false, "12345678"}, {5, 5, 2, true, "09"},
      {10, 1, 0, false, "0123456789"}, {10, 2, 0, false, "0123456789"}, {10, 3, 0, false, "0123456789"},
      {10, 4, 0, false, "0123456789"}, {10, 5, 0, false, "0123456789"}, {7, 1, 0, false, "3456789"},
      {7, 4, 0, false, "0156789"},  {7, 5, 0, false, "1234567"},  {3, 9, 0, false, "789"},  // position outside: key 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(digitOrderFromSpans(history, history.last(), c.count, c.position, c.spanCount, c.useSpan), c.digits)
        << c.count << " " << c.position << " " << c.spanCount << " " << c.useSpan;
  }
}

TEST(DigitOrder, ShortHistory) {
  // Two draws leave only five digits in the span order, so a count larger than that returns fewer
  // digits, down to a single digit for count 7 at position 1.
  List<Text> history = historyOf({"12345", "90817"});
  EXPECT_EQ(spanOrderOf(history).view(), "98761");
  const OrderCase cases[] = {
      {10, 2, 0, false, "16789"},
      {7, 1, 0, false, "1"},
      {8, 3, 0, false, "16"},
      {2, 4, 0, false, "78"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(digitOrderFromSpans(history, history.last(), c.count, c.position, c.spanCount, c.useSpan), c.digits)
        << c.count << " " << c.position;
  }
}

TEST(DigitOrder, EmptyAndMalformedHistory) {
  EXPECT_EQ(digitOrderFromSpans(List<Text>(), "", 10, 1), Text(""));
  EXPECT_EQ(digitOrderFromSpans(List<Text>(), "", 10, 1, 10, true), Text(""));
  // Pairs missing a digit add no difference.
  List<Text> history = historyOf({"12345", "7", ""});
  EXPECT_EQ(spanOrderOf(history).view(), "1");
}

}  // namespace
