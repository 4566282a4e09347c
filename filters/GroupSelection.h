#pragma once
// What the filter windows' result tools compute from a result list: its group numbers and
// whether a queried number is in it. The digit count is the window's: 2, 3 or 4.

#include "platform/Text.h"

struct GroupSelection {
  Text numbers;  // each followed by one blank, in the order of first occurrence
  int count = 0;
};

// Items are the pieces between runs of whitespace; an item's group number is its first
// `digits` characters read as digits (missing or not a digit: 0) in ascending order, except
// with two digits: there an item whose first digit is below its second stays as it is, and
// any other becomes its second character then its first ("21" gives "12", "7" stays "7").
GroupSelection groupSelection(const Text& result, int digits);

enum class PrizeState { Idle, Found, NotFound };

// Idle unless the query is exactly `digits` ASCII digits; then whether it is one whole item
// of the result.
PrizeState prizeState(const Text& query, const Text& result, int digits);
