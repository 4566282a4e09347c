#pragma once
// A character of a new draw as the plan groups score it. Draw texts are taken as the draw
// file gives them, so a position may hold something other than a digit, or be missing.

#include "platform/Text.h"

// The byte at position 1-5 of a draw text, as it stands; "" where the text is shorter.
Text drawnCharacter(const Text& draw, int position);
// Whether the plan holds the drawn character. A position the draw lacks matches no plan,
// though the empty text would be found in any.
bool planHoldsDrawn(const Text& plan, const Text& drawn);
// Whether any character of the draw, 个 first, is in the plan.
bool planHoldsAnyDrawn(const Text& plan, const Text& draw);
