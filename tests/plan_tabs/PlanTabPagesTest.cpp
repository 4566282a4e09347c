// Opening, switching, evicting and closing plan tabs, with the 21 lists kept in step.

#include <vector>

#include "PlanTabFixture.h"
#include "ui/Model.h"

namespace {

using PlanTabPages = PlanTabFixture;

// Padding the current plan tab's caption carries in place of the single trailing space the other
// plan tabs keep, as in " 千百个直" plus six spaces against " 万位定码 ".
const Text kSix = "      ";

// Every PlanTab list has one element per PlanTab tab.
void expectListsInStep(int planTabs) {
  // The lists are indexed from 1 like the tabs (playCode[1] belongs to tab 1 while count() is 1),
  // so planTabs counts plan tabs only and is the tab count less the home tab.
  Globals& g = globals();
  // One list per kind of page control, so each page control must be added and removed together
  // with the plan lists.
  for (List<ui::ControlRef>* list : planTabControlLists(g)) EXPECT_EQ(list->count(), planTabs);
  EXPECT_EQ(g.playCode.count(), planTabs);
  EXPECT_EQ(g.schemeSeeds.count(), planTabs);
  EXPECT_EQ(g.playName.count(), planTabs);
  EXPECT_EQ(g.planSets.count(), planTabs);
  EXPECT_EQ(g.elapsedPeriods.count(), planTabs);
}

// Opening the first play adds tab 1 after the home tab, selects it, pads its caption as the
// current tab, and appends the name followed by a comma to openPlanNames.
TEST_F(PlanTabPages, FirstClickOpensAFreshTabForThePlay) {
  open("千百个直"_gbk);
  ASSERT_EQ(tabs().tabCount(), 2);
  EXPECT_EQ(tabs().currentTab(), 1);
  EXPECT_EQ(tabs().tabCaption(1), " 千百个直"_gbk + kSix);
  EXPECT_EQ(tabs().tabCaption(0), " 首页功能区 "_gbk);
  const Globals& g = globals();
  EXPECT_EQ(g.openPlanNames, "千百个直,"_gbk);
  EXPECT_EQ(g.playCode[1], Text("3-8-d"));
  EXPECT_EQ(g.schemeSeeds[1], Text("8888\r\n"));
  EXPECT_EQ(g.playName[1], "千百个直"_gbk);
  EXPECT_EQ(g.planSets[1], Text());
  EXPECT_EQ(g.elapsedPeriods[1], 0);
  expectListsInStep(1);

  // A new page is a copy of the template page placed inside the tab control, with its own grid,
  // combos, checks and copy button.
  const PlanTabControls p = page(1);
  EXPECT_TRUE(p.tabPanel.visible());
  EXPECT_EQ(p.tabPanel.parent(), tabs());
  EXPECT_EQ(p.tabPanel.left(), 5);
  EXPECT_EQ(p.tabPanel.top(), 35);
  EXPECT_EQ(p.planGrid.parent(), p.tabPanel);
  EXPECT_EQ(p.copyNumbersButton.left(), 790);
  EXPECT_EQ(p.copyNumbersButton.top(), 342);
  EXPECT_EQ(p.planGrid.rowCount(), 1);
  // Row 0 of the grid is the header row, which is why a fresh plan grid already has one row.
  const std::vector<Text> headers = {"序号"_gbk, "计划期数"_gbk, "计划玩法"_gbk, "计划码数"_gbk, "计划号码"_gbk, "计划结果"_gbk};
  const std::vector<int> widths = {50, 90, 70, 60, 290, 90};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(p.planGrid.cellValue(0, c), headers[static_cast<std::size_t>(c)]);
    EXPECT_EQ(p.planGrid.columnWidth(c), widths[static_cast<std::size_t>(c)]);
  }
  EXPECT_EQ(p.schemeCombo.text(), "默认方案"_gbk);
  EXPECT_EQ(p.codeCountCombo.text(), "5码"_gbk);
  EXPECT_EQ(p.cycleEdit.text(), Text("3"));
  EXPECT_EQ(p.reverseCheck.checked(), 0);
  EXPECT_EQ(p.spliceCallCheck.checked(), 0);
  EXPECT_EQ(p.copyNumbersButton.caption(), "复制号码"_gbk);
  // The template page stays hidden and unchanged.
  EXPECT_FALSE(h.control("外形框11").visible());
}

