#pragma once
// The plan tabs' share of a new draw: on the draw-poll worker, holding uiLock, once
// DrawHistory holds the draw. Every started PlanTab, in tab order, is scored, renewed on a
// hit or an expiry with the boxes as they stand now, its streak report rewritten and its
// newest row brought into view; ticked tabs hand their bets to SpliceWindow while it is
// open, and its result is verified once after the last tab.
void updatePlanTabs();
