/*
 * Describes the direct-plan window once as a static layout: a tool frame with minimise and close
 * buttons, then one panel holding the selection row, the plan grid, the numbers box and the copy
 * button. Each control is placed relative to the panel and named as the window file's lookups
 * expect. Each control also carries its handler from the window file.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"
#include "direct_plan/DirectPlanWindow.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 989;
constexpr int kHeight = 563;

// Labels share the selection row's top of 9 and the tool font at 15.
ControlSpec caption(std::string name, int left, Text text) {
  ControlSpec c = withToolFont(inToolPanel(std::move(name), Kind::Label, left, 9, 75, 26), 15);
  c.caption = std::move(text);
  return c;
}

ControlSpec combo(std::string name, int left, std::vector<Text> items) {
  ControlSpec c = withToolFont(inToolPanel(std::move(name), Kind::ComboBox, left, 9, 88, 20), 15);
  c.items = std::move(items);
  // Every combo refills the size list on selection; the size combo drops this handler below.
  c.on.itemSelected = refillBetSizeOptions;
  return c;
}

ControlSpec actionButton(std::string name, int left, int top, Text text, ui::Handler clicked) {
  ControlSpec c = withToolFont(inToolPanel(std::move(name), Kind::ImageButton, left, top, 90, 30), 15);
  c.caption = std::move(text);
  c.picture = asset("button-action");
  c.pressedPicture = asset("button-action-pressed");
  c.on.clicked = clicked;
  return c;
}

void addPanel(std::vector<ControlSpec>& out) {
  // Every control below the title band lies in this panel, placed relative to it.
  out.push_back(toolPanel(6, 43, 978, 515));

  out.push_back(caption("标签5", 10, "计划玩法"_gbk));
  out.push_back(combo("组合框1", 89, {"前二"_gbk, "后二"_gbk, "前三"_gbk, "中三"_gbk, "后三"_gbk}));
  out.push_back(caption("标签6", 187, "玩法类型"_gbk));
  out.push_back(combo("组合框2", 266, {"直选"_gbk, "组选"_gbk, "胆码"_gbk}));
  out.push_back(caption("标签10", 365, "号码注数"_gbk));
  ControlSpec size = combo("组合框3", 444, {});
  // The size box starts empty and is filled by refillBetSizeOptions, so choosing a size must not
  // refill it.
  size.on.itemSelected = nullptr;
  out.push_back(size);
  out.push_back(caption("标签11", 544, "计划期数"_gbk));
  ControlSpec periods = withToolFont(inToolPanel("编辑框1", Kind::EditBox, 626, 9, 64, 26), 16);
  // A plan covers 3 draws until the user changes the box.
  periods.caption = "3";
  periods.alignment = 2;
  out.push_back(periods);
  out.push_back(actionButton("超级按钮9", 745, 8, "开始计划"_gbk, startDirectPlan));

  ControlSpec grid = inToolPanel("高级表格6", Kind::Grid, 3, 44, 970, 420);
  grid.rows = 1;
  // Six columns and one fixed header row, matching kPlanColumns in the window file.
  grid.columns = 6;
  grid.fixedRows = 1;
  grid.fixedColumns = 0;
  out.push_back(grid);
  ControlSpec numbers = inToolPanel("编辑框8", Kind::EditBox, 3, 469, 871, 42);
  numbers.multiLine = true;
  out.push_back(numbers);
  out.push_back(actionButton("超级按钮3", 881, 475, "复制号码"_gbk, copyDirectPlanNumbers));
}

}  // namespace

const ui::WindowLayout& directPlanWindowLayout() {
  // Built on the first call and shared after, so every load uses the same layout and title.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = toolWindowLayout("Vorlix-直推计划"_gbk, kWidth, kHeight,
                                          {.minimiseLeft = 907,
                                           .closeLeft = 951,
                                           .minimise = minimiseDirectPlanWindow,
                                           .close = closeDirectPlanWindow});
    l.on.created = onDirectPlanWindowCreated;
    l.on.closing = onDirectPlanWindowClosing;
    addPanel(l.controls);
    return l;
  }();
  return layout;
}
