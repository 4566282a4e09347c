#include "trend/TrendWindow.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "app/Globals.h"
#include "trend/TrendTableBuilder.h"

namespace {

// Kept from creation on: the worker reaches the grids by it.
std::atomic<std::uint64_t> windowId{0};

// Columns 0 to 28; -1 keeps the laid-out width (the span band), 0 hides a column.
constexpr std::array<int, 29> kColumnWidths{105, 30, 30, 30, 30, 30, 38, 0,  0,  38, 38, -1, -1, -1, -1,
                                           -1,  -1, -1, -1, -1, -1, 38, 38, 38, 38, 38, 38, 38, 38};

struct HeaderCell {
  int first, last;   // joined from first to last
  const char* text;  // UTF-8; nullptr for the table's own header
};
constexpr HeaderCell kHeaderCells[] = {
    {0, 0, "期数"},    {1, 5, "开奖号码"}, {6, 6, nullptr},   {9, 9, "连码"},     {10, 10, "路数"},
    {11, 20, "跨度"},  {21, 21, "杀码"},   {22, 22, nullptr}, {23, 23, "杀码"},   {24, 24, nullptr},
    {25, 26, "杀和值"}, {27, 28, "杀012"},
};

Text ownHeader(const TrendGridSpec& gridDesign, int column) {
  if (column == 6) return fromUtf8(gridDesign.formHeader);
  return fromUtf8(column == 22 ? gridDesign.firstKillHeader : gridDesign.secondKillHeader);
}

}  // namespace

ui::Control trendWindow() { return ui::Control(ui::ControlRef{windowId.load()}); }

ui::Control trendGridControl(TrendGrid grid) {
  return ui::controlByName(trendWindow(), trendGridSpec(grid).gridName);
}

void openTrendWindow() { ui::loadWindow(trendWindowLayout()); }

void headTrendGrid(TrendGrid grid, ui::Control control) {
  const TrendGridSpec& gridDesign = trendGridSpec(grid);
  control.clear();
  control.setRowCount(1);
  for (int column = 0; column < static_cast<int>(kColumnWidths.size()); ++column) {
    if (kColumnWidths[column] >= 0) control.setColumnWidth(column, kColumnWidths[column]);
  }
  for (const HeaderCell& h : kHeaderCells) {
    if (h.last != h.first) control.mergeCells(0, h.first, 0, h.last);
    control.setCellText(0, h.first, h.text ? fromUtf8(h.text) : ownHeader(gridDesign, h.first));
  }
  const int back = rgbColor(238, 243, 251);
  control.setCellBackColor(back);
  control.setFixedBackColor(back);
  control.setGridBackColor(back);
}

void onTrendWindowCreated() {
  ui::Control self = ui::eventSource().window();
  windowId = (self.exists() ? self : ui::findWindow(trendWindowLayout().title)).ref().id;
  Globals& g = globals();
  g.trendWindowOpen = 1;
  trendWindow().setVisible(true);
  for (TrendGrid grid : kTrendGrids) headTrendGrid(grid, trendGridControl(grid));
  TrendOpening opening = 0;
  {
    LockHold hold(*g.uiLock);
    opening = beginTrendOpening();
  }
  startTrendBuilders(opening);
}

void onTrendWindowClosing() {
  Globals& g = globals();
  // An update that has begun ends before the window goes; no update and no builder of this
  // opening writes afterwards.
  LockHold hold(*g.uiLock);
  g.trendWindowOpen = 0;
  g.frontTrendReady = 0;
  g.middleTrendReady = 0;
  g.backTrendReady = 0;
  endTrendOpening();
}

void minimiseTrendWindow() { trendWindow().setPosition(2); }

void closeTrendWindow() { trendWindow().destroy(); }
