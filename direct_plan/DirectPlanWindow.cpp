/*
 * Runs the direct-plan window. The handlers read the three combo boxes and the periods box as
 * engine codes, ask the engine for a plan, and keep a grid in which each row is one plan with its
 * result. Start checks the selections, clears the grid under uiLock and appends the first pending
 * row. After that, the draw-poll worker calls updateDirectPlan for each new draw: it scores the
 * text in the numbers box, counts misses in directMissCount and, on a hit or expiry, marks the row
 * and appends a new plan. Every control is found by name on the window whose id is stored at
 * creation.
 */
#include "direct_plan/DirectPlanWindow.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "app/Globals.h"
#include "direct_plan/DirectPlanEngine.h"
#include "plan/PlanLabels.h"

namespace {

// Kept from creation on: the worker reaches the controls by it, and the title may be
// found on another window while this one closes.
std::atomic<std::uint64_t> windowId{0};

// Each call looks the name up again on the window stored in windowId, so nothing about a control
// outlives the window.
ui::Control control(std::string_view name) { return ui::controlByName(directPlanWindow(), name); }

constexpr int kMaxGridRows = 500;  // the header row counted

struct PlanColumn {
  const char* header;  // UTF-8
  int width;
};
constexpr std::array<PlanColumn, 6> kPlanColumns{{
    {"期数", 90}, {"玩法", 90}, {"类型", 90}, {"注数", 90}, {"号码", 490}, {"中挂", 80}}};
// The 中挂 column holds the pending marker while the plan runs, then the hit or miss marker.
constexpr int kResultColumn = 5;

// The selections as the engine's codes; 0 where a box has none.
int selectedPlay() { return direct_plan_window::playCombo().selectedIndex() + 1; }
int selectedType() { return direct_plan_window::typeCombo().selectedIndex() + 1; }
int selectedSize() { return direct_plan_window::betSizeCombo().selectedIndex() + 1; }
// Read anew on each call, so editing the box during a plan changes when the pending plan expires.
int planLength() { return toInteger(direct_plan_window::periodsEdit().text()); }

// Resets the grid to the header row alone, dropping every earlier plan row, with one background
// colour for cells, fixed row and grid.
void headPlanGrid(ui::Control grid) {
  grid.clear();
  grid.setRowCount(1);
  const int back = rgbColor(238, 243, 251);
  grid.setCellBackColor(back);
  grid.setFixedBackColor(back);
  grid.setGridBackColor(back);
  for (int column = 0; column < static_cast<int>(kPlanColumns.size()); ++column) {
    grid.setCellText(0, column, fromUtf8(kPlanColumns[column].header));
    grid.setColumnWidth(column, kPlanColumns[column].width);
  }
}

}  // namespace

ui::Control directPlanWindow() { return ui::Control(ui::ControlRef{windowId.load()}); }

void openDirectPlanWindow() { ui::loadWindow(directPlanWindowLayout()); }

void onDirectPlanWindowCreated() {
  ui::Control self = ui::eventSource().window();
  // When the event gives no window, the window is found by its title instead.
  windowId = (self.exists() ? self : ui::findWindow(directPlanWindowLayout().title)).ref().id;
  // From here on the worker calls updateDirectPlan for each new draw.
  globals().directPlanOpen = 1;
}

void onDirectPlanWindowClosing() {
  Globals& g = globals();
  // An update that has begun finishes before the window goes, and none begins after.
  LockHold hold(*g.uiLock);
  g.directPlanOpen = 0;
}

void refillBetSizeOptions() {
  // Bound to both the play and the type box; a type of 0, none chosen, leaves the list as it is.
  const int type = selectedType();
  if (type == 0) return;
  const int play = selectedPlay();
  // 直选 sizes read in two-digit terms for 前二 and 后二 and in three-digit terms otherwise; with no
  // play chosen (0) the three-digit labels are used.
  const bool twoDigits = play == 1 || play == 2;
  std::array<const char*, 3> items{};
  switch (type) {
    case 1:
      items = twoDigits ? std::array<const char*, 3>{"60+", "70+", "80+"}
                        : std::array<const char*, 3>{"600+", "700+", "800+"};
      break;
    case 2:
      items = {"6码", "7码", "8码"};
      break;
    default:
      items = {"3胆", "4胆", "5胆"};
      break;
  }
  ui::Control sizes = direct_plan_window::betSizeCombo();
  // Each refill replaces all three entries, one per size code 1-3.
  sizes.clearItems();
  for (const char* item : items) sizes.addItem(fromUtf8(item));
}