// With home plus three plan tabs, only the selected tab 2 gets the six-space padding; the close
// button sits at 79 × 2 + 92 = 250.
TEST_F(PlanTabPages, ThreeTabsCaptionsAndCloseButtonPlace) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  open("百位定码"_gbk);
  ui::headless::selectTab(tabs(), 2);
  EXPECT_EQ(tabs().tabCaption(1), " 万位定码 "_gbk);
  EXPECT_EQ(tabs().tabCaption(2), " 千位定码"_gbk + kSix);
  EXPECT_EQ(tabs().tabCaption(3), " 百位定码 "_gbk);
  EXPECT_TRUE(closeButton().visible());
  EXPECT_EQ(closeButton().left(), 250);
  EXPECT_EQ(closeButton().top(), 5);

  // Left 79 × current + 92 for every tab.
  for (int tab : {1, 3}) {
    ui::headless::selectTab(tabs(), tab);
    EXPECT_EQ(closeButton().left(), 79 * tab + 92);
  }
}

// A play already open is found by name and selected, moving the padding to it without touching any
// list.
TEST_F(PlanTabPages, OpenPlayIsSelectedAgainAndNothingIsAdded) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  open("万位定码"_gbk);
  EXPECT_EQ(tabs().tabCount(), 3);
  EXPECT_EQ(tabs().currentTab(), 1);
  EXPECT_EQ(tabs().tabCaption(1), " 万位定码"_gbk + kSix);
  EXPECT_EQ(tabs().tabCaption(2), " 千位定码 "_gbk);
  EXPECT_EQ(globals().openPlanNames, "万位定码,千位定码,"_gbk);
  expectListsInStep(2);
}

// Selecting home hides the close button and every page and removes all padding.
TEST_F(PlanTabPages, HomeTabHidesEveryPageAndAPlanTabShowsItsOwnInFront) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  ui::headless::selectTab(tabs(), 0);
  EXPECT_FALSE(closeButton().visible());
  EXPECT_FALSE(page(1).tabPanel.visible());
  EXPECT_FALSE(page(2).tabPanel.visible());
  EXPECT_EQ(tabs().tabCaption(1), " 万位定码 "_gbk);
  EXPECT_EQ(tabs().tabCaption(2), " 千位定码 "_gbk);

  // Selecting a plan tab shows only its own page, so startPlan reaches tab 1's plan and leaves tab
  // 2 empty.
  ui::headless::selectTab(tabs(), 1);
  EXPECT_TRUE(page(1).tabPanel.visible());
  EXPECT_FALSE(page(2).tabPanel.visible());
  // The page in front takes the clicks: its button starts its own plan.
  startPlan();
  EXPECT_FALSE(globals().planSets[1].empty());
  EXPECT_TRUE(globals().planSets[2].empty());
}

// Home plus nine plays makes ten tabs, the limit here; a tenth play drops tab 1, shifts the rest
// down one and opens the newcomer as tab 9.
TEST_F(PlanTabPages, TenthPlayEvictsTheOldest) {
  const std::vector<Text> plays = {"万位定码"_gbk, "千位定码"_gbk, "百位定码"_gbk, "十位定码"_gbk, "个位定码"_gbk,
                                   "前二直选"_gbk, "万百直选"_gbk, "万十直选"_gbk, "万个直选"_gbk};
  for (const Text& play : plays) open(play);
  ASSERT_EQ(tabs().tabCount(), 10);
  const PlanTabControls oldest = page(1);
  open("后三直选"_gbk);

  EXPECT_EQ(tabs().tabCount(), 10);
  EXPECT_EQ(tabs().currentTab(), 9);
  EXPECT_EQ(tabs().tabCaption(1), " 千位定码 "_gbk);
  EXPECT_EQ(tabs().tabCaption(9), " 后三直选"_gbk + kSix);
  EXPECT_FALSE(oldest.tabPanel.exists());
  EXPECT_FALSE(oldest.planGrid.exists());
  const Globals& g = globals();
  EXPECT_EQ(findText(g.openPlanNames, "万位定码"_gbk), -1);
  // After the shift, tab 1 holds the play that was tab 2.
  EXPECT_EQ(g.playCode[1], Text("1-2-d"));
  EXPECT_EQ(g.playCode[9], Text("3-10-d"));
  expectListsInStep(9);

  // The evicted play opens afresh as the last tab.
  open("万位定码"_gbk);
  EXPECT_EQ(tabs().tabCaption(9), " 万位定码"_gbk + kSix);
  EXPECT_EQ(g.playCode[9], Text("1-1-d"));
  EXPECT_EQ(findText(g.openPlanNames, "千位定码"_gbk), -1);
  expectListsInStep(9);
}

