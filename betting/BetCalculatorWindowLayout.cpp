#include <string>
#include <utility>

#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"
#include "betting/BetCalculatorWindow.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 570;
constexpr int kHeight = 600;
const int kPageBack = rgbColor(238, 243, 251);

ControlSpec placed(std::string name, Kind kind, std::string parent, int left, int top, int width, int height) {
  ControlSpec c;
  c.name = std::move(name);
  c.kind = kind;
  c.parent = std::move(parent);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = 14;
  return c;
}

ControlSpec panel(std::string name, int left, int top, int width, int height) {
  ControlSpec c = placed(std::move(name), Kind::ShapeBox, "", left, top, width, height);
  c.backColor = kPageBack;
  return c;
}

ControlSpec label(std::string name, int left, int top, int width, Text text) {
  ControlSpec c = placed(std::move(name), Kind::Label, "外形框12", left, top, width, 26);
  c.caption = std::move(text);
  return c;
}

ControlSpec box(std::string name, int left, int top, int width, Text initial) {
  ControlSpec c = placed(std::move(name), Kind::EditBox, "外形框12", left, top, width, 26);
  c.caption = std::move(initial);
  return c;
}

ControlSpec modeBox(std::string name, int top, Text text) {
  ControlSpec c = placed(std::move(name), Kind::CheckBox, "外形框12", 8, top, 80, 26);
  c.caption = std::move(text);
  c.on.clicked = selectBetMode;
  return c;
}

void addInputPanel(std::vector<ControlSpec>& out) {
  out.push_back(panel("外形框12", 6, 43, 558, 178));
  out.push_back(modeBox("选择框1", 8, "固定利润"_gbk));
  out.push_back(modeBox("选择框2", 42, "固定利率"_gbk));
  out.push_back(modeBox("选择框3", 76, "累加利润"_gbk));
  out.push_back(modeBox("选择框4", 110, "阶梯倍投"_gbk));
  out.push_back(modeBox("选择框5", 144, "自由倍数"_gbk));

  out.push_back(label("标签5", 96, 8, 80, "利润金额："_gbk));
  out.push_back(box("编辑框14", 180, 8, 90, "10"));
  out.push_back(label("标签6", 96, 42, 80, "利率比例："_gbk));
  out.push_back(box("编辑框13", 180, 42, 90, "10"));
  out.push_back(label("标签7", 96, 76, 110, "每期累加金额："_gbk));
  out.push_back(box("编辑框12", 210, 76, 60, "10"));
  out.push_back(label("标签8", 96, 110, 80, "起始倍数："_gbk));
  out.push_back(box("编辑框11", 180, 110, 50, "10"));
  out.push_back(label("标签9", 236, 110, 80, "每期递增："_gbk));
  out.push_back(box("编辑框10", 320, 110, 50, "10"));
  out.push_back(box("编辑框21", 96, 144, 282, "1,2,5,10,21,45"));

  out.push_back(label("标签10", 398, 8, 80, "单注金额："_gbk));
  out.push_back(box("编辑框8", 482, 8, 70, "2"));
  out.push_back(label("标签11", 398, 42, 80, "单注奖金："_gbk));
  out.push_back(box("编辑框6", 482, 42, 70, "1950"));
  out.push_back(label("标签12", 398, 76, 80, "号码注数："_gbk));
  out.push_back(box("编辑框7", 482, 76, 70, "500"));
  out.push_back(label("标签13", 398, 110, 80, "倍投期数："_gbk));
  out.push_back(box("编辑框19", 482, 110, 70, "10"));

  ControlSpec calculate = placed("超级按钮7", Kind::ImageButton, "外形框12", 452, 145, 65, 26);
  calculate.caption = "倍投计算"_gbk;
  calculate.picture = asset("button-action");
  calculate.pressedPicture = asset("button-action-pressed");
  calculate.on.clicked = calculateMultipleBets;
  out.push_back(calculate);
}

void addTablePanel(std::vector<ControlSpec>& out) {
  out.push_back(panel("外形框13", 6, 225, 558, 369));
  ControlSpec grid = placed("高级表格3", Kind::Grid, "外形框13", 3, 3, 552, 363);
  grid.rows = 1;
  grid.columns = 5;
  grid.fixedRows = 1;
  grid.fixedColumns = 0;
  grid.columnWidths = {60, 60, 60, 60, 60};
  out.push_back(grid);
}

}  // namespace

const ui::WindowLayout& betCalculatorWindowLayout() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.title = "Vorlix-倍投计算"_gbk;
    l.left = 50;
    l.top = 50;
    l.width = kWidth;
    l.height = kHeight;
    l.drawsOwnTitleBand = true;
    l.backColor = kPageBack;
    l.icon = asset("icon-32");
    l.on.created = onBetCalculatorWindowCreated;
    l.controls = toolWindowFrame(kWidth, kHeight,
                                 {.minimiseLeft = 485,
                                  .closeLeft = 529,
                                  .minimise = minimiseBetCalculatorWindow,
                                  .close = closeBetCalculatorWindow});
    addInputPanel(l.controls);
    addTablePanel(l.controls);
    return l;
  }();
  return layout;
}