void startDirectPlan() {
  // Any box left without a selection gives code 0 and stops the start, as does an empty periods
  // box.
  if (selectedPlay() == 0 || selectedType() == 0 || selectedSize() == 0 ||
      direct_plan_window::periodsEdit().text().empty()) {
    ui::messageBox("请先设置好条件后再开始计划"_gbk);
    return;
  }
  Globals& g = globals();
  bool noHistory = false;
  {
    // The history is read under the lock, since the worker appends to it; the message
    // waits until the lock is released so that no draw waits for the user.
    LockHold hold(*g.uiLock);
    noHistory = g.historyPeriods.empty() || g.historyNumbers.empty();
    if (!noHistory) {
      // A new plan record starts with no misses, which appendDirectPlanRow requires along with the
      // lock.
      g.directMissCount = 0;
      headPlanGrid(direct_plan_window::planGrid());
      appendDirectPlanRow();
    }
  }
  if (noHistory) ui::messageBox("没有号码数据，请先获取号码数据后再开始计划"_gbk);
}

void appendDirectPlanRow() {
  const Globals& g = globals();
  // The first cell shows the periods the plan covers, from the latest period over planLength
  // draws.
  const Text range = directPeriodRange(g.latestPeriod, planLength());
  const Text plan = computeDirectPlan(g.historyNumbers, g.latestNumbers, selectedPlay(), selectedType(), selectedSize());
  // The numbers box holds the plan that updateDirectPlan scores, so a hand edit there changes what
  // counts as a hit.
  direct_plan_window::numbersBox().setText(plan);
  ui::Control grid = direct_plan_window::planGrid();
  // Inserting at rowCount puts the new plan last, with the range as the row's first cell.
  grid.insertRow(grid.rowCount(), range);
  const int row = grid.rowCount() - 1;
  grid.setCellText(row, 1, direct_plan_window::playCombo().text());
  grid.setCellText(row, 2, direct_plan_window::typeCombo().text());
  grid.setCellText(row, 3, direct_plan_window::betSizeCombo().text());
  grid.setCellText(row, 4, plan);
  grid.setCellText(row, kResultColumn, pendingDirectMarker());
}

void copyDirectPlanNumbers() {
  if (ui::setClipboardText(direct_plan_window::numbersBox().text())) ui::messageBox("复制成功"_gbk);
}

void minimiseDirectPlanWindow() { directPlanWindow().setPosition(2); }

void closeDirectPlanWindow() { directPlanWindow().destroy(); }

void updateDirectPlan() {
  ui::Control grid = direct_plan_window::planGrid();
  if (grid.rowCount() <= 1) return;  // no plan started
  Globals& g = globals();
  // misses passes directMissCount + 1 to count this draw. With periods 3, two pending draws raise
  // the count to 2, and a third miss passes 3 and expires the plan.
  const DirectOutcome outcome = scoreDirectPlan(direct_plan_window::numbersBox().text(), g.latestNumbers,
                                                selectedPlay(), selectedType(), g.directMissCount + 1, planLength());
  if (outcome == DirectOutcome::Pending) {
    ++g.directMissCount;
  } else {
    // The result goes on the last row, the pending plan, before the next plan is appended after
    // it.
    grid.setCellText(grid.rowCount() - 1, kResultColumn, directResultMarker(outcome == DirectOutcome::Hit));
    g.directMissCount = 0;
    appendDirectPlanRow();
  }
  // Each draw appends at most one row, so deleting row 1, the oldest plan, keeps the grid at 500
  // rows counting the header.
  if (grid.rowCount() > kMaxGridRows) grid.deleteRow(1);
}

namespace direct_plan_window {
// The names match those in the layout's panel; a lookup after the window closes gives a stale
// control.
ui::Control playCombo() { return control("组合框1"); }
ui::Control typeCombo() { return control("组合框2"); }
ui::Control betSizeCombo() { return control("组合框3"); }
ui::Control periodsEdit() { return control("编辑框1"); }
ui::Control startButton() { return control("超级按钮9"); }
ui::Control planGrid() { return control("高级表格6"); }
ui::Control numbersBox() { return control("编辑框8"); }
ui::Control copyButton() { return control("超级按钮3"); }
}  // namespace direct_plan_window
