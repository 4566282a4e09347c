#pragma once
// Laying a condition with fewer positions than the target over the target: every target
// number whose digits at the condition's places form one of the condition's numbers gains 1.

#include "splice/NumberSpace.h"
#include "splice/PositionChoice.h"

// places: the condition's relative places within the target (PositionChoice.h); the
// condition space has places.count digits, the target space more. Only membership in the
// condition counts, not how often a number was counted there.
void spreadToTarget(const NumberSpace& condition, NumberSpace& target, const RelativePlaces& places);
