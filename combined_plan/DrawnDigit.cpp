/*
 * Turns draw positions into digit values and tests plans for a digit; -1 stands for any position
 * that is missing or holds a non-digit.
 */
#include "combined_plan/DrawnDigit.h"

int drawnDigit(const Text& draw, int position) {
  if (position < 1 || position > static_cast<int>(draw.size())) return -1;
  const char c = draw.bytes()[static_cast<std::size_t>(position - 1)];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool drawnDigitsValid(const Text& draw, int first, int last) {
  for (int p = first; p <= last; ++p) {
    if (drawnDigit(draw, p) < 0) return false;
  }
  return true;
}

bool planHoldsDigit(const Text& plan, int digit) {
  // digit must be 0-9; it becomes one character searched for as a substring.
  const char c = static_cast<char>('0' + digit);
  return findText(plan, Text::fromBytes(&c, 1)) != -1;
}
