#pragma once
// A slot's numbers as text: the runs of digits between runs of anything else (blanks, CR LF,
// TAB, commas), so a list keeps its numbers whatever separates them. A run of another
// length than the slot's digit count is not one of its numbers.

#include <string_view>

#include "platform/Text.h"

// Calls visit(value) for every run of exactly digits digits (1-5), in text order.
template <typename Visit>
void forEachNumber(std::string_view text, int digits, Visit&& visit) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    int value = 0;
    int length = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++length) {
      if (length < digits) value = value * 10 + (text[i] - '0');
    }
    if (length == digits) visit(value);
  }
}

// The numbers of digits digits in text; 0 for a digit count outside 1-5.
int countNumbers(const Text& text, int digits);
// The length of the first run of digits; 0 when there is none.
int firstNumberLength(const Text& text);
// Whether the text holds a separator at all: any character that is not a digit.
bool hasSeparator(const Text& text);
// Whether number (its digits alone) is one of the list's numbers.
bool listsNumber(const Text& list, const Text& number);
