#pragma once
// The search the tests, the look of the window and the benchmark run alike: straight
// multiples 1, 2, 4 with five codes a position, a cycle of 3, a bet costing 2 against a prize
// of 1950, keeping the seeds whose profit is at least the target.

#include "betting/SchemeSearch.h"

inline SearchCondition straightSearch(int periods, int a, int b, double profitTarget) {
  SearchCondition c;
  c.periods = periods;
  c.codeCount = 5;
  c.cycle = 3;
  c.comparison = ProfitComparison::AtLeast;
  c.profitTarget = profitTarget;
  c.straightOn = true;
  c.straightMultiples = "1,2,4";
  c.unitCost = 2;
  c.unitPrize = 1950;
  c.a = a;
  c.b = b;
  c.scoringKind = "d";
  return c;
}
