#pragma once
// TwoDigitFilterWindow "二星缩水": the hundred two-digit numbers reduced by the conditions
// picked in its panel and two number boxes, and the result turned into group selections.

#include "filters/FilterCells.h"
#include "ui/Ui.h"

const ui::WindowLayout& twoDigitFilterWindowLayout();
// Its rows of cells, with their 全 and 清 buttons and 清空条件, as data.
const FilterPanel& twoDigitFilterPanel();

// The home-tab button "二星缩水": loads the window, or brings back the open one.
void openTwoDigitFilterWindow();

// Handlers, on the window thread.
void onTwoDigitFilterWindowCreated();
// "开始缩水": fills the result box with the numbers kept, shows their count and copies them.
void runTwoDigitFilter();
void convertTwoDigitResultToGroups();  // "转为组选"