// Closing tab 2 of three shifts tab 3 into index 2 and selects it, so the close button stays at
// 250.
TEST_F(PlanTabPages, ClosingTheMiddleTabSelectsTheOneThatTakesItsPlace) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  open("百位定码"_gbk);
  ui::headless::selectTab(tabs(), 2);
  const PlanTabControls middle = page(2);
  ASSERT_TRUE(ui::headless::click(closeButton()));

  EXPECT_EQ(tabs().tabCount(), 3);
  EXPECT_EQ(tabs().currentTab(), 2);
  EXPECT_EQ(tabs().tabCaption(2), " 百位定码"_gbk + kSix);
  EXPECT_EQ(tabs().tabCaption(1), " 万位定码 "_gbk);
  EXPECT_TRUE(page(2).tabPanel.visible());
  EXPECT_FALSE(middle.tabPanel.exists());
  EXPECT_FALSE(middle.copyNumbersButton.exists());
  EXPECT_EQ(globals().openPlanNames, "万位定码,百位定码,"_gbk);
  EXPECT_EQ(globals().playCode[2], Text("1-3-d"));
  EXPECT_EQ(closeButton().left(), 250);
  expectListsInStep(2);
}

// Closing the last tab selects the one before it, putting the close button at 79 × 1 + 92 = 171.
TEST_F(PlanTabPages, ClosingTheLastTabSelectsTheOneBefore) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  ASSERT_TRUE(ui::headless::click(closeButton()));
  EXPECT_EQ(tabs().tabCount(), 2);
  EXPECT_EQ(tabs().currentTab(), 1);
  EXPECT_EQ(tabs().tabCaption(1), " 万位定码"_gbk + kSix);
  EXPECT_EQ(closeButton().left(), 171);
  expectListsInStep(1);

  // Closing the only PlanTab leaves the home tab.
  ASSERT_TRUE(ui::headless::click(closeButton()));
  EXPECT_EQ(tabs().tabCount(), 1);
  EXPECT_EQ(tabs().currentTab(), 0);
  EXPECT_FALSE(closeButton().visible());
  EXPECT_EQ(globals().openPlanNames, Text());
  expectListsInStep(0);
}

// Closing drops every list entry of the tab, so reopening the same play starts with no plan, no
// count, only the header row and template captions.
TEST_F(PlanTabPages, ReopeningAfterCloseGivesFreshData) {
  open("千百个直"_gbk);
  startPlan();
  draw("11111");
  ASSERT_FALSE(globals().planSets[1].empty());
  ui::headless::click(closeButton());
  open("千百个直"_gbk);
  const Globals& g = globals();
  EXPECT_EQ(g.planSets[1], Text());
  EXPECT_EQ(g.elapsedPeriods[1], 0);
  EXPECT_EQ(page(1).planGrid.rowCount(), 1);
  EXPECT_EQ(page(1).betListBox.text(), Text());
  EXPECT_EQ(page(1).copyNumbersButton.caption(), "复制号码"_gbk);
  EXPECT_EQ(page(1).planReportLabel.caption(), Text());
}

// The scheme search serves the tab whose button was pressed, whichever index it moves to.
TEST_F(PlanTabPages, CurrentPlanTabIndexFollowsItsTabAndDropsWithIt) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  open("百位定码"_gbk);
  EXPECT_EQ(globals().currentPlanTabIndex, 0);
  startPlan();  // on tab 3
  EXPECT_EQ(globals().currentPlanTabIndex, 3);

  ui::headless::selectTab(tabs(), 1);
  EXPECT_EQ(globals().currentPlanTabIndex, 3);  // switching tabs changes nothing
  // Tab 1 is closed, so the served tab 3 shifts to 2 and the index follows it.
  ui::headless::click(closeButton());
  EXPECT_EQ(globals().currentPlanTabIndex, 2);
  EXPECT_EQ(globals().playName[2], "百位定码"_gbk);

  ui::headless::selectTab(tabs(), 2);
  // Closing the served tab itself sets the index back to 0.
  ui::headless::click(closeButton());
  EXPECT_EQ(globals().currentPlanTabIndex, 0);

  // An eviction of the served tab drops it too.
  ui::headless::click(current().copyNumbersButton);  // tab 1, 千位定码
  EXPECT_EQ(globals().currentPlanTabIndex, 1);
  // Home and 千位定码 plus nine more plays reach ten tabs at the eighth; the ninth evicts the served
  // tab 1.
  for (const Text& play : {"个位定码"_gbk, "前二直选"_gbk, "万百直选"_gbk, "万十直选"_gbk, "万个直选"_gbk,
                           "千百直选"_gbk, "千十直选"_gbk, "千个直选"_gbk, "百十直选"_gbk}) {
    open(play);
  }
  EXPECT_EQ(tabs().tabCount(), 10);
  EXPECT_EQ(globals().currentPlanTabIndex, 0);
}

}  // namespace
