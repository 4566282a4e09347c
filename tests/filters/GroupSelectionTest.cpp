#include "filters/GroupSelection.h"

#include <gtest/gtest.h>

namespace {

Text bytes(const char* s) { return Text::fromBytes(std::string(s)); }

TEST(GroupSelection, SortsDigitsAndDropsRepeatedGroups) {
  struct Case {
    int digits;
    const char* result;
    const char* groups;
    int count;
  } cases[] = {
      {4, "4312 1234 2143 5678 ", "1234 5678 ", 2},
      {4, "0921 ", "0129 ", 1},
      {4, "4312\r\n1234\t\t5678\n", "1234 5678 ", 2},  // any whitespace, no empty item
      {4, "  4312  ", "1234 ", 1},
      {4, "12a4 ", "0124 ", 1},  // a character that is not a digit counts as 0
      {3, "12 ", "012 ", 1},     // a missing digit too
      {3, "321 213 999 ", "123 999 ", 2},
      {2, "21 12 33 ", "12 33 ", 2},
      {2, "90 09 ", "09 ", 1},
      {4, "", "", 0},
      {4, " \r\n", "", 0},
  };
  for (const Case& c : cases) {
    const GroupSelection g = groupSelection(bytes(c.result), c.digits);
    EXPECT_EQ(g.numbers, bytes(c.groups)) << c.result;
    EXPECT_EQ(g.count, c.count) << c.result;
  }
}

TEST(GroupSelection, ASecondConversionChangesNothing) {
  const GroupSelection once = groupSelection("4312 1234 2143 5678 0921 ", 4);
  const GroupSelection twice = groupSelection(once.numbers, 4);
  EXPECT_EQ(twice.numbers, once.numbers);
  EXPECT_EQ(twice.count, once.count);
}

TEST(PrizeState, AQueryOfTheWindowsDigitsMatchesAWholeNumber) {
  struct Case {
    int digits;
    const char* query;
    const char* result;
    PrizeState state;
  } cases[] = {
      {4, "4567", "0123 4567 ", PrizeState::Found},
      {4, "0123", "0123 4567 ", PrizeState::Found},
      {4, "4568", "0123 4567 ", PrizeState::NotFound},
      {4, "3456", "0123 4567 ", PrizeState::NotFound},  // not across two numbers
      {4, "23 4", "0123 4567 ", PrizeState::Idle},      // a blank is no digit
      {4, "456", "0123 4567 ", PrizeState::Idle},
      {4, "45678", "0123 4567 ", PrizeState::Idle},
      {4, "", "0123 4567 ", PrizeState::Idle},
      {4, "4567", "0123\r\n4567", PrizeState::Found},
      {4, "4567", "", PrizeState::NotFound},
      {3, "123", "0123 4567 ", PrizeState::NotFound},  // a three-digit query is no part of a four-digit number
      {3, "123", "123 456 ", PrizeState::Found},
      {3, "1234", "123 456 ", PrizeState::Idle},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prizeState(bytes(c.query), bytes(c.result), c.digits), c.state) << c.query << " in " << c.result;
  }
}

}  // namespace
