// Ending the program with every plan tab taken and started, and the tool buttons before the
// first lottery is loaded.

#include <vector>

#include "PlanTabFixture.h"
#include "app/MainWindow.h"
#include "app/ToolWindows.h"
#include "plan/PlayCode.h"

namespace {

using Closing = PlanTabFixture;

TEST_F(Closing, CloseButtonWithNineStartedTabsDestroysEveryPageAndEndsWithZero) {
  for (int i = 1; i <= 9; ++i) {
    open(planButtons()[i].playName);
    startPlan();
  }
  ASSERT_EQ(tabs().tabCount(), 10);
  draw("13579");  // every tab scored once, so each has a report and a renewed plan
  std::vector<ui::Control> pages;
  for (int tab = 1; tab <= 9; ++tab) {
    const PlanTabControls c = page(tab);
    ASSERT_GE(c.planGrid.rowCount(), 2) << tab;
    for (const ui::Control& each : {c.tabPanel, c.schemeCombo, c.codeCountCombo, c.cycleEdit, c.reverseCheck,
                                    c.startPlanButton, c.planGrid, c.betListBox, c.spliceCallCheck,
                                    c.copyNumbersButton, c.planReportLabel, c.tabDivider}) {
      pages.push_back(each);
    }
  }

  ui::headless::click(h.control("超级按钮29"));

  EXPECT_EQ(ui::headless::programExitCode(), 0);
  for (const ui::Control& c : pages) EXPECT_FALSE(c.exists());
  EXPECT_TRUE(ui::headless::takeMessages().empty());
}

// Before the first switch the home tab's cover takes every click: no tool window opens.
TEST(ToolButtonsBeforeTheFirstSwitch, OpenNothing) {
  ProgramHarness h;
  h.serveDefaultStartupFiles();
  h.start();
  ASSERT_TRUE(h.control("透明标签1").visible());
  const std::size_t windows = ui::openWindows().size();
  for (const ToolButton& button : toolButtons()) {
    ui::headless::click(h.control(std::string(button.name)));
    EXPECT_EQ(ui::openWindows().size(), windows) << button.caption;
  }
  for (const PlanButton& button : planButtons()) ui::headless::click(h.control(toUtf8(button.formName)));
  EXPECT_EQ(h.control("高级选择夹1").tabCount(), 1) << "no plan tab opened either";
  EXPECT_TRUE(ui::headless::takeMessages().empty());
}

}  // namespace
