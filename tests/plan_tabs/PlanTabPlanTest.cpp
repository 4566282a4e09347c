// Starting, copying and scoring a plan tab's plan through new draws, and its streak report.

#include <vector>

#include "PlanTabFixture.h"
#include "plan/PlanEngine.h"

namespace {

constexpr int kRed = 255;

class PlanTabPlan : public PlanTabFixture {
 protected:
  // Opens the play and starts its plan with the cycle text given.
  void openAndStart(const Text& name, const Text& cycle = "3") {
    open(name);
    ui::headless::type(current().cycleEdit, cycle);
    startPlan();
  }
  ui::Control grid() const { return current().planGrid; }
  Text result(int row) const { return grid().cellValue(row, 5); }
  Text lastResult() const { return result(grid().rowCount() - 1); }
  void drawScoring(int tab, bool hit) { draw(drawFor(tab, hit)); }
};

TEST_F(PlanTabPlan, StartWithTheDefaultsMakesRowOneAndTheBetList) {
  openAndStart("千百个直"_gbk);
  ui::Control g = grid();
  ASSERT_EQ(g.rowCount(), 2);
  // The default scheme's seed is the latest draw, made from it and the draw before.
  const TabPlan expected =
      generateTabPlan(3, 8, "千百个直"_gbk, "38271", 5, 3, "90465", "38271", "P0059", 0);
  EXPECT_EQ(g.cellValue(1, 0), Text("1"));
  EXPECT_EQ(g.cellValue(1, 1), "060-062期"_gbk);
  EXPECT_EQ(g.cellValue(1, 2), "千百个直"_gbk);
  EXPECT_EQ(g.cellValue(1, 3), "5码"_gbk);
  EXPECT_EQ(g.cellValue(1, 4), expected.planSets);
  EXPECT_EQ(g.cellValue(1, 5), "等待···"_gbk);
  EXPECT_EQ(globals().planSets[1], expected.planSets);
  EXPECT_EQ(current().copyNumbersButton.caption(), "125注/复制"_gbk);
  EXPECT_EQ(current().betListBox.text(), expected.betList);
  EXPECT_EQ(current().betListBox.text().size(), 125u * 4u);
  EXPECT_EQ(globals().elapsedPeriods[1], 0);
  EXPECT_EQ(globals().currentPlanTabIndex, 1);
  // The template stays as designed.
  EXPECT_EQ(h.control("超级按钮33").caption(), "复制号码"_gbk);
}

TEST_F(PlanTabPlan, GridCellsAreReadOnlyWhileTheBetListAndCycleStayEditable) {
  openAndStart("千百个直"_gbk);
  EXPECT_FALSE(ui::headless::editCell(grid(), 1, 4, "0-0-0"));
  EXPECT_EQ(grid().cellValue(1, 4), globals().planSets[1]);
  EXPECT_TRUE(ui::headless::type(current().betListBox, "123 456 "));
  EXPECT_EQ(current().betListBox.text(), Text("123 456 "));
  // The combo boxes are lists to choose from, never typed into.
  EXPECT_FALSE(ui::headless::type(current().codeCountCombo, "12码"_gbk));
  EXPECT_FALSE(ui::headless::type(current().schemeCombo, "x"));

  // Rows made at a draw are read-only too.
  drawScoring(1, true);
  EXPECT_FALSE(ui::headless::editCell(grid(), 2, 5, "x"));
  EXPECT_FALSE(ui::headless::editCell(grid(), 1, 5, "x"));
}

TEST_F(PlanTabPlan, StartingAgainRestartsWithOneRow) {
  openAndStart("千百个直"_gbk);
  startPlan();
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(grid().cellValue(1, 0), Text("1"));

  drawScoring(1, false);
  drawScoring(1, false);
  ASSERT_EQ(globals().elapsedPeriods[1], 2);
  startPlan();
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(globals().elapsedPeriods[1], 0);
  EXPECT_EQ(grid().cellValue(1, 1), "062-064期"_gbk);
  // Its own three draws count from 0: two misses leave it pending, the third expires it.
  drawScoring(1, false);
  drawScoring(1, false);
  EXPECT_EQ(lastResult(), "等待···"_gbk);
  drawScoring(1, false);
  EXPECT_NE(findText(result(1), "挂"_gbk), -1);
}

TEST_F(PlanTabPlan, HitIsMarkedRedAndTheNextPlanGoesBelow) {
  openAndStart("千百个直"_gbk);
  const Text drawn = drawFor(1, true);
  draw(drawn);
  ui::Control g = grid();
  ASSERT_EQ(g.rowCount(), 3);
  EXPECT_EQ(result(1), "开 "_gbk + playDigits(drawn, 3, 8) + " 中"_gbk);
  EXPECT_EQ(g.cellTextColor(1, 5), kRed);
  EXPECT_EQ(g.cellValue(2, 0), Text("2"));
  EXPECT_EQ(g.cellValue(2, 1), "061-063期"_gbk);
  EXPECT_EQ(result(2), "等待···"_gbk);
  EXPECT_EQ(g.currentRow(), 2);
  EXPECT_EQ(g.currentColumn(), 0);
  EXPECT_EQ(globals().elapsedPeriods[1], 0);
  // Renewed from the new draw and the one before it, the new draw as the default seed.
  const TabPlan next = generateTabPlan(3, 8, "千百个直"_gbk, drawn, 5, 3, "38271", drawn, "P0060", 0);
  EXPECT_EQ(globals().planSets[1], next.planSets);
  EXPECT_EQ(current().betListBox.text(), next.betList);
}

// Misses only: the draw (1-based) at which the plan expires, 0 for never within six draws.
TEST_F(PlanTabPlan, ExpiryOnlyWhenTheCountEqualsTheCycle) {
  struct Case {
    Text cycle;
    int expiresAt;
  };
  const std::vector<Case> cases = {{"1", 1}, {"3", 3}, {"", 0}, {"0", 0}, {"-2", 0}, {"abc", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycle);
    openAndStart("万位定码"_gbk, c.cycle);
    for (int d = 1; d <= 6; ++d) {
      drawScoring(1, false);
      if (d == c.expiresAt) {
        EXPECT_EQ(grid().rowCount(), 3);
        EXPECT_EQ(findText(result(1), "挂"_gbk), textLength(result(1)) - 1);
        EXPECT_EQ(grid().cellTextColor(1, 5), ui::kDefaultColor);
        break;
      }
      EXPECT_EQ(grid().rowCount(), 2) << d;
      EXPECT_EQ(globals().elapsedPeriods[1], d);
    }
    ui::headless::click(closeButton());
  }
}

TEST_F(PlanTabPlan, HitOnTheDrawThatReachesTheCycleIsAHit) {
  openAndStart("万位定码"_gbk, "2");
  drawScoring(1, false);
  drawScoring(1, true);
  EXPECT_NE(findText(result(1), "中"_gbk), -1);
  EXPECT_EQ(grid().cellTextColor(1, 5), kRed);
}

TEST_F(PlanTabPlan, LoweredCycleWaitsForAHitAndTheNextPlanExpiresNormally) {
  openAndStart("万位定码"_gbk, "3");
  drawScoring(1, false);
  drawScoring(1, false);
  ui::headless::type(current().cycleEdit, "1");
  drawScoring(1, false);  // the count, 3, has passed the cycle
  drawScoring(1, false);
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(globals().elapsedPeriods[1], 4);
  drawScoring(1, true);
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(grid().cellValue(2, 1), "065-065期"_gbk);
  drawScoring(1, false);
  EXPECT_EQ(grid().rowCount(), 4);
  EXPECT_NE(findText(result(2), "挂"_gbk), -1);
}

TEST_F(PlanTabPlan, ReverseTickedMidPlanScoresByTheReversedRuleAndRenewsReversed) {
  openAndStart("前二直选"_gbk);
  ui::headless::tick(current().reverseCheck);
  drawScoring(1, true);  // both digits in their sets: no hit once reversed
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(lastResult(), "等待···"_gbk);
  drawScoring(1, false);
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_NE(findText(result(1), "中"_gbk), -1);
  EXPECT_EQ(grid().cellValue(2, 4), globals().planSets[1] + " 反集"_gbk);
  EXPECT_EQ(current().copyNumbersButton.caption(), "75注/复制"_gbk);
}

TEST_F(PlanTabPlan, SchemeItemKUsesSeedLineKPlusOne) {
  open("后三直选"_gbk);
  // Two schemes taken over from the search, as its hand-back adds them.
  {
    LockHold hold(*globals().uiLock);
    globals().schemeSeeds[1] += "12101\r\n8888\r\n";
    current().schemeCombo.addItem("搜索方案1"_gbk);
    current().schemeCombo.addItem("搜索方案2"_gbk);
  }
  ui::headless::selectItem(current().schemeCombo, 2);
  ui::headless::selectItem(current().codeCountCombo, 1);
  startPlan();
  // The worked example: seed 8888, draws 38271 and 90465, two codes.
  EXPECT_EQ(globals().planSets[1], Text("01-89-34"));
  EXPECT_EQ(current().betListBox.text(), Text("083 084 093 094 183 184 193 194 "));
  EXPECT_EQ(current().copyNumbersButton.caption(), "8注/复制"_gbk);

  // The renewal at a hit reads the box as it stands then: item 1, line 2.
  ui::headless::selectItem(current().schemeCombo, 1);
  const Text drawn = drawFor(1, true);
  draw(drawn);
  EXPECT_EQ(globals().planSets[1],
            generateTabPlan(3, 10, "后三直选"_gbk, "12101", 2, 3, "38271", drawn, "P0060", 0).planSets);
}

TEST_F(PlanTabPlan, ReportAfterHitHitMissHit) {
  openAndStart("万位定码"_gbk, "1");
  for (bool hit : {true, true, false, true}) drawScoring(1, hit);
  EXPECT_EQ(grid().rowCount(), 6);
  EXPECT_EQ(current().planReportLabel.caption(),
            " 总共 4 个计划， 中出 3 个计划， 挂出 1 个计划， \r\n 最大连中 2 个计划，  最大连挂 1 个计划，  当前连中 "
            "1 个计划，  当前连挂 0 个计划 \r\n 本软件仅做彩票数据分析及研究交流，否则后果自负！"_gbk);
}

TEST_F(PlanTabPlan, FreshTabReportsZerosThenItsFirstResult) {
  openAndStart("万位定码"_gbk);
  EXPECT_EQ(current().planReportLabel.caption(), Text());  // written only at draws
  drawScoring(1, false);
  EXPECT_EQ(current().planReportLabel.caption(),
            " 总共 0 个计划， 中出 0 个计划， 挂出 0 个计划， \r\n 最大连中 0 个计划，  最大连挂 0 个计划，  当前连中 "
            "0 个计划，  当前连挂 0 个计划 \r\n 本软件仅做彩票数据分析及研究交流，否则后果自负！"_gbk);
  drawScoring(1, false);
  drawScoring(1, false);
  EXPECT_EQ(current().planReportLabel.caption(),
            " 总共 1 个计划， 中出 0 个计划， 挂出 1 个计划， \r\n 最大连中 0 个计划，  最大连挂 1 个计划，  当前连中 "
            "0 个计划，  当前连挂 1 个计划 \r\n 本软件仅做彩票数据分析及研究交流，否则后果自负！"_gbk);
}

TEST_F(PlanTabPlan, EveryStartedTabIsScoredAndAnUnstartedOneIsLeftAlone) {
  open("万位定码"_gbk);
  openAndStart("千位定码"_gbk, "1");
  openAndStart("百位定码"_gbk, "1");
  draw("99999");
  const Globals& g = globals();
  EXPECT_EQ(page(1).planGrid.rowCount(), 1);
  EXPECT_EQ(page(1).planReportLabel.caption(), Text());
  EXPECT_EQ(g.elapsedPeriods[1], 0);
  EXPECT_TRUE(g.planSets[1].empty());
  EXPECT_EQ(page(2).planGrid.rowCount(), 3);
  EXPECT_EQ(page(3).planGrid.rowCount(), 3);
  EXPECT_NE(page(2).planReportLabel.caption(), Text());
  EXPECT_NE(page(3).planReportLabel.caption(), Text());
}

TEST_F(PlanTabPlan, CopyPutsTheBetListOnTheClipboard) {
  open("千百个直"_gbk);
  ui::headless::setClipboard("earlier");
  ui::headless::click(current().copyNumbersButton);
  EXPECT_EQ(ui::headless::clipboard(), Text());  // never started: the empty text
  EXPECT_TRUE(ui::headless::takeMessages().empty());
  EXPECT_EQ(globals().currentPlanTabIndex, 1);

  startPlan();
  ui::headless::click(current().copyNumbersButton);
  EXPECT_EQ(ui::headless::clipboard(), current().betListBox.text());
  EXPECT_TRUE(ui::headless::takeMessages().empty());

  ui::headless::setClipboardFails(true);
  ui::headless::setClipboard("kept");
  ui::headless::click(current().copyNumbersButton);
  ui::headless::setClipboardFails(false);
  const auto messages = ui::headless::takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "复制失败，请重新复制"_gbk);
}

class PlanTabOneDraw : public PlanTabFixture {
 protected:
  void SetUp() override { startWith("P0059Tavrino38271\r\n"); }
};

TEST_F(PlanTabOneDraw, StartWithoutTwoDrawsSaysSoAndChangesNothing) {
  open("千百个直"_gbk);
  startPlan();
  const auto messages = ui::headless::takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "没有号码数据，请先获取号码数据后再开始计划"_gbk);
  EXPECT_EQ(current().planGrid.rowCount(), 1);
  EXPECT_EQ(current().betListBox.text(), Text());
  EXPECT_TRUE(globals().planSets[1].empty());
  EXPECT_EQ(globals().currentPlanTabIndex, 0);
  // The lock was left: the next draw goes through and the tab can then start.
  draw("12345");
  startPlan();
  EXPECT_EQ(current().planGrid.rowCount(), 2);
}

}  // namespace
