#pragma once
// DirectPlanWindow "Vorlix-直推计划": a direct plan for a chosen play, type and size, its
// record of plans in a grid, scored and renewed on every new draw while the window is open.

#include "ui/Ui.h"

const ui::WindowLayout& directPlanWindowLayout();
// The home-tab button "直推计划": loads the window, or brings back the open one.
void openDirectPlanWindow();
// The window while it exists; a stale reference otherwise.
ui::Control directPlanWindow();

// Handlers, on the window thread.
void onDirectPlanWindowCreated();
void onDirectPlanWindowClosing();
void startDirectPlan();
void copyDirectPlanNumbers();
void refillBetSizeOptions();  // both the play and the type box
void minimiseDirectPlanWindow();
void closeDirectPlanWindow();

// Makes a plan from the current selections and appends it as the pending row; the caller
// holds uiLock and has set directMissCount to 0.
void appendDirectPlanRow();
// One new draw, on the draw-poll worker holding uiLock, while directPlanOpen is 1.
void updateDirectPlan();

// The window's controls by role; stale references once it is gone.
namespace direct_plan_window {
ui::Control playCombo();
ui::Control typeCombo();
ui::Control betSizeCombo();
ui::Control periodsEdit();
ui::Control startButton();
ui::Control planGrid();
ui::Control numbersBox();
ui::Control copyButton();
}  // namespace direct_plan_window
