#include "draw/DrawUpdateHooks.h"

#include "combined_plan/CombinedPlanWindow.h"
#include "direct_plan/DirectPlanWindow.h"
#include "plan/PlanTabScoring.h"

// Each view wires its routine here when it exists; until then its update does nothing.
namespace {
void noUpdateYet() {}
}  // namespace

DrawUpdateHooks programDrawUpdates() {
  return DrawUpdateHooks{
      .updatePlanTabs = updatePlanTabs,
      .updateDirectPlan = updateDirectPlan,
      .updateCombinedPlans = updateCombinedPlans,
      .appendFrontTrendDraw = noUpdateYet,
      .appendMiddleTrendDraw = noUpdateYet,
      .appendBackTrendDraw = noUpdateYet,
  };
}

DrawUpdateHooks& drawUpdateHooks() {
  static DrawUpdateHooks hooks = programDrawUpdates();
  return hooks;
}
