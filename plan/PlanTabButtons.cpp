#include "plan/PlanTabButtons.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ToolWindows.h"
#include "betting/SchemeSearchServices.h"
#include "plan/PlanTabRecord.h"
#include "plan/TabPlanWriter.h"

void startTabPlan(int tab) {
  Globals& g = globals();
  LockHold hold(*g.uiLock);
  g.currentPlanTabIndex = tab;
  const PlanTabControls page = planTabControls(tab);
  const Text seed = schemeSeed(tab, page.schemeCombo.selectedIndex() + 1);
  resetPlanGrid(tab);
  g.elapsedPeriods[tab] = 0;
  makeTabPlan(tab, seed, page.codeCountCombo.selectedIndex() + 1, toInteger(page.cycleEdit.text()));
}

void startPlan() {
  Globals& g = globals();
  {
    LockHold hold(*g.uiLock);
    // A plan is made from the latest draw and the one before it.
    if (g.historyNumbers.count() >= 2) {
      startTabPlan(main_window::planTabControl().currentTab());
      return;
    }
  }
  // Shown after the lock is left: a modal box must not hold up the worker.
  ui::messageBox("没有号码数据，请先获取号码数据后再开始计划"_gbk);
}

void copyPlanNumbers() {
  Globals& g = globals();
  Text bets;
  {
    // The search thread reads currentPlanTabIndex under the lock.
    LockHold hold(*g.uiLock);
    const int cur = main_window::planTabControl().currentTab();
    g.currentPlanTabIndex = cur;
    bets = planTabControls(cur).betListBox.text();
  }
  if (!ui::setClipboardText(bets)) {
    ui::messageBox("复制失败，请重新复制"_gbk);
  }
}

void openSchemeSearchForTab() {
  Globals& g = globals();
  {
    LockHold hold(*g.uiLock);
    g.currentPlanTabIndex = main_window::planTabControl().currentTab();
  }
  if (g.schemeSearchOpen.load() != 0) {
    bringBackCentred("Vorlix-方案搜索"_gbk);
  } else {
    loadSchemeSearchWindow();
  }
}
