#pragma once
// The odd/even and big/small group: for each position the class of a digit worked out from
// the digit order, and two digits for the whole draw. Row r (0-4) stands for position 5 - r,
// row 5 ("五星") for the whole draw, its two digits across the merged columns 2 and 3.

#include <array>

#include "plan/DigitOrder.h"
#include "platform/List.h"
#include "platform/Text.h"

inline constexpr int kOddEvenGroupRows = 6;

// "单" for the characters 1, 3, 5, 7, 9, else "双"; "大" for 5-9, else "小": a character
// that is no digit is "双" and "小".
const Text& oddEvenClass(char c);
const Text& bigSmallClass(char c);

// Position p's plan: its two classes, each followed by "," ("单,小,").
Text oddEvenPositionPlan(const SpanOrder& order, const Text& latestNumbers, int position);
// Two digits keyed on the latest draw's span.
Text oddEvenFiveStarPlan(const SpanOrder& order, const Text& latestNumbers);
// Element p (1-5) position p's plan, element 6 the five-star plan.
List<Text> oddEvenGroupPlansFor(const List<Text>& history, const Text& latestNumbers);
// The element of those plans that row r shows.
int oddEvenPlanOfRow(int row);
// The cells from column 2 on that a plan fills in row r: both classes, or the five-star digits.
List<Text> oddEvenPlanCells(int row, const Text& plan);

// A position row is hit when either class in columns 2 and 3 is its character's; "五星" when
// any character of the draw is in column 2.
bool isOddEvenRowHit(int row, const Text& column2, const Text& column3, const Text& draw);
