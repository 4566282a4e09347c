/*
 * Builds the combined-plan window's layout once: a tool window frame whose minimise, close,
 * created and closing events go to the window's handlers, plus one panel holding four group
 * columns. addPanel turns each kColumns entry into a plan grid, a history grid below it, and a
 * label, edit box and button on the shared control line. The grid and edit-box names, row counts
 * and column counts repeat those of the same group in PlanGroupDesigns.cpp's kDesigns.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/ToolWindowFrame.h"
#include "combined_plan/CombinedPlanWindow.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 989;
constexpr int kHeight = 563;
// Panel-relative, like every control here, since each one is placed through inToolPanel.
constexpr int kControlLine = 480;  // the "计划期数" labels, boxes and buttons

// One group's column inside the panel.
struct GroupColumn {
  const char* planGrid;
  int left;
  int width;
  int rows;
  int columns;
  int columnWidth;
  const char* historyGrid;
  int historyWidth;
  const char* label;
  int labelLeft;
  const char* edit;
  int editLeft;
  const char* planLength;
  const char* button;
  int buttonLeft;
};

// Group 1, for example, gets a 6-row by 3-column plan grid at panel left 4, 235 wide, with 60-wide
// columns and its edit box starting at "2".
constexpr std::array<GroupColumn, 4> kColumns{{
    {"高级表格2", 4, 235, 6, 3, 60, "高级表格9", 210, "标签12", 9, "编辑框2", 91, "2", "按钮2", 168},
    {"高级表格3", 243, 239, 6, 4, 50, "高级表格10", 215, "标签13", 249, "编辑框3", 331, "3", "按钮3", 408},
    {"高级表格4", 486, 250, 5, 3, 60, "高级表格11", 225, "标签14", 498, "编辑框4", 580, "1", "按钮4", 657},
    {"高级表格5", 739, 235, 3, 3, 60, "高级表格12", 210, "标签15", 739, "编辑框5", 821, "3", "按钮5", 898},
}};

// Grids have no fixed rows; callers choose fixed columns and row height, and cells and fixed cells
// share the tool page colour.
ControlSpec grid(const char* name, int left, int top, int width, int height, int rows, int columns,
                 std::vector<int> widths, int fixedColumns, int rowHeight) {
  ControlSpec c = inToolPanel(name, Kind::Grid, left, top, width, height);
  c.rows = rows;
  c.columns = columns;
  c.fixedRows = 0;
  c.fixedColumns = fixedColumns;
  c.columnWidths = std::move(widths);
  c.rowHeight = rowHeight;
  c.cellBackColor = toolPageColor();
  c.fixedBackColor = toolPageColor();
  return c;
}

void addPanel(std::vector<ControlSpec>& out) {
  // Every control below the title band lies in this panel, placed relative to it.
  out.push_back(toolPanel(6, 43, 978, 515));

  for (const GroupColumn& g : kColumns) {
    // Plan grids take the top 150 of the panel; the history grid starts at 156, just below.
    out.push_back(grid(g.planGrid, g.left, 4, g.width, 150, g.rows, g.columns,
                       std::vector<int>(static_cast<std::size_t>(g.columns), g.columnWidth), 0, 24));
    // The history's one column is a fixed column.
    out.push_back(grid(g.historyGrid, g.left, 156, g.width, 353, 1, 1, {g.historyWidth}, 1, 28));

    ControlSpec label = withToolFont(inToolPanel(g.label, Kind::Label, g.labelLeft, kControlLine, 75, 26), 15);
    label.caption = "计划期数"_gbk;
    out.push_back(label);
    ControlSpec edit = withToolFont(inToolPanel(g.edit, Kind::EditBox, g.editLeft, kControlLine, 52, 26), 15);
    // The edit box's caption is the column's planLength bytes as they stand, e.g. "3" for groups 2
    // and 4.
    edit.caption = Text::fromBytes(std::string(g.planLength));
    edit.alignment = 2;
    out.push_back(edit);
    // Groups start when the window opens; the button does nothing.
    ControlSpec button = withToolFont(inToolPanel(g.button, Kind::Button, g.buttonLeft, kControlLine, 70, 26), 14);
    button.caption = "开始计划"_gbk;
    out.push_back(button);
  }
}

}  // namespace

const ui::WindowLayout& combinedPlanWindowLayout() {
  // A function-local static is built on the first call only, so every caller gets the same layout
  // object for the program's lifetime.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = toolWindowLayout("Vorlix-综合计划"_gbk, kWidth, kHeight,
                                          {.minimiseLeft = 907,
                                           .closeLeft = 951,
                                           .minimise = minimiseCombinedPlanWindow,
                                           .close = closeCombinedPlanWindow});
    l.on.created = onCombinedPlanWindowCreated;
    l.on.closing = onCombinedPlanWindowClosing;
    addPanel(l.controls);
    return l;
  }();
  return layout;
}
