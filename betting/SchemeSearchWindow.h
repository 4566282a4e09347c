#pragma once
// SchemeSearchWindow "Vorlix-方案搜索": the conditions of a scheme search, its start, the
// kept seeds in a grid, and the hand-off of a chosen seed to the plan tab it serves (the tab
// whose "方案搜索筛选", "开始计划" or "复制号码" button was pressed last).

#include "betting/SchemeSearch.h"
#include "ui/Ui.h"

const ui::WindowLayout& schemeSearchWindowLayout();
// The window while it exists; a stale reference otherwise.
ui::Control schemeSearchWindow();

// Handlers, on the window thread.
void onSchemeSearchWindowCreated();
void onSchemeSearchWindowDestroyed();
void startSchemeSearch();
void clearSearchConditions();
void applySearchedScheme();
void resetSearchSeed();
void onWaveSearchTicked();
void selectMultipleMode();
void minimiseSchemeSearchWindow();
void closeSchemeSearchWindow();

// Empties the result grid to its header row.
void headSchemeResultGrid(ui::Control grid);
// Appends a kept trial as the grid's next result row.
void appendSchemeResultRow(ui::Control grid, const SchemeTrial& trial);
// Idle: the start button shows; busy: the busy marks show instead.
void showSchemeSearchBusy(bool busy);

// The window's controls by role; stale references once it is gone.
namespace scheme_search_window {
ui::Control resultGrid();
ui::Control periodsEdit();     // 搜索期数
ui::Control codeCountCombo();  // 定码个数
ui::Control cycleEdit();       // 计划周期
ui::Control profitCheck();     // 盈亏额
ui::Control comparisonCombo();
ui::Control profitEdit();
ui::Control waveCheck();  // 推波搜索
ui::Control waveFirstEdit();
ui::Control waveSecondEdit();
ui::Control straightCheck();  // 直线倍数
ui::Control straightEdit();
ui::Control schemeCheck();  // 方案倍数
ui::Control schemeCombo();
ui::Control unitCostEdit();
ui::Control unitPrizeEdit();
ui::Control clearButton();
ui::Control startButton();
ui::Control busyMark();
ui::Control busyPicture();
}  // namespace scheme_search_window
