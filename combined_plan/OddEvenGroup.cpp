/*
 * Makes and scores the odd/even and big/small group. A position's plan classes one tail digit: the
 * span-order cut keyed on position 1, read as a number, plus that position's own key, mod 10. The
 * five-star plan is the two-character cut keyed on the latest draw's span. oddEvenPlanOfRow and
 * oddEvenPlanCells map grid rows to these plans, and isOddEvenRowHit reads the classes back from
 * the row's cells.
 */
#include "combined_plan/OddEvenGroup.h"

#include <string_view>

#include "combined_plan/DrawnCharacter.h"
#include "plan/DrawMetrics.h"

namespace {

bool isOneOf(char c, std::string_view characters) { return characters.find(c) != std::string_view::npos; }

}  // namespace

const Text& oddEvenClass(char c) { return isOneOf(c, "13579") ? "单"_gbk : "双"_gbk; }

const Text& bigSmallClass(char c) { return isOneOf(c, "56789") ? "大"_gbk : "小"_gbk; }

Text oddEvenPositionPlan(const SpanOrder& order, const Text& latestNumbers, int position) {
  // Every count is keyed on position 1; only the count follows the position.
  const Text cut = cutSpanOrder(order, digitOrderKey(latestNumbers, 1), position);
  // If the cut reads 37 and the position's key is 8, (37 + 8) % 10 = 5, giving "单,大,".
  const char tail = static_cast<char>('0' + (toInteger(cut) + digitOrderKey(latestNumbers, position)) % 10);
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

// Rows 0-4 take elements 5 down to 1; row 5 takes element 6.
int oddEvenPlanOfRow(int row) { return row < 5 ? 5 - row : 6; }

List<Text> oddEvenPlanCells(int row, const Text& plan) {
  if (row == 5) return {plan};
  const List<Text> pieces = splitText(plan, ",");
  // "单,小," yields the cells "单" and "小" from pieces 1 and 2; a piece the split lacks becomes an
  // empty cell.
  return {pieces.count() >= 1 ? pieces[1] : Text(), pieces.count() >= 2 ? pieces[2] : Text()};
}

bool isOddEvenRowHit(int row, const Text& column2, const Text& column3, const Text& draw) {
  if (row == 5) return planHoldsAnyDrawn(column2, draw);
  const Text drawn = drawnCharacter(draw, 5 - row);
  if (drawn.empty()) return false;  // a position the draw lacks has no class
  const char c = drawn.bytes()[0];
  return column2 == oddEvenClass(c) || column3 == bigSmallClass(c);
}
