#pragma once
// CombinedPlanWindow "Vorlix-综合计划": four plan groups side by side, each a grid of pending
// plans and a grid of every row's result lines, started when the window opens and scored and
// renewed on every new draw while it is open.

#include "ui/Ui.h"

const ui::WindowLayout& combinedPlanWindowLayout();
// The home-tab button "综合计划": loads the window, or brings back the open one.
void openCombinedPlanWindow();
// The window while it exists; a stale reference otherwise.
ui::Control combinedPlanWindow();

// Handlers, on the window thread.
void onCombinedPlanWindowCreated();
void onCombinedPlanWindowClosing();
void minimiseCombinedPlanWindow();
void closeCombinedPlanWindow();

// The groups' starts, run by the window's creation in this order.
void startPositionPlanGroup();
void startOddEvenBigSmallGroup();
void startKillDigitGroup();
void startNineDigitGroup();

// One new draw, on the draw-poll worker holding uiLock, while combinedPlanOpen is 1.
void updateCombinedPlans();

// The window's controls by group (1 position, 2 odd/even and big/small, 3 kill digit,
// 4 nine digit); stale references once it is gone.
namespace combined_plan_window {
ui::Control planGrid(int group);
ui::Control historyGrid(int group);
ui::Control periodsEdit(int group);
ui::Control startButton(int group);
}  // namespace combined_plan_window
