/*
 * Runs the combined-plan window, whose four plan groups are each described by a PlanGroupDesign
 * giving its grids, box names, row count and plan maker. Opening starts every group: plans are
 * made from the draws and written into the plan grid, and each row's counter is zeroed.
 * updateCombinedPlans moves each active group on: its counters rise, each row is tested for a hit
 * or for the end of its plan length, ended rows get a fresh plan, and the result lines are merged
 * into the group's history and redrawn. Group data live in Globals, reached through the design;
 * counters and plans count from 1, grid rows from 0.
 */
#include "combined_plan/CombinedPlanWindow.h"

#include <atomic>
#include <cstdint>
#include <vector>

#include "app/Globals.h"
#include "app/ToolWindowFrame.h"
#include "combined_plan/PlanGroupDesigns.h"
#include "combined_plan/PlanGroupHistory.h"
#include "plan/PlanLabels.h"

namespace {

// Kept from creation on: the worker reaches the controls by it.
std::atomic<std::uint64_t> windowId{0};

constexpr int kGroups = 4;

// Lookups go through the stored window id, so they resolve only while the window exists.
ui::Control control(std::string_view name) { return ui::controlByName(combinedPlanWindow(), name); }

void colourGrid(ui::Control grid) {
  grid.setCellBackColor(toolPageColor());
  grid.setFixedBackColor(toolPageColor());
  grid.setGridBackColor(toolPageColor());
}

// The length is read from the group's box on every call, so an edit takes effect at the next
// update.
int planLength(const PlanGroupDesign& d) { return toInteger(control(d.periodsEdit).text()); }

// The range shown in column 0 comes from directPeriodRange, given the latest period and the
// group's plan length.
Text periodRange(const PlanGroupDesign& d) { return directPeriodRange(globals().latestPeriod, planLength(d)); }

void writePlan(ui::Control grid, const PlanGroupDesign& d, int row, const Text& plan) {
  const List<Text> cells = d.planCells(row, plan);
  // cells[1] goes to column 2, since column 0 holds the period range and column 1 the row label.
  for (int i = 1; i <= cells.count(); ++i) grid.setCellText(row, 1 + i, cells[i]);
}

std::vector<Text> rowCells(ui::Control grid, const PlanGroupDesign& d, int row) {
  std::vector<Text> cells;
  for (int column = 0; column < d.columns; ++column) cells.push_back(grid.cellValue(row, column));
  return cells;
}

// The caller holds uiLock and has found draw data.
void fillStartedGroup(const PlanGroupDesign& d) {
  Globals& g = globals();
  List<Text>& plans = d.plans(g);
  List<int>& counters = d.counters(g);
  // Zeroing every counter makes each row's plan count from this start.
  for (int k = 1; k <= d.rows; ++k) counters[k] = 0;
  // The group is marked active here; updatePlanGroup skips any group that was never started.
  g.planGroupActive[d.group] = 1;
  const List<Text> made = d.makePlans(g.historyNumbers, g.latestNumbers);
  for (int k = 1; k <= d.rows; ++k) plans[k] = made[k];
  const Text range = periodRange(d);

  ui::Control grid = control(d.planGrid);
  grid.clear();
  for (int column = 0; column < d.columns; ++column) {
    grid.setColumnWidth(column, d.startWidths[static_cast<std::size_t>(column)]);
  }
  colourGrid(grid);
  // For designs that ask for it, columns 2 and 3 of row 5 are joined into one cell.
  if (d.mergesFiveStarPlan) grid.mergeCells(5, 2, 5, 3);
  for (int row = 0; row < d.rows; ++row) {
    grid.setCellText(row, 1, fromUtf8(d.labels[static_cast<std::size_t>(row)]));
    // The plan a grid row shows is chosen through planOfRow, not taken as row + 1.
    writePlan(grid, d, row, plans[d.planOfRow(row)]);
    grid.setCellText(row, 0, range);
  }
  grid.setAlignment(0, 0, grid.rowCount() - 1, grid.columnCount() - 1, 2);
}

void startPlanGroup(const PlanGroupDesign& d) {
  Globals& g = globals();
  {
    // The draw data are read under the lock, since the worker appends to them; the message
    // waits until it is released, so that no draw waits for the user.
    LockHold hold(*g.uiLock);
    if (!g.historyPeriods.empty() && !g.historyNumbers.empty()) {
      fillStartedGroup(d);
      return;
    }
  }
  ui::messageBox("没有号码数据，请先获取号码数据后再开始计划"_gbk);
}

void rebuildHistoryGrid(const PlanGroupDesign& d) {
  const List<Text>& histories = d.history(globals());
  std::vector<List<Text>> lines;
  int total = 0;
  // Each plan's history text is split into CRLF lines, and their total sizes the grid before it is
  // filled.
  for (int k = 1; k <= d.rows; ++k) {
    lines.push_back(splitText(histories[k], "\r\n"));
    total += lines.back().count();
  }
  ui::Control grid = control(d.historyGrid);
  grid.clear();
  grid.setRowCount(total);
  int top = 0;
  for (int k = 1; k <= d.rows; ++k) {
    const List<Text>& block = lines[static_cast<std::size_t>(k - 1)];
    for (int i = 1; i <= block.count(); ++i) grid.setCellText(top + i - 1, 0, block[i]);
    // Every second plan's block is tinted so that neighbouring blocks stand apart: blocks 2 and 4
    // are coloured, while 1 and 3 keep the grid colour.
    if (k % 2 == 0 && block.count() > 0) grid.setCellColor(top, 0, top + block.count() - 1, 0, rgbColor(196, 255, 255));
    top += block.count();
  }
  colourGrid(grid);  // clear() has made the outside white again
}

void updatePlanGroup(const PlanGroupDesign& d) {
  Globals& g = globals();
  if (g.planGroupActive[d.group] != 1) return;
  List<int>& counters = d.counters(g);
  List<Text>& plans = d.plans(g);
  // All counters rise before any row is tested, so a row filled at start has a count of 1 at the
  // first update.
  for (int k = 1; k <= d.rows; ++k) ++counters[k];
  const Text range = periodRange(d);
  const List<Text> made = d.makePlans(g.historyNumbers, g.latestNumbers);
  for (int k = 1; k <= d.rows; ++k) plans[k] = made[k];

  ui::Control grid = control(d.planGrid);
  std::vector<Text> lines;
  for (int row = 0; row < d.rows; ++row) {
    // The row's cells are read before any rewrite, so the result line records the plan that was
    // tested.
    const std::vector<Text> cells = rowCells(grid, d, row);
    const bool hit = d.isHit(row, cells, g.latestNumbers);
    // The plan length is read at each row, as the box reads then. Only equality ends a plan:
    // a length lowered below the count waits for a hit.
    const bool expired = !hit && counters[row + 1] == planLength(d);
    if (!hit && !expired) {
      lines.push_back(resultLine(cells, pendingLineMarker()));
      continue;
    }
    Text line = resultLine(cells, hit ? hitLineMarker() : missLineMarker());
    // An ended row starts its count again with the fresh plan and range; its entry is the finished
    // line followed by a pending line for the new plan.
    counters[row + 1] = 0;
    grid.setCellText(row, 0, range);
    writePlan(grid, d, row, plans[d.planOfRow(row)]);
    line += "\r\n" + resultLine(rowCells(grid, d, row), pendingLineMarker());
    lines.push_back(line);
  }
  List<Text>& histories = d.history(g);
  // lines[k - 1] was built from grid row k - 1 and is merged into history k.
  for (int k = 1; k <= d.rows; ++k) histories[k] = mergeHistoryLine(histories[k], lines[static_cast<std::size_t>(k - 1)]);
  rebuildHistoryGrid(d);
}

}  // namespace

