#pragma once
// The nine-digit group: for 前三, 中三 and 后三 every digit but one, the one left out found
// from the span of the latest draw's three digits there. A row is hit when all three digits
// drawn at its positions are in its plan.

#include "platform/List.h"
#include "platform/Text.h"

inline constexpr int kNineDigitGroupRows = 3;

// Element r + 1: row r's plan, distinct digits ascending (nine once the history shows all ten
// adjacent differences; fewer, or none, before).
List<Text> nineDigitGroupPlansFor(const List<Text>& history, const Text& latestNumbers);
bool isNineDigitRowHit(int row, const Text& plan, const Text& draw);
