/*
 * Builds the scheme-search window's layout once, on first call, and keeps it as a static. The
 * layout holds a busy mark over the close button, the result grid, and a condition panel of
 * labels, number boxes, check boxes, combos and two action buttons. Helpers give panel controls
 * the page colour and wire their handlers: number boxes and combos start the seed counter again
 * when they change, while check boxes take the click handler they are given. The control names set
 * here are the ones SchemeSearchWindow.cpp looks up, and both busy marks start hidden until
 * showSchemeSearchBusy shows them.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"
#include "betting/BettingControls.h"
#include "betting/SchemeSearchWindow.h"

namespace {

using ui::ControlSpec;
using ui::InputFilter;
using ui::Kind;

constexpr int kWidth = 798;
constexpr int kHeight = 650;
const int kPageBack = toolPageColor();
constexpr const char* kPanel = "外形框1";

// Every condition control, edit and combo boxes too, sits in the panel in the windows' font on the page colour.
ControlSpec inPanel(std::string name, Kind kind, int left, int top, int width, int height, Text caption = Text()) {
  // Coordinates given here are relative to the panel named by kPanel, not to the window.
  ControlSpec c = betting_layout::placed(std::move(name), kind, kPanel, left, top, width, height);
  c.caption = std::move(caption);
  c.backColor = kPageBack;
  return c;
}

ControlSpec numberEdit(std::string name, int left, int top, int width, InputFilter filter = InputFilter::Integer) {
  ControlSpec c = inPanel(std::move(name), Kind::EditBox, left, top, width, 28);
  c.inputFilter = filter;
  // Alignment 2 is the same value the grid header uses; every number box starts the seeds again on
  // any edit unless the caller clears the handler.
  c.alignment = 2;
  c.on.textChanged = resetSearchSeed;
  return c;
}

ControlSpec check(std::string name, int left, int top, int width, Text caption, ui::Handler clicked, int checked = 0) {
  ControlSpec c = inPanel(std::move(name), Kind::CheckBox, left, top, width, 28, std::move(caption));
  c.checked = checked;
  c.on.clicked = clicked;
  return c;
}

ControlSpec combo(std::string name, int left, int width, int height, std::vector<Text> items, int selected) {
  // Every combo is placed on the panel's first row at top 8; a combo meant elsewhere sets its top
  // afterwards, as the scheme combo does.
  ControlSpec c = inPanel(std::move(name), Kind::ComboBox, left, 8, width, height);
  c.items = std::move(items);
  c.selectedIndex = selected;
  c.on.itemSelected = resetSearchSeed;
  return c;
}

ControlSpec actionButton(std::string name, int left, Text caption, ui::Handler clicked) {
  // Both action buttons share the panel's bottom row at top 79, each 90 by 30, with a normal and a
  // pressed picture.
  ControlSpec c = inPanel(std::move(name), Kind::ImageButton, left, 79, 90, 30, std::move(caption));
  c.picture = asset("button-action");
  c.pressedPicture = asset("button-action-pressed");
  c.on.clicked = clicked;
  return c;
}

void addBusyMarks(std::vector<ControlSpec>& out) {
  // Lies over the close button while a search runs, so the window is not closed by accident.
  ControlSpec mark = placedControl("透明标签1", Kind::TransparentLabel, "", 752, 8, 40, 24);
  mark.visible = false;
  out.push_back(mark);
}

void addResultGrid(std::vector<ControlSpec>& out) {
  ControlSpec grid = placedControl("高级表格1", Kind::Grid, "", 6, 43, 786, 483);
  // One fixed header row; headSchemeResultGrid sets the header texts, the widths and the pick
  // column type at each opening and each start.
  grid.rows = 1;
  grid.columns = 7;
  grid.fixedRows = 1;
  grid.fixedColumns = 0;
  // A double-click hands the current row's seed to the served plan tab.
  grid.on.doubleClicked = applySearchedScheme;
  out.push_back(grid);
}

void addConditionPanel(std::vector<ControlSpec>& out) {
  // The panel starts at window top 529, just below the grid, which ends at 43 + 483 = 526.
  out.push_back(betting_layout::panel(kPanel, 6, 529, 786, 115));

  std::vector<Text> codeCounts;
  // Item n-1 reads n codes, so the combo index plus one is the code count.
  for (int n = 1; n <= 9; ++n) codeCounts.push_back(toText(n) + "码"_gbk);

  out.push_back(inPanel("标签10", Kind::Label, 8, 8, 65, 28, "搜索期数"_gbk));
  out.push_back(numberEdit("编辑框1", 76, 8, 70));
  out.push_back(inPanel("标签5", Kind::Label, 195, 8, 65, 28, "定码个数"_gbk));
  out.push_back(combo("组合框8", 264, 68, 28, codeCounts, 0));
  out.push_back(inPanel("标签6", Kind::Label, 373, 8, 65, 28, "计划周期"_gbk));
  out.push_back(numberEdit("编辑框3", 440, 8, 50));
  out.push_back(check("选择框1", 546, 8, 70, "盈亏额"_gbk, resetSearchSeed, 1));
  // The order must stay =, <=, >=, since readSearchCondition maps indexes 0, 1 and 2 to Equal,
  // AtMost and AtLeast; the default, 2, is >=.
  out.push_back(combo("组合框1", 626, 45, 25, {"=", "<=", ">="}, 2));
  out.push_back(numberEdit("编辑框6", 673, 8, 79));
  // The 推波 row sits across the panel's top edge.
  out.push_back(check("选择框6", 441, -15, 85, "推波搜索"_gbk, onWaveSearchTicked));
  out.push_back(numberEdit("编辑框2", 532, -15, 30));
  out.push_back(inPanel("标签11", Kind::Label, 582, -15, 22, 28, "中"_gbk));
  out.push_back(numberEdit("编辑框10", 606, -15, 30));
  out.push_back(check("选择框2", 8, 45, 85, "直线倍数"_gbk, selectMultipleMode));
  // Any input is allowed, since the multiples are separated by commas, and the text is
  // left-aligned for a long list.
  ControlSpec straight = numberEdit("编辑框4", 99, 45, 679, InputFilter::Any);
  straight.alignment = 0;
  out.push_back(straight);
  out.push_back(check("选择框3", 8, 80, 85, "方案倍数"_gbk, selectMultipleMode));
  // Starts empty with nothing selected; the window's created handler adds the stored scheme names.
  ControlSpec schemes = combo("组合框2", 99, 136, 28, {}, -1);
  schemes.top = 80;
  out.push_back(schemes);
  out.push_back(inPanel("标签7", Kind::Label, 246, 80, 65, 28, "单注成本"_gbk));
  ControlSpec cost = numberEdit("编辑框5", 314, 80, 70, InputFilter::Decimal);
  cost.on.textChanged = nullptr;  // the cost and the prize do not start the seeds again
  out.push_back(cost);
  out.push_back(inPanel("标签8", Kind::Label, 396, 80, 65, 28, "单注奖金"_gbk));
  ControlSpec prize = numberEdit("编辑框7", 464, 80, 70, InputFilter::Decimal);
  prize.on.textChanged = nullptr;
  out.push_back(prize);
  out.push_back(actionButton("超级按钮3", 563, "清除条件"_gbk, clearSearchConditions));
  out.push_back(actionButton("超级按钮4", 687, "开始搜索"_gbk, startSchemeSearch));

  // Over the place of the start button while a search runs.
  ControlSpec busy = placedControl("图片框1", Kind::PictureBox, "", 712, 608, 50, 30);
  busy.visible = false;
  busy.picture = asset("busy-search");
  out.push_back(busy);
}

}  // namespace

const ui::WindowLayout& schemeSearchWindowLayout() {
  static const ui::WindowLayout layout = [] {
    // The frame's minimise and close buttons call this window's handlers, and the closing event
    // runs the handler that abandons a running search.
    ui::WindowLayout l = toolWindowLayout("Vorlix-方案搜索"_gbk, kWidth, kHeight,
                                          {.minimiseLeft = 711,
                                           .closeLeft = 755,
                                           .minimise = minimiseSchemeSearchWindow,
                                           .close = closeSchemeSearchWindow});
    l.on.created = onSchemeSearchWindowCreated;
    l.on.closing = onSchemeSearchWindowDestroyed;
    addBusyMarks(l.controls);
    addResultGrid(l.controls);
    addConditionPanel(l.controls);
    return l;
  }();
  return layout;
}
