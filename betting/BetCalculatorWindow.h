#pragma once
// BetCalculatorWindow "Vorlix-倍投计算": a table of multiples for betting one set of
// numbers over several periods, in the mode chosen by one of five boxes.

#include "ui/Ui.h"

const ui::WindowLayout& betCalculatorWindowLayout();
// The home-tab button "倍投计算": loads the window, or brings back the open one.
void openBetCalculatorWindow();

// Handlers, on the window thread.
void onBetCalculatorWindowCreated();
void calculateMultipleBets();
void selectBetMode();  // any of the five mode boxes
void minimiseBetCalculatorWindow();
void closeBetCalculatorWindow();
