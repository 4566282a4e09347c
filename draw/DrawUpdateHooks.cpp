/*
 * Holds the table of per-draw update routines, built once from the views' own functions.
 */
#include "draw/DrawUpdateHooks.h"

#include "combined_plan/CombinedPlanWindow.h"
#include "direct_plan/DirectPlanWindow.h"
#include "plan/PlanTabScoring.h"
#include "trend/TrendTableUpdater.h"

// Each view wires its routine here.
DrawUpdateHooks programDrawUpdates() {
  return DrawUpdateHooks{
      .updatePlanTabs = updatePlanTabs,
      .updateDirectPlan = updateDirectPlan,
      .updateCombinedPlans = updateCombinedPlans,
      .appendFrontTrendDraw = appendFrontTrendDraw,
      .appendMiddleTrendDraw = appendMiddleTrendDraw,
      .appendBackTrendDraw = appendBackTrendDraw,
  };
}

DrawUpdateHooks& drawUpdateHooks() {
  // Made on first use and returned by reference, so a test can replace members before draws
  // arrive.
  static DrawUpdateHooks hooks = programDrawUpdates();
  return hooks;
}
