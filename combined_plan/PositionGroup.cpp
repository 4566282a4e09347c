/*
 * Makes the position group's six plans from digit orders. A row is scored by finding its
 * position's drawn character in the plan, or any drawn character for 五星.
 */
#include "combined_plan/PositionGroup.h"

#include "combined_plan/DrawnCharacter.h"
#include "plan/DigitOrder.h"

List<Text> positionGroupPlansFor(const List<Text>& history, const Text& latestNumbers) {
  List<Text> plans;
  for (int p = 1; p <= 5; ++p) plans.append(digitOrderFromSpans(history, latestNumbers, 7, p));
  plans.append(digitOrderFromSpans(history, latestNumbers, 5, 5, 1, true));
  return plans;
}

// Row 0 (个) takes element 5, row 4 (万) element 1, and row 5 element 6.
int positionPlanOfRow(int row) { return row < 5 ? 5 - row : 6; }

bool isPositionRowHit(int row, const Text& plan, const Text& draw) {
  return row < 5 ? planHoldsDrawn(plan, drawnCharacter(draw, 5 - row)) : planHoldsAnyDrawn(plan, draw);
}
