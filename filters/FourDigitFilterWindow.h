#pragma once
// FourDigitFilterWindow "四星缩水": the numbers 0000 to 9999 reduced by the conditions picked
// in its panel of cells, boxes and number boxes; its result turned into group numbers or
// searched for a number.

#include "filters/FilterCells.h"
#include "ui/Ui.h"

const ui::WindowLayout& fourDigitFilterWindowLayout();
// The panel's rows as data, their ConditionStrings in the order of FourDigitCondition.
const FilterPanel& fourDigitFilterPanel();

// The home-tab button "四星缩水": loads the window, or brings back the open one.
void openFourDigitFilterWindow();

// Handlers, on the window thread.
void buildFourDigitFilterControls();  // created
void runFourDigitFilter();            // "开始缩水"
void convertFourDigitToGroupSelection();  // "转为组选"
void checkFourDigitPrizeNumber();     // the 中奖查询 box changed
