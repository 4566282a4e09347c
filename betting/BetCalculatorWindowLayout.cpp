/*
 * Builds the bet calculator window's layout on top of the tool window frame. It has an input panel
 * with the five mode boxes and each mode's entry boxes beside them, the shared stake, prize, bet
 * count and period boxes, and the calculate button. Below it, a second panel holds the result
 * grid. The control names are the ones BetCalculatorWindow looks up by text, so a name changed on
 * one side only breaks its lookup.
 */
#include <vector>

#include "app/ToolWindowFrame.h"
#include "betting/BetCalculatorWindow.h"
#include "betting/BettingControls.h"

namespace {

using namespace betting_layout;
using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 570;
constexpr int kHeight = 600;
const std::string kInputs = "外形框12";

// Every mode box calls selectBetMode, which tells them apart by designed name. Their tops, 8 to
// 144 in steps of 34, are the rows the mode's entry boxes share.
ControlSpec modeBox(std::string name, int top, Text text) {
  ControlSpec c = placed(std::move(name), Kind::CheckBox, kInputs, 8, top, 80, 26);
  c.caption = std::move(text);
  c.on.clicked = selectBetMode;
  return c;
}

void addInputPanel(std::vector<ControlSpec>& out) {
  out.push_back(panel(kInputs, 6, 43, 558, 178));
  out.push_back(modeBox("选择框1", 8, "固定利润"_gbk));
  out.push_back(modeBox("选择框2", 42, "固定利率"_gbk));
  out.push_back(modeBox("选择框3", 76, "累加利润"_gbk));
  out.push_back(modeBox("选择框4", 110, "阶梯倍投"_gbk));
  out.push_back(modeBox("选择框5", 144, "自由倍数"_gbk));

  // Each mode's label and entry box sit at the same top as its mode box; for example, 利润金额 at 8
  // sits beside 选择框1 and its box 编辑框14.
  out.push_back(label("标签5", kInputs, 96, 8, 80, "利润金额："_gbk));
  out.push_back(box("编辑框14", kInputs, 180, 8, 90, "10"));
  out.push_back(label("标签6", kInputs, 96, 42, 80, "利率比例："_gbk));
  out.push_back(box("编辑框13", kInputs, 180, 42, 90, "10"));
  out.push_back(label("标签7", kInputs, 96, 76, 110, "每期累加金额："_gbk));
  out.push_back(box("编辑框12", kInputs, 210, 76, 60, "10"));
  out.push_back(label("标签8", kInputs, 96, 110, 80, "起始倍数："_gbk));
  out.push_back(box("编辑框11", kInputs, 180, 110, 50, "10"));
  out.push_back(label("标签9", kInputs, 236, 110, 80, "每期递增："_gbk));
  out.push_back(box("编辑框10", kInputs, 320, 110, 50, "10"));
  out.push_back(box("编辑框21", kInputs, 96, 144, 282, "1,2,5,10,21,45"));

  out.push_back(label("标签10", kInputs, 398, 8, 80, "单注金额："_gbk));
  out.push_back(box("编辑框8", kInputs, 482, 8, 70, "2"));
  out.push_back(label("标签11", kInputs, 398, 42, 80, "单注奖金："_gbk));
  out.push_back(box("编辑框6", kInputs, 482, 42, 70, "1950"));
  out.push_back(label("标签12", kInputs, 398, 76, 80, "号码注数："_gbk));
  out.push_back(box("编辑框7", kInputs, 482, 76, 70, "500"));
  out.push_back(label("标签13", kInputs, 398, 110, 80, "倍投期数："_gbk));
  out.push_back(box("编辑框19", kInputs, 482, 110, 70, "10"));
  // The calculate button reads every box on this panel, each by the name given here.
  out.push_back(button("超级按钮7", kInputs, 452, 145, 65, "倍投计算"_gbk, calculateMultipleBets));
}

void addTablePanel(std::vector<ControlSpec>& out) {
  out.push_back(panel("外形框13", 6, 225, 558, 369));
  // One fixed header row and five columns to start; headTable resets the grid to one row and seven
  // columns on every calculation.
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
  // A static local, built on the first call; later calls return the same layout.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = toolWindowLayout("Vorlix-倍投计算"_gbk, kWidth, kHeight,
                                          {.minimiseLeft = 485,
                                           .closeLeft = 529,
                                           .minimise = minimiseBetCalculatorWindow,
                                           .close = closeBetCalculatorWindow});
    l.on.created = onBetCalculatorWindowCreated;
    addInputPanel(l.controls);
    addTablePanel(l.controls);
    return l;
  }();
  return layout;
}
