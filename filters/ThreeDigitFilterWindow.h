#pragma once
// ThreeDigitFilterWindow "三星缩水": a condition panel of cells, boxes and number pages that
// keeps its selections, and the result tools over the numbers put into its result box. It
// computes no result of its own: "开始缩水" does nothing.

#include "filters/FilterCells.h"
#include "ui/Ui.h"

const ui::WindowLayout& threeDigitFilterWindowLayout();
// Its rows of cells and boxes, with their 全, 清 and 清除 buttons and 清空条件, as data.
const FilterPanel& threeDigitFilterPanel();

// The home-tab button "三星缩水": loads the window, or brings back the open one.
void openThreeDigitFilterWindow();

// Handlers, on the window thread.
void onThreeDigitFilterWindowCreated();
void pasteClipboardIntoBox();      // "粘贴" of the pages 大底号 and 杀直选
void clearTextBox();               // "清除" of those pages
void emptyTextBoxOnDoubleClick();  // the boxes of the pages 杀垃圾复式 to 定出二码
void convertThreeDigitResultToGroups();  // "转为组选"
void checkThreeDigitPrizeNumber();       // 中奖查询, as the query is typed
void clearThreeDigitConditions();        // "清空条件"
