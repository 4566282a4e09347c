#include "combined_plan/PositionGroup.h"

#include "combined_plan/DrawnDigit.h"
#include "plan/DigitOrder.h"

List<Text> positionGroupPlansFor(const List<Text>& history, const Text& latestNumbers) {
  List<Text> plans;
  for (int p = 1; p <= 5; ++p) plans.append(digitOrderFromSpans(history, latestNumbers, 7, p));
  plans.append(digitOrderFromSpans(history, latestNumbers, 5, 5, 1, true));
  return plans;
}

int positionPlanOfRow(int row) { return row < 5 ? 5 - row : 6; }

bool isPositionRowHit(int row, const Text& plan, const Text& draw) {
  if (row < 5) {
    const int digit = drawnDigit(draw, 5 - row);
    return digit >= 0 && planHoldsDigit(plan, digit);
  }
  if (!drawnDigitsValid(draw, 1, 5)) return false;
  for (int p = 5; p >= 1; --p) {
    if (planHoldsDigit(plan, drawnDigit(draw, p))) return true;
  }
  return false;
}
