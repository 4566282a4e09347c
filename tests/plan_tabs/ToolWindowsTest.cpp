// The home tab's tool buttons and the page's "方案搜索筛选" button.

#include "PlanTabFixture.h"
#include "ui/Model.h"

namespace {

using ToolWindows = PlanTabFixture;

// Counts every open window, used to show that a second click adds none.
int windowCount() { return static_cast<int>(ui::openWindows().size()); }

// The first click loads the window; after it is minimised, the next click brings back the same
// window, its position going from 2 to 0, with no new window.
TEST_F(ToolWindows, DirectPlanButtonLoadsOneWindowAndBringsItBack) {
  ASSERT_TRUE(ui::headless::click(h.control("超级按钮13")));
  ui::Control direct = ui::findWindow("Vorlix-直推计划"_gbk);
  ASSERT_TRUE(direct.exists());
  const int windows = windowCount();
  ui::model::Action minimise;
  minimise.type = ui::model::ActionType::MinimiseWindow;
  minimise.target = direct.ref();
  ui::headless::act(minimise);
  ASSERT_EQ(direct.position(), 2);
  ui::headless::click(h.control("超级按钮13"));
  EXPECT_EQ(windowCount(), windows);
  EXPECT_EQ(ui::findWindow("Vorlix-直推计划"_gbk), direct);
  EXPECT_EQ(direct.position(), 0);
}

TEST_F(ToolWindows, BettingButtonsLoadTheirWindowOnce) {
  // Each button is clicked twice, but the window count rises by one.
  const std::pair<const char*, Text> buttons[] = {{"超级按钮20", "Vorlix-倍投计算"_gbk},
                                                    {"超级按钮21", "Vorlix-高级倍投"_gbk}};
  for (const auto& [button, title] : buttons) {
    const int windows = windowCount();
    ui::headless::click(h.control(button));
    ui::headless::click(h.control(button));
    EXPECT_TRUE(ui::findWindow(title).exists()) << title;
    EXPECT_EQ(windowCount(), windows + 1) << title;
  }
}

TEST_F(ToolWindows, FilterButtonsLoadTheirWindowOnce) {
  // The titles are given in UTF-8 and converted with fromUtf8 before the lookup.
  for (const auto& [button, title] : {std::pair{"超级按钮14", "二星缩水"}, std::pair{"超级按钮15", "三星缩水"},
                                     std::pair{"超级按钮18", "四星缩水"}}) {
    SCOPED_TRACE(title);
    const int windows = windowCount();
    ASSERT_TRUE(ui::headless::click(h.control(button)));
    const ui::Control window = ui::findWindow(fromUtf8(title));
    ASSERT_TRUE(window.exists());
    EXPECT_EQ(windowCount(), windows + 1);
    ui::headless::click(h.control(button));
    EXPECT_EQ(windowCount(), windows + 1);
    EXPECT_EQ(ui::findWindow(fromUtf8(title)), window);
  }
}

// The served tab follows the last page button pressed, search or copy, not the selected tab.
TEST_F(ToolWindows, SchemeSearchServesTheTabWhoseButtonWasPressedLast) {
  open("万位定码"_gbk);
  open("千位定码"_gbk);
  ui::headless::selectTab(tabs(), 1);
  ui::headless::click(current().searchFilterButton);
  EXPECT_EQ(globals().currentPlanTabIndex, 1);
  ui::headless::selectTab(tabs(), 2);
  ui::headless::click(current().copyNumbersButton);
  EXPECT_EQ(globals().currentPlanTabIndex, 2);
}

}  // namespace
