/*
 * Builds the scheme window's layout once: the tool window frame with its minimise and close
 * handlers, then the names panel and the rows panel. Control names here are the ones
 * BetSchemeWindow.cpp looks up by text, so both sides must change together. Button handlers and
 * the grid click are attached here, tying each control to its handler.
 */
#include <vector>

#include "app/ToolWindowFrame.h"
#include "betting/BetSchemeWindow.h"
#include "betting/BettingControls.h"

namespace {

using namespace betting_layout;
using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 745;
constexpr int kHeight = 619;

// Each grid sits at (3,3) in its panel and is 485 high. Its single header row is fixed, and its
// column count comes from the widths given.
ControlSpec grid(std::string name, std::string parent, int width, std::vector<int> columnWidths) {
  ControlSpec c = placed(std::move(name), Kind::Grid, std::move(parent), 3, 3, width, 485);
  c.rows = 1;
  c.columns = static_cast<int>(columnWidths.size());
  c.fixedRows = 1;
  c.fixedColumns = 0;
  c.columnWidths = std::move(columnWidths);
  return c;
}

void addNamesPanel(std::vector<ControlSpec>& out) {
  const std::string p = "外形框14";
  out.push_back(panel(p, 8, 43, 190, 570));
  // One column 181 wide. The window later switches it between 180 and 173 as the names fill up.
  ControlSpec names = grid("高级倍投高级表格1", p, 184, {181});
  // Clicking a name loads that scheme into the rows grid.
  names.on.clicked = loadBetScheme;
  out.push_back(names);
  out.push_back(label("标签5", p, 5, 497, 60, "方案名称"_gbk));
  out.push_back(box("高级倍投编辑框10", p, 66, 497, 115, ""));
  out.push_back(button("超级按钮31", p, 27, 535, 45, "删除"_gbk, deleteBetScheme));
  out.push_back(button("超级按钮32", p, 114, 535, 45, "添加"_gbk, addBetSchemeName));
}

void addRowsPanel(std::vector<ControlSpec>& out) {
  const std::string p = "外形框15";
  out.push_back(panel(p, 201, 43, 537, 570));
  // Four columns, 126 wide each, match the header texts headRowsGrid writes.
  out.push_back(grid("高级倍投高级表格2", p, 530, {126, 126, 126, 126}));

  out.push_back(label("标签6", p, 8, 494, 34, "局数"_gbk));
  // The edit boxes start with round 1, multiple 1 and the targets 1 and 3.
  out.push_back(box("高级倍投编辑框1", p, 42, 494, 35, "1"));
  out.push_back(label("标签7", p, 98, 494, 25, "局 "_gbk));
  out.push_back(label("标签8", p, 125, 494, 34, "倍数"_gbk));
  out.push_back(box("高级倍投编辑框2", p, 159, 494, 35, "1"));
  out.push_back(label("标签9", p, 215, 494, 25, "倍"_gbk));
  out.push_back(label("标签10", p, 241, 494, 34, "中后"_gbk));
  out.push_back(box("高级倍投编辑框3", p, 275, 494, 35, "1"));
  out.push_back(label("标签11", p, 331, 494, 25, "局 "_gbk));
  out.push_back(label("标签12", p, 357, 494, 34, "挂后"_gbk));
  out.push_back(box("高级倍投编辑框4", p, 391, 494, 35, "3"));
  out.push_back(label("标签13", p, 448, 494, 25, "局 "_gbk));
  out.push_back(button("超级按钮33", p, 485, 494, 45, "添加"_gbk, addBetSchemeRow));

  // A label one pixel high with a back colour serves as a dividing line.
  ControlSpec line = placed("标签14", Kind::Label, p, 0, 527, 687, 1);
  line.backColor = rgbColor(200, 208, 220);
  out.push_back(line);

  out.push_back(label("标签15", p, 8, 536, 65, "倍数批量"_gbk));
  ControlSpec operators = placed("高级倍投组合框1", Kind::ComboBox, p, 75, 535, 53, 27);
  // The item order fixes the operator indices scaleBetSchemeMultiples reads.
  operators.items = {"+", "-", "*", "/"};
  operators.selectedIndex = 0;
  out.push_back(operators);
  out.push_back(box("高级倍投编辑框5", p, 128, 536, 50, "2"));
  out.push_back(button("超级按钮37", p, 203, 535, 45, "修改"_gbk, scaleBetSchemeMultiples));
  out.push_back(button("超级按钮36", p, 279, 535, 65, "保存方案"_gbk, saveBetScheme));
  out.push_back(button("超级按钮35", p, 386, 535, 45, "删除"_gbk, deleteBetSchemeRow));
  out.push_back(button("超级按钮34", p, 467, 535, 65, "清空方案"_gbk, clearBetSchemeRows));
}

}  // namespace

const ui::WindowLayout& betSchemeWindowLayout() {
  // The lambda runs once at first use, and every call returns the same layout.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = toolWindowLayout("Vorlix-高级倍投"_gbk, kWidth, kHeight,
                                          {.minimiseLeft = 665,
                                           .closeLeft = 705,
                                           .minimise = minimiseBetSchemeWindow,
                                           .close = closeBetSchemeWindow});
    l.on.created = onBetSchemeWindowCreated;
    // This window's side edges start a little below its top.
    for (ControlSpec& c : l.controls) {
      if (c.name == "标签2") c.top = 8;
      if (c.name == "标签4") c.top = 5;
    }
    // The panels follow the frame's controls in the list.
    addNamesPanel(l.controls);
    addRowsPanel(l.controls);
    return l;
  }();
  return layout;
}
