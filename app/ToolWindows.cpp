/*
 * Pairs each home-tab tool button with the routine that opens its window. The splice window is
 * opened fresh, or brought forward when its flag says it is already open.
 */
#include "app/ToolWindows.h"

#include "app/Globals.h"
#include "betting/BetCalculatorWindow.h"
#include "betting/BetSchemeWindow.h"
#include "combined_plan/CombinedPlanWindow.h"
#include "direct_plan/DirectPlanWindow.h"
#include "filters/FourDigitFilterWindow.h"
#include "filters/ThreeDigitFilterWindow.h"
#include "filters/TwoDigitFilterWindow.h"
#include "splice/SpliceServices.h"
#include "trend/TrendWindow.h"

const std::array<ToolButton, 9>& toolButtons() {
  // Each window's opener goes here when its window is built.
  static const std::array<ToolButton, 9> buttons{{
      {"超级按钮19", "拼接交集", 15, 350, openSpliceWindowFromHome},
      {"超级按钮20", "倍投计算", 126, 350, openBetCalculatorWindow},
      {"超级按钮21", "高级倍投", 237, 350, openBetSchemeWindow},
      {"超级按钮7", "号码走势", 348, 350, openTrendWindow},
      {"超级按钮9", "综合计划", 459, 350, openCombinedPlanWindow},
      {"超级按钮13", "直推计划", 573, 350, openDirectPlanWindow},
      {"超级按钮14", "二星缩水", 15, 398, openTwoDigitFilterWindow},
      {"超级按钮15", "三星缩水", 126, 398, openThreeDigitFilterWindow},
      {"超级按钮18", "四星缩水", 240, 398, openFourDigitFilterWindow},
  }};
  return buttons;
}

void openSpliceWindowFromHome() {
  // Read without uiLock: only the window thread, which runs this, writes the flag.
  if (globals().spliceWindowOpen.load() == 1) {
    // Found by this exact title, so it has to match the title the splice window loads with.
    bringBackCentred("Vorlix-万能拼接"_gbk);
  } else {
    loadSpliceWindow();
  }
}

void bringBackCentred(const Text& title) {
  // Both position calls, 2 then 1, act on the one window found by title.
  ui::Control window = ui::findWindow(title);
  window.setPosition(2);
  window.setPosition(1);
}
