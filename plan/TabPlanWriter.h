#pragma once
// Making a PlanTab's next plan: generateTabPlan from the tab's play and the draws, written
// onto the tab (a new pending row, the bet list, the copy button's caption) and stored in
// its planSets. startPlan, the per-draw renewal and the scheme search's hand-back share it.
// Callers hold uiLock and know that the history holds at least two draws.

#include "platform/Text.h"

// The seed that scheme item s (from 1) stands for: latestNumbers for the default scheme,
// else line s of the tab's schemeSeeds ("" when there is no such line).
Text schemeSeed(int tab, int scheme);

// Appends the plan made from seed to the tab's grid and returns its planSets, which it also
// stores in the tab's record.
Text makeTabPlan(int tab, const Text& seed, int codeCount, int cycle);

// Empties the tab's plan grid back to its header row.
void resetPlanGrid(int tab);
