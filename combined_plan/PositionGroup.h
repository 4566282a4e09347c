#pragma once
// The position group: seven digits for each position, and one digit for the whole draw.
// Row r (0-4) of its grid stands for position 5 - r ("个" first), row 5 ("五星") for the
// whole draw.

#include "platform/List.h"
#include "platform/Text.h"

inline constexpr int kPositionGroupRows = 6;

// Element p (1-5): the plan of position p, seven digits ascending; element 6: one digit for
// the whole draw. Shorter while the history shows fewer than ten adjacent differences.
List<Text> positionGroupPlansFor(const List<Text>& history, const Text& latestNumbers);
// The element of those plans that row r shows.
int positionPlanOfRow(int row);
// A position row is hit when its position's character is in the plan; "五星" when any is.
bool isPositionRowHit(int row, const Text& plan, const Text& draw);
