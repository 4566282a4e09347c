/*
 * Reads one draw character by position and matches it in a plan by substring search.
 */
#include "combined_plan/DrawnCharacter.h"

Text drawnCharacter(const Text& draw, int position) { return midText(draw, position, 1); }

bool planHoldsDrawn(const Text& plan, const Text& drawn) { return !drawn.empty() && findText(plan, drawn) != -1; }

bool planHoldsAnyDrawn(const Text& plan, const Text& draw) {
  // 个 (position 5) is tried first, then down to 万.
  for (int p = 5; p >= 1; --p) {
    if (planHoldsDrawn(plan, drawnCharacter(draw, p))) return true;
  }
  return false;
}