ui::Control combinedPlanWindow() { return ui::Control(ui::ControlRef{windowId.load()}); }

void openCombinedPlanWindow() { ui::loadWindow(combinedPlanWindowLayout()); }

void onCombinedPlanWindowCreated() {
  ui::Control self = ui::eventSource().window();
  windowId = (self.exists() ? self : ui::findWindow(combinedPlanWindowLayout().title)).ref().id;
  // Each start reads the draws under uiLock; with no draws, each group shows its own message and
  // stays inactive.
  startPositionPlanGroup();
  startOddEvenBigSmallGroup();
  startKillDigitGroup();
  startNineDigitGroup();
  // Only now: no update runs on a half-filled window.
  globals().combinedPlanOpen = 1;
}

void onCombinedPlanWindowClosing() {
  Globals& g = globals();
  // An update that has begun finishes before the window goes, and none begins after.
  LockHold hold(*g.uiLock);
  g.combinedPlanOpen = 0;
}

void minimiseCombinedPlanWindow() { combinedPlanWindow().setPosition(2); }

void closeCombinedPlanWindow() { combinedPlanWindow().destroy(); }

void startPositionPlanGroup() { startPlanGroup(planGroupDesign(1)); }
void startOddEvenBigSmallGroup() { startPlanGroup(planGroupDesign(2)); }
void startKillDigitGroup() { startPlanGroup(planGroupDesign(3)); }
void startNineDigitGroup() { startPlanGroup(planGroupDesign(4)); }

void updateCombinedPlans() {
  // Groups are updated in order, 1 to 4.
  for (int group = 1; group <= kGroups; ++group) updatePlanGroup(planGroupDesign(group));
}

namespace combined_plan_window {
ui::Control planGrid(int group) { return control(planGroupDesign(group).planGrid); }
ui::Control historyGrid(int group) { return control(planGroupDesign(group).historyGrid); }
ui::Control periodsEdit(int group) { return control(planGroupDesign(group).periodsEdit); }
// Start buttons are named from group + 1, so group 1's button is 按钮2.
ui::Control startButton(int group) { return control("按钮" + std::to_string(group + 1)); }
}  // namespace combined_plan_window
