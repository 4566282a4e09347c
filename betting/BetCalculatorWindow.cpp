/*
 * Runs the bet calculator window. The five mode boxes record the chosen mode in globals, and the
 * calculate button checks that the shared boxes and that mode's own boxes are filled. It then
 * reads every box into BetInputs, hands them to computeBetTable, writes the rows under a freshly
 * headed grid, and finally names the reason the table stopped early, if it did. Every later
 * handler reaches its controls by name inside the window whose id onBetCalculatorWindowCreated
 * stored.
 */
#include "betting/BetCalculatorWindow.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

#include "app/Globals.h"
#include "betting/BetCalculator.h"

namespace {

// Zero until the created handler stores the window's id; window() wraps whatever id is held at the
// moment it is called.
std::atomic<std::uint64_t> windowId{0};

ui::Control window() { return ui::Control(ui::ControlRef{windowId.load()}); }
ui::Control control(std::string_view name) { return ui::controlByName(window(), name); }
Text boxText(std::string_view name) { return control(name).text(); }

constexpr std::array<std::string_view, 5> kModeBoxes{"选择框1", "选择框2", "选择框3", "选择框4", "选择框5"};

constexpr std::array<const char*, 7> kHeaders{"期数", "倍数", "当期投入", "累计投入", "当期收益", "利润", "收益率%"};

// The mode's own boxes: empty ones stop the calculation with the mode's message.
bool modeBoxesFilled(int mode) {
  switch (mode) {
    case 1:
      if (!boxText("编辑框14").empty()) return true;
      ui::messageBox("请先设置好利润金额后再计算"_gbk);
      return false;
    case 2:
      if (!boxText("编辑框13").empty()) return true;
      ui::messageBox("请先设置好利率比例后再计算"_gbk);
      return false;
    case 3:
      if (!boxText("编辑框12").empty()) return true;
      ui::messageBox("请先设置好每期累加金额后再计算"_gbk);
      return false;
    case 4:
      if (!boxText("编辑框11").empty() && !boxText("编辑框10").empty()) return true;
      ui::messageBox("请先设置好起始倍数或每期递增后再计算"_gbk);
      return false;
    case 5:
      if (!boxText("编辑框21").empty()) return true;
      ui::messageBox("请先设置好自由倍数后再计算"_gbk);
      return false;
    default:
      return false;  // no mode chosen yet: nothing to do, nothing to say
  }
}

// Cuts the grid back to its header row, dropping the previous table. It also sets seven columns,
// because the layout builds the grid with five.
void headTable(ui::Control grid) {
  grid.setRowCount(1);
  grid.setColumnCount(7);
  grid.setColumnWidth(0, 40);
  grid.setColumnWidth(1, 60);
  for (int column = 0; column < static_cast<int>(kHeaders.size()); ++column) {
    grid.setCellText(0, column, fromUtf8(kHeaders[column]));
  }
}

void showStop(BetTableStop stop) {
  switch (stop) {
    case BetTableStop::None:
      return;
    case BetTableStop::ProfitUnreachable:
      ui::messageBox("单注奖金不高于号码注数乘单注金额，利润已无法达到，计算到此为止"_gbk);
      return;
    case BetTableStop::RateUnreachable:
      ui::messageBox("利率比例已无法达到，计算到此为止"_gbk);
      return;
    case BetTableStop::MultipleOutOfRange:
      ui::messageBox("下一期倍数将超出2147483647，计算到此为止"_gbk);
      return;
    case BetTableStop::TooManyRows:
      ui::messageBox("倍投期数过多，只计算前10000期"_gbk);
      return;
  }
}

}  // namespace

void openBetCalculatorWindow() { ui::loadWindow(betCalculatorWindowLayout()); }

void onBetCalculatorWindowCreated() {
  ui::Control self = ui::eventSource().window();
  // Takes the event source's window when it exists, otherwise the window found by the layout's
  // title.
  windowId = (self.exists() ? self : ui::findWindow(betCalculatorWindowLayout().title)).ref().id;
}

void calculateMultipleBets() {
  for (std::string_view name : {"编辑框7", "编辑框8", "编辑框6", "编辑框19"}) {
    if (boxText(name).empty()) {
      ui::messageBox("请先设置好计算条件后再计算"_gbk);
      return;
    }
  }
  // Zero until a mode box has been checked; modeBoxesFilled then returns false without a message.
  const int mode = globals().betCalculatorMode;
  if (!modeBoxesFilled(mode)) return;

  BetInputs in;
  in.betAmount = toNumber(boxText("编辑框8"));
  in.prize = toNumber(boxText("编辑框6"));
  in.betCount = toInteger(boxText("编辑框7"));
  in.periods = toInteger(boxText("编辑框19"));
  in.profitTarget = toInteger(boxText("编辑框14"));
  in.rateTarget = toInteger(boxText("编辑框13"));
  in.profitStep = toInteger(boxText("编辑框12"));
  in.startMultiple = toInteger(boxText("编辑框11"));
  in.multipleStep = toInteger(boxText("编辑框10"));
  in.freeMultiples = boxText("编辑框21");
  // Modes 1 to 5 are the BetMode values with the same numbers, so the cast picks the matching
  // calculation.
  const BetTable table = computeBetTable(static_cast<BetMode>(mode), in);

  ui::Control grid = control("高级表格3");
  headTable(grid);
  for (const BetTableRow& row : table.rows) {
    // Each row is appended at the end with its period number as the first cell, and the other six
    // cells are filled in the new last row.
    grid.insertRow(grid.rowCount(), row[0]);
    const int r = grid.rowCount() - 1;
    for (int column = 1; column < static_cast<int>(row.size()); ++column) grid.setCellText(r, column, row[column]);
  }
  // The message comes after the rows, so a table cut short stays on screen with its reason.
  showStop(table.stop);
}

void selectBetMode() {
  ui::Control clicked = ui::eventSource();
  // Unchecking the checked box leaves betCalculatorMode and the other boxes as they were, so the
  // mode can stay in force with no box checked.
  if (clicked.checked() == 0) return;  // the last mode stays in force
  const std::string name = clicked.designedName();
  // The clicked box's position plus one becomes the mode (选择框3 gives 3), and every other mode box
  // is unchecked.
  for (int k = 0; k < static_cast<int>(kModeBoxes.size()); ++k) {
    if (kModeBoxes[k] == name) {
      globals().betCalculatorMode = k + 1;
    } else {
      control(kModeBoxes[k]).setChecked(0);
    }
  }
}

void minimiseBetCalculatorWindow() { window().setPosition(2); }

void closeBetCalculatorWindow() { window().destroy(); }
