/*
 * Opens, lays out, switches and closes the PlanTabs of the plan tab control. openPlay records the
 * play name in openPlanNames, adds a tab and clones the template page into it through
 * buildPlanPageIn, then appends the tab's data. The control and data lists stay indexed like the
 * tabs, with tab 0 holding no PlanTab. showCurrentPlanTab keeps the captions, the close button and
 * the visible page in step with the current tab. closePlanTab removes a tab's name, tab and record
 * together.
 */
#include "plan/PlanTabPages.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"

namespace {

// The template page: the controls every PlanTab copies, in the order of its record.
constexpr std::string_view kTemplate[16] = {"外形框11", "标签12",     "组合框1",     "标签10",
                                            "组合框2",  "标签11",     "编辑框3",     "选择框2",
                                            "超级按钮30", "超级按钮32", "高级表格2",   "超级编辑框1",
                                            "选择框3",  "超级按钮33", "标签13",      "外形框12"};
constexpr int kPlanGridField = 10;
constexpr int kPanelLeft = 5;
constexpr int kPanelTop = 35;

// A tab's play name: its caption without the blanks around it.
Text tabName(const ui::Control& tabs, int index) { return replaceText(tabs.tabCaption(index), " ", ""); }

// openPlanNames holds each open name followed by a comma, so the name is removed together with its
// comma.
void removeOpenName(const Text& name) {
  Globals& g = globals();
  g.openPlanNames = replaceText(g.openPlanNames, name + ",", "");
}

}  // namespace

Text planButtonPlayCode(std::string_view designedName) {
  for (const PlanButton& b : planButtons()) {
    if (toUtf8(b.formName) == designedName) return b.playCode;
  }
  return Text();
}

void openPlanTab() {
  const ui::Control button = ui::eventSource();
  openPlay(main_window::planTabControl(), button.caption(), planButtonPlayCode(button.designedName()));
}

void openPlay(const ui::Control& constTabs, const Text& name, const Text& code) {
  Globals& g = globals();
  LockHold hold(*g.uiLock);
  ui::Control tabs = constTabs;

  // findText tests for a substring. A name not yet found gets a new tab; otherwise the loop below
  // selects the first tab whose caption contains it.
  if (findText(g.openPlanNames, name) == -1) {
    g.openPlanNames += name + ",";
    if (tabs.tabCount() == 10) {
      // Nine PlanTabs are the most: the leftmost, the oldest, makes room.
      removeOpenName(tabName(tabs, 1));
      // The name, the tab and the record at index 1 go together, so the lists stay aligned with
      // the tab indices.
      tabs.removeTab(1);
      removePlanTabElement(1);
    }
    tabs.addTab(" " + name + " ");
    buildPlanPageIn(tabs);
    // Raises tabChanged, which runs onPlanTabChanged for the new tab.
    tabs.setCurrentTab(tabs.tabCount() - 1);
    appendPlanTabData(code, name);
    return;
  }

  for (int i = 1; i <= tabs.tabCount() - 1; ++i) {
    if (findText(tabs.tabCaption(i), name) != -1) {
      tabs.setCurrentTab(i);
      showCurrentPlanTab(tabs);
      break;
    }
  }
}

void buildPlanPage() { buildPlanPageIn(main_window::planTabControl()); }

// Clone k of kTemplate is appended to control list k. Only the panel clone is placed on the tab
// control, at (5, 35). Clones 1 to 15 become children of that panel, at the original controls'
// left and top.
void buildPlanPageIn(const ui::Control& tabs) {
  Globals& g = globals();
  const ui::Control window = tabs.window();
  const auto lists = planTabControlLists(g);
  ui::Control copies[16];
  for (int k = 0; k < 16; ++k) {
    copies[k] = ui::controlByName(window, kTemplate[k]).clone();
    lists[static_cast<std::size_t>(k)]->append(copies[k].ref());
  }

  ui::Control panel = copies[0];
  panel.setParent(tabs);
  panel.setLeft(kPanelLeft);
  panel.setTop(kPanelTop);
  panel.setVisible(true);
  for (int k = 1; k < 16; ++k) {
    ui::Control copy = copies[k];
    const ui::Control original = ui::controlByName(window, kTemplate[k]);
    copy.setParent(panel);
    copy.setLeft(original.left());
    copy.setTop(original.top());
    copy.setVisible(true);
    if (k == kPlanGridField) headPlanGrid(copy);
  }
}

void headPlanGrid(const ui::Control& constGrid) {
  static const Text kHeaders[6] = {"序号"_gbk, "计划期数"_gbk, "计划玩法"_gbk,
                                   "计划码数"_gbk, "计划号码"_gbk, "计划结果"_gbk};
  // The six widths total 650.
  static constexpr int kWidths[6] = {50, 90, 70, 60, 290, 90};
  ui::Control grid = constGrid;
  const int back = rgbColor(238, 243, 251);
  grid.setCellBackColor(back);
  grid.setFixedBackColor(back);
  grid.setGridBackColor(back);
  grid.setRowCount(1);
  for (int column = 0; column < 6; ++column) {
    grid.setCellText(0, column, kHeaders[column]);
    grid.setColumnWidth(column, kWidths[column]);
  }
  grid.setAlignment(0, 0, grid.rowCount() - 1, grid.columnCount() - 1, 2);
}

void onPlanTabChanged() { showCurrentPlanTab(main_window::planTabControl()); }

// Tab 0 hides every page and the close button. Any other current tab gets extra blanks after its
// caption to make room for the close button at (cur + 1) × 80 + 12 − cur; for tab 2 that is 250.
void showCurrentPlanTab(const ui::Control& constTabs) {
  Globals& g = globals();
  ui::Control tabs = constTabs;
  ui::Control closeButton = ui::controlByName(tabs.window(), "超级按钮34");
  const int cur = tabs.currentTab();
  if (cur != 0) {
    for (int i = 1; i <= tabs.tabCount() - 1; ++i) {
      tabs.setTabCaption(i, " " + tabName(tabs, i) + (i == cur ? Text("      ") : Text(" ")));
    }
    closeButton.setVisible(true);
    closeButton.setLeft((cur + 1) * 80 + 12 - cur);
    ui::Control page(g.tabPanel[cur]);
    page.bringToFront();
    page.setVisible(true);
    return;
  }
  closeButton.setVisible(false);
  for (ui::ControlRef page : g.tabPanel) ui::Control(page).setVisible(false);
  for (int i = 1; i <= tabs.tabCount() - 1; ++i) tabs.setTabCaption(i, " " + tabName(tabs, i) + " ");
}

// Does nothing on tab 0. The tab now at the closed index becomes current, or the new last tab if
// the closed tab was last. Closing tab 3 of tabs 0 to 3 selects tab 2.
void closePlanTab() {
  Globals& g = globals();
  LockHold hold(*g.uiLock);
  ui::Control tabs = main_window::planTabControl();
  const int a = tabs.currentTab();
  if (a < 1) return;
  removeOpenName(tabName(tabs, a));
  tabs.removeTab(a);
  removePlanTabElement(a);
  const int last = tabs.tabCount() - 1;
  tabs.setCurrentTab(a > last ? last : a);
  onPlanTabChanged();
}
