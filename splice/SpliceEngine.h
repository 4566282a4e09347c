#pragma once
// The splice: for every number of the target position set, how many conditions contain it;
// the numbers whose misses lie in the miss window remain, or with 反集 every other number.

#include <vector>

#include "platform/Text.h"
#include "splice/PositionChoice.h"

// What one used slot holds, as the engine reads it.
struct SpliceCondition {
  Text numbers;             // the number box's text
  PositionChoice position;  // the slot's position set
  bool kill = false;        // 杀: the numbers it does not contain count
  bool tolerance = true;    // 容错: the condition counts towards the misses
};

struct SpliceResult {
  Text numbers;  // each number as the target's digit count and one blank; "" when none
  int count = 0;
};

// A condition with as many positions as the target counts whatever its positions; one with
// fewer counts when all of them lie in the target; any other is left out. Each counted
// condition gives a number at most one hit, however often it lists it. The misses of a
// number are the counted conditions with 容错 less its hits. No target (stars outside 1-5)
// gives an empty result.
SpliceResult spliceIntersect(const std::vector<SpliceCondition>& conditions, PositionChoice target,
                             int leastMisses, int mostMisses, bool reverse);
