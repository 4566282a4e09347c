// The close-tab button of the main window sits at 79 x current + 92 over the strip; it must
// land inside the current tab, past its caption's glyphs, for every number of plan tabs.
#include <gtest/gtest.h>

#include "tests/view/ViewHost.h"
#include "ui/qt/Look.h"
#include "ui/qt/TabWidget.h"

namespace {

TEST(TabStrip, CloseButtonLandsInTheCurrentTabsTrailingBlanks) {
  viewHost();  // fonts need the application
  const QFont font = ui::view::modelFont("微软雅黑"_gbk, 15, false);
  // Plays are named with four characters; glyph widths differ between them.
  for (const char* play : {"前三直选", "万千十直", "后二直选", "千百个直", "四星缩水"}) {
    const Text name = fromUtf8(play);
    for (int tabCount = 2; tabCount <= 10; ++tabCount) {
      for (int current = 1; current < tabCount; ++current) {
        std::vector<ui::model::TabState> tabs{{" 首页功能区 "_gbk, false}};
        for (int i = 1; i < tabCount; ++i) tabs.push_back(ui::model::TabState{" "_gbk + name + Text::fromBytes(std::string(i == current ? 6 : 1, ' ')), false});
        const ui::view::TabStrip strip = ui::view::layoutTabStrip(tabs, current, font);
        const QRect tab = strip.tabs[static_cast<std::size_t>(current)];
        const int closeLeft = 79 * current + 92, closeRight = closeLeft + 23;
        SCOPED_TRACE(testing::Message() << play << " tabs " << tabCount << " current " << current);
        EXPECT_GT(closeLeft, strip.textRight[static_cast<std::size_t>(current)]);
        EXPECT_LE(closeRight, tab.right());
        EXPECT_GE(closeLeft, tab.left());
      }
    }
  }
}

TEST(TabStrip, HiddenTabsTakeNoRoom) {
  const QFont font = ui::view::modelFont(Text(), 12, false);
  const std::vector<ui::model::TabState> shown{{"a", false}, {"c", false}};
  const std::vector<ui::model::TabState> withHidden{{"a", false}, {"b", true}, {"c", false}};
  const ui::view::TabStrip a = ui::view::layoutTabStrip(shown, 0, font);
  const ui::view::TabStrip b = ui::view::layoutTabStrip(withHidden, 0, font);
  EXPECT_TRUE(b.tabs[1].isEmpty());
  EXPECT_EQ(b.tabs[2], a.tabs[1]);
}

}  // namespace
