/*
 * Builds, once, the layout of the trend window: a tool-window frame with minimise and close
 * buttons, a panel holding a tab control with one tab per table, and one 29-column grid with a
 * single header row on each tab page. The created and closing handlers are wired here, so creating
 * the window heads the grids and starts the builders.
 */
#include <string>

#include "app/ToolWindowFrame.h"
#include "trend/TrendWindow.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

void addTables(std::vector<ControlSpec>& out) {
  ControlSpec panel = placedControl("外形框2", Kind::ShapeBox, "", 6, 43, 978, 515);
  panel.backColor = toolPageColor();
  out.push_back(panel);

  ControlSpec tabs = placedControl("高级选择夹1", Kind::TabControl, "外形框2", 3, 3, 972, 509);
  for (TrendGrid grid : kTrendGrids) tabs.tabs.push_back(fromUtf8(trendGridSpec(grid).tabCaption));
  out.push_back(tabs);

  for (TrendGrid grid : kTrendGrids) {
    ControlSpec table = placedControl(trendGridSpec(grid).gridName, Kind::Grid, "高级选择夹1", 5, 33, 962, 472);
    // The grid is placed on the page numbered by its TrendGrid value, while the tabs above are
    // pushed in kTrendGrids order.
    table.parentPage = static_cast<int>(grid);
    table.rows = 1;
    table.columns = 29;
    table.fixedRows = 1;
    table.fixedColumns = 1;
    table.columnWidths.assign(29, 25);
    table.rowHeight = 30;
    table.cellBackColor = toolPageColor();
    out.push_back(table);
  }
}

}  // namespace

const ui::WindowLayout& trendWindowLayout() {
  // The lambda runs on the first call only; every caller gets the same layout.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = toolWindowLayout(
        "Vorlix-号码走势"_gbk, 989, 563,
        {.minimiseLeft = 907, .closeLeft = 951, .minimise = minimiseTrendWindow, .close = closeTrendWindow});
    l.on.created = onTrendWindowCreated;
    l.on.closing = onTrendWindowClosing;
    addTables(l.controls);
    return l;
  }();
  return layout;
}
