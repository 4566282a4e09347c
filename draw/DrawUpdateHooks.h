#pragma once
// The per-draw updates of the views that score or extend themselves with each new draw.
// pollLatestDraw calls them on the worker thread, holding uiLock, once DrawHistory holds
// the new draw, in the order of the members below, each only while its flag says so:
//   updatePlanTabs        always (it walks the started plan tabs itself)
//   updateDirectPlan      directPlanOpen == 1
//   updateCombinedPlans   combinedPlanOpen == 1
//   appendFrontTrendDraw  trendWindowOpen == 1 and frontTrendReady == 1
//   appendMiddleTrendDraw trendWindowOpen == 1 and middleTrendReady == 1
//   appendBackTrendDraw   trendWindowOpen == 1 and backTrendReady == 1
// The program's own routines are wired in DrawUpdateHooks.cpp; tests may put others in.

using DrawUpdate = void (*)();

struct DrawUpdateHooks {
  DrawUpdate updatePlanTabs;
  DrawUpdate updateDirectPlan;
  DrawUpdate updateCombinedPlans;
  DrawUpdate appendFrontTrendDraw;
  DrawUpdate appendMiddleTrendDraw;
  DrawUpdate appendBackTrendDraw;
};

// The program's routines.
DrawUpdateHooks programDrawUpdates();
// The routines pollLatestDraw calls; programDrawUpdates() until a test installs others.
DrawUpdateHooks& drawUpdateHooks();
