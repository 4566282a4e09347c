#include "combined_plan/OddEvenGroup.h"

#include "combined_plan/DrawnDigit.h"
#include "plan/DrawMetrics.h"

const Text& oddEvenClass(int digit) { return digit % 2 == 1 ? "单"_gbk : "双"_gbk; }

const Text& bigSmallClass(int digit) { return digit >= 5 ? "大"_gbk : "小"_gbk; }

Text oddEvenPositionPlan(const SpanOrder& order, const Text& latestNumbers, int position) {
  // Every count is keyed on position 1; only the count follows the position.
  const Text cut = cutSpanOrder(order, digitOrderKey(latestNumbers, 1), position);
  const int tail = (toInteger(cut) + digitOrderKey(latestNumbers, position)) % 10;
  return oddEvenClass(tail) + "," + bigSmallClass(tail) + ",";
}

Text oddEvenFiveStarPlan(const SpanOrder& order, const Text& latestNumbers) {
  return cutSpanOrder(order, drawSpanValue(latestNumbers.bytes()), 2);
}

List<Text> oddEvenGroupPlansFor(const List<Text>& history, const Text& latestNumbers) {
  const SpanOrder order = spanOrderOf(history);
  List<Text> plans;
  for (int p = 1; p <= 5; ++p) plans.append(oddEvenPositionPlan(order, latestNumbers, p));
  plans.append(oddEvenFiveStarPlan(order, latestNumbers));
  return plans;
}

int oddEvenPlanOfRow(int row) { return row < 5 ? 5 - row : 6; }

List<Text> oddEvenPlanCells(int row, const Text& plan) {
  if (row == 5) return {plan};
  const List<Text> pieces = splitText(plan, ",");
  return {pieces.count() >= 1 ? pieces[1] : Text(), pieces.count() >= 2 ? pieces[2] : Text()};
}

bool isOddEvenRowHit(int row, const Text& column2, const Text& column3, const Text& draw) {
  if (row < 5) {
    const int digit = drawnDigit(draw, 5 - row);
    return digit >= 0 && (column2 == oddEvenClass(digit) || column3 == bigSmallClass(digit));
  }
  if (!drawnDigitsValid(draw, 1, 5)) return false;
  for (int p = 5; p >= 1; --p) {
    if (planHoldsDigit(column2, drawnDigit(draw, p))) return true;
  }
  return false;
}
