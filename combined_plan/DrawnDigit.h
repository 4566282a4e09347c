#pragma once
// A digit of a new draw as the plan groups score it.

#include "platform/Text.h"

// The digit at position 1-5 of a draw text, 0-9; -1 when the text has no such position or
// something else stands there. Such a position matches no plan, so a row that scores it is
// not hit by that draw.
int drawnDigit(const Text& draw, int position);
// Whether every position from first to last holds a digit.
bool drawnDigitsValid(const Text& draw, int first, int last);
// Whether a plan text holds the digit 0-9.
bool planHoldsDigit(const Text& plan, int digit);
