#include <string>
#include <utility>

#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"
#include "trend/TrendWindow.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 989;
constexpr int kHeight = 563;
const int kPageBack = rgbColor(238, 243, 251);

void addTables(std::vector<ControlSpec>& out) {
  ControlSpec panel;
  panel.name = "外形框2";
  panel.kind = Kind::ShapeBox;
  panel.left = 6;
  panel.top = 43;
  panel.width = 978;
  panel.height = 515;
  panel.backColor = kPageBack;
  out.push_back(panel);

  ControlSpec tabs;
  tabs.name = "高级选择夹1";
  tabs.kind = Kind::TabControl;
  tabs.parent = "外形框2";
  tabs.left = 3;
  tabs.top = 3;
  tabs.width = 972;
  tabs.height = 509;
  for (TrendGrid grid : kTrendGrids) tabs.tabs.push_back(fromUtf8(trendGridSpec(grid).tabCaption));
  out.push_back(tabs);

  for (TrendGrid grid : kTrendGrids) {
    ControlSpec table;
    table.name = std::string(trendGridSpec(grid).gridName);
    table.kind = Kind::Grid;
    table.parent = "高级选择夹1";
    table.parentPage = static_cast<int>(grid);
    table.left = 5;
    table.top = 33;
    table.width = 962;
    table.height = 472;
    table.rows = 1;
    table.columns = 29;
    table.fixedRows = 1;
    table.fixedColumns = 1;
    table.columnWidths.assign(29, 25);
    table.rowHeight = 30;
    table.backColor = kPageBack;
    out.push_back(table);
  }
}

}  // namespace

const ui::WindowLayout& trendWindowLayout() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.title = "Vorlix-号码走势"_gbk;
    l.left = 60;
    l.top = 60;
    l.width = kWidth;
    l.height = kHeight;
    l.drawsOwnTitleBand = true;
    l.backColor = kPageBack;
    l.icon = asset("icon-32");
    l.on.created = onTrendWindowCreated;
    l.on.closing = onTrendWindowClosing;
    l.controls = toolWindowFrame(
        kWidth, kHeight,
        {.minimiseLeft = 907, .closeLeft = 951, .minimise = minimiseTrendWindow, .close = closeTrendWindow});
    addTables(l.controls);
    return l;
  }();
  return layout;
}
