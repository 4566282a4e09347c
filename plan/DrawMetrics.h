#pragma once
// Metrics of a number text, shared by every plan window, the trend tables and the filters.
//
// Kind 1 reads every byte as one number (a non-digit reads 0). Kinds 2 and 3 read
// two-character numbers at byte positions 1, 4, 7, … with one separator between them.

#include <string_view>

#include "platform/Text.h"

// Largest minus smallest number; "0" when the kind finds no number.
Text drawSpan(const Text& numbers, int kind);
// Sum of the numbers, left-padded with "0" to two characters.
Text drawSum(const Text& numbers, int kind);
// The last character of drawSum.
Text drawSumTail(const Text& numbers, int kind);
// The last character of the decimal text of toInteger(input) + 5: (d + 5) mod 10 for a digit.
Text oppositeDigit(const Text& input);

// Kind-1 forms on raw bytes, for inner loops.
int digitValue(char c);  // '0'…'9' → 0…9, anything else 0
int drawSpanValue(std::string_view digits);
int drawSumValue(std::string_view digits);
