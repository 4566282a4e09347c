/*
 * Tests readNumberBox, which splits a text at runs of whitespace and reads each piece as a number
 * up to a caller-given largest value. It returns a state and a vector of flags indexed by number.
 * Any bad piece refuses the whole box, and a box of only whitespace is Empty.
 */
#include "filters/NumberBox.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Collects the indexes whose flag is set, so expected numbers can be written as a set.
std::set<int> listedOf(const NumberList& list) {
  std::set<int> out;
  for (std::size_t n = 0; n < list.listed.size(); ++n) {
    if (list.listed[n]) out.insert(static_cast<int>(n));
  }
  return out;
}

// Leading zeros read normally, so "0042" gives 42, and repeats collapse into one flag. A digit
// string too long for any integer is refused rather than wrapped.
TEST(NumberBox, PiecesApartAtAnyRunOfWhitespace) {
  using State = NumberList::State;
  struct Case {
    const char* text;
    State state;
    std::set<int> numbers;
  } cases[] = {
      {"1234 5678", State::Numbers, {1234, 5678}},
      {"1234  5678 ", State::Numbers, {1234, 5678}},  // no empty piece reads as 0000
      {"1234\r\n5678\r\n", State::Numbers, {1234, 5678}},
      {"\t0042\n1234 1234\r", State::Numbers, {42, 1234}},
      {"0000", State::Numbers, {0}},
      {"", State::Empty, {}},
      {" \r\n\t ", State::Empty, {}},
      {"1234 10000", State::Refused, {}},
      {"-1", State::Refused, {}},
      {"12a4", State::Refused, {}},
      {"1234,5678", State::Refused, {}},
      {"99999999999999999999", State::Refused, {}},
  };
  for (const Case& c : cases) {
    const NumberList list = readNumberBox(Text::fromBytes(std::string(c.text)), 9999);
    EXPECT_EQ(list.state, c.state) << c.text;
    EXPECT_EQ(listedOf(list), c.numbers) << c.text;
  }
}

// The largest value is inclusive: 99 passes with a limit of 99, while 100 is refused.
TEST(NumberBox, TheLargestNumberIsTheCallers) {
  EXPECT_EQ(readNumberBox("99", 99).state, NumberList::State::Numbers);
  EXPECT_EQ(readNumberBox("100", 99).state, NumberList::State::Refused);
}

TEST(NumberBox, AChineseTextIsNotANumber) {
  EXPECT_EQ(readNumberBox("1234 号码"_gbk, 9999).state, NumberList::State::Refused);
}

}  // namespace
