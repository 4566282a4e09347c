/*
 * Makes and scores the nine-digit group's three plans. For row r it joins the digit orders of
 * positions r + 1 to r + 3. It then skips as many characters as the span of the latest draw's
 * digits there, keeps the first nine distinct digits it finds, and writes them ascending. A row is
 * scored by its own three positions.
 */
#include "combined_plan/NineDigitGroup.h"

#include <array>

#include "combined_plan/DrawnCharacter.h"
#include "plan/DigitOrder.h"
#include "plan/DrawMetrics.h"

List<Text> nineDigitGroupPlansFor(const List<Text>& history, const Text& latestNumbers) {
  std::array<Text, 5> orders;
  for (int p = 1; p <= 5; ++p) orders[static_cast<std::size_t>(p - 1)] = digitOrderFromSpans(history, latestNumbers, 10, p);
  List<Text> plans;
  for (int first = 1; first <= kNineDigitGroupRows; ++first) {
    // first runs from 1 to 3, so first + 1 reaches at most index 4 of orders, which is position 5.
    const Text joined = orders[static_cast<std::size_t>(first - 1)] + orders[static_cast<std::size_t>(first)] +
                        orders[static_cast<std::size_t>(first + 1)];
    const int span = drawSpanValue(midText(latestNumbers, first, 3).bytes());
    bool taken[10] = {};
    int collected = 0;
    // With span 4, reading starts at index 4 (the fifth character); if the rest of joined has
    // fewer than nine distinct digits, the plan stays short.
    for (std::size_t i = static_cast<std::size_t>(span); i < joined.size() && collected < 9; ++i) {
      const int digit = digitValue(static_cast<char>(joined.byteAt(i)));
      if (!taken[digit]) {
        taken[digit] = true;
        ++collected;
      }
    }
    TextBuilder plan;
    for (int digit = 0; digit <= 9; ++digit) {
      if (taken[digit]) plan.append(static_cast<char>('0' + digit));
    }
    plans.append(plan.take());
  }
  return plans;
}

bool isNineDigitRowHit(int row, const Text& plan, const Text& draw) {
  const int first = row + 1;
  for (int p = first; p <= first + 2; ++p) {
    if (!planHoldsDrawn(plan, drawnCharacter(draw, p))) return false;
  }
  return true;
}
