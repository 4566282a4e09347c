/*
 * Counts each target number's hits from the usable conditions in a NumberSpace of the target's
 * digit count, then filters the numbers by the miss window.
 */
#include "splice/SpliceEngine.h"

#include "splice/NumberSpace.h"
#include "splice/SpreadToTarget.h"

SpliceResult spliceIntersect(const std::vector<SpliceCondition>& conditions, PositionChoice target,
                             int leastMisses, int mostMisses, bool reverse) {
  const int k = target.stars;
  if (k < 1 || k > 5) return {};
  NumberSpace space(k);
  int tolerated = 0;
  for (const SpliceCondition& c : conditions) {
    const int s = c.position.stars;
    std::optional<RelativePlaces> places;
    if (s != k) {
      places = relativePlaces(c.position, target);
      if (!places) continue;
    }
    // A fresh space per condition, so that a number listed twice still counts once for it.
    NumberSpace own(s);
    parseFixedWidthNumbers(own, c.numbers);
    if (c.kill) invertMembership(own);
    if (places) {
      spreadToTarget(own, space, *places);
    } else {
      addMembership(own, space);
    }
    if (c.tolerance) ++tolerated;
  }
  // Misses are tolerated less hits, so misses in [least, most] means hits in [tolerated - most,
  // tolerated - least]: three 容错 conditions with bounds 0 and 1 keep numbers with 2 or 3 hits.
  filterByHitWindow(space, tolerated - mostMisses, tolerated - leastMisses);
  if (reverse) invertMembership(space);
  SpliceResult result;
  result.numbers = renderNumberList(space);
  // Each number takes k digits and a blank: for k = 2, "12 34 " is 6 long, which gives 2 numbers.
  result.count = textLength(result.numbers) / (k + 1);
  return result;
}
