#include "filters/GroupSelection.h"

#include <gtest/gtest.h>

#include <utility>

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

// Two digits: an item stays as it is when its first digit is below its second, else it becomes
// its second character then its first.
TEST(GroupSelection, TwoDigitsKeepASmallerFirstDigitElseSwapTheFirstTwoCharacters) {
  struct Case {
    const char* result;
    const char* groups;
    int count;
  } cases[] = {
      {"7 12 122 560 33 21", "7 12 122 560 33 ", 5},
      {"7 ", "7 ", 1},                   // no second character: 7 is not below 0
      {"70 07 7 ", "07 7 ", 2},          // 70 gives 07; 7 is a number of its own
      {"122 211 ", "122 12 ", 2},        // kept whole, or cut to the swapped pair
      {"89 98 980 ", "89 ", 1},
      {"1a a1 ", "a1 ", 1},              // a character that is not a digit counts as 0
      {"5\r\n50\t05", "5 05 ", 2},      // any whitespace
      {"33 3 ", "33 3 ", 2},
  };
  for (const Case& c : cases) {
    const GroupSelection g = groupSelection(bytes(c.result), 2);
    EXPECT_EQ(g.numbers, bytes(c.groups)) << c.result;
    EXPECT_EQ(g.count, c.count) << c.result;
  }
}

TEST(GroupSelection, ASecondConversionChangesNothing) {
  for (const auto& [digits, result] : {std::pair{4, "4312 1234 2143 5678 0921 "}, std::pair{2, "7 12 122 560 33 21 90"}}) {
    const GroupSelection once = groupSelection(bytes(result), digits);
    const GroupSelection twice = groupSelection(once.numbers, digits);
    EXPECT_EQ(twice.numbers, once.numbers) << result;
    EXPECT_EQ(twice.count, once.count) << result;
  }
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
