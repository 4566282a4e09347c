// A window with every control kind, loaded, driven and read headless.
#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"

namespace {

using fixture::events;
using Events = std::vector<std::string>;

TEST(EveryKind, LoadsDrivesAndReads) {
  ui::headless::reset();
  events.clear();
  ui::Control w = ui::loadWindow(fixture::everyKindWindow());
  // Looks a control up by designed name in the loaded window.
  auto named = [&](const char* n) { return ui::controlByName(w, n); };
  EXPECT_EQ(events, (Events{"created:"}));
  EXPECT_EQ(w.caption(), "测试窗口"_gbk);

  const std::pair<const char*, ui::Kind> kinds[] = {
      {"标签1", ui::Kind::Label},          {"按钮1", ui::Kind::Button},        {"图片按钮1", ui::Kind::ImageButton},
      {"选择框1", ui::Kind::CheckBox},     {"编辑框1", ui::Kind::EditBox},     {"富文本框1", ui::Kind::RichEditBox},
      {"组合框1", ui::Kind::ComboBox},     {"图片框1", ui::Kind::PictureBox},  {"外形框1", ui::Kind::ShapeBox},
      {"透明标签1", ui::Kind::TransparentLabel}, {"气泡1", ui::Kind::BalloonTip}, {"高级表格1", ui::Kind::Grid},
      {"选择夹1", ui::Kind::TabControl},
  };
  // The name is streamed into the failure so a wrong kind says which control.
  for (const auto& [name, kind] : kinds) EXPECT_EQ(named(name).kind(), kind) << name;

  events.clear();
  EXPECT_TRUE(ui::headless::click(named("按钮1")));
  EXPECT_TRUE(ui::headless::click(named("图片按钮1")));
  EXPECT_TRUE(ui::headless::press(named("标签1")));
  EXPECT_TRUE(ui::headless::tick(named("选择框1")));
  // Typed through the integer filter; only the digits "12" are kept, as read back below.
  EXPECT_TRUE(ui::headless::type(named("编辑框1"), "a12b"));
  EXPECT_TRUE(ui::headless::doubleClick(named("编辑框1")));
  EXPECT_TRUE(ui::headless::type(named("富文本框1"), "第一行\r\n第二行"_gbk));
  EXPECT_TRUE(ui::headless::selectItem(named("组合框1"), 2));
  EXPECT_TRUE(ui::headless::click(named("图片框1")));
  EXPECT_TRUE(ui::headless::clickCell(named("高级表格1"), 2, 1));
  EXPECT_TRUE(ui::headless::doubleClickCell(named("高级表格1"), 1, 0));
  EXPECT_TRUE(ui::headless::selectTab(named("选择夹1"), 1));
  // One entry per action, in order: the label logs pressed, the check box tick logs clicked, and
  // grid cell clicks log clicked and doubleClicked.
  EXPECT_EQ(events, (Events{"clicked:按钮1", "clicked:图片按钮1", "pressed:标签1", "clicked:选择框1",
                            "textChanged:编辑框1", "doubleClicked:编辑框1", "textChanged:富文本框1",
                            "itemSelected:组合框1", "clicked:图片框1", "clicked:高级表格1",
                            "doubleClicked:高级表格1", "tabChanged:选择夹1"}));

  // The box starts unticked, so the single tick above reads 1.
  EXPECT_EQ(named("选择框1").checked(), 1);
  EXPECT_EQ(named("编辑框1").text(), Text("12"));
  EXPECT_EQ(named("富文本框1").text(), "第一行\r\n第二行"_gbk);
  EXPECT_EQ(named("组合框1").selectedIndex(), 2);
  // The text follows the selected index: index 2 is the third item.
  EXPECT_EQ(named("组合框1").text(), "丙"_gbk);
  // The double-click on cell (1, 0) came after the click on (2, 1), so row 1 is current.
  EXPECT_EQ(named("高级表格1").currentRow(), 1);
  EXPECT_EQ(named("选择夹1").currentTab(), 1);
  EXPECT_EQ(named("图片按钮1").picture(), Bytes("PNGBYTES"));
  EXPECT_EQ(named("高级表格1").columnWidth(2), 70);
  // Parents come from the layout's parent names; window() gives the top window even for 标签3, two
  // containers deep.
  EXPECT_EQ(named("标签2").parent(), named("图片框1"));
  EXPECT_EQ(named("标签3").parent(), named("外形框2"));
  EXPECT_EQ(named("标签3").window(), w);

  // Width may be negative: the marquee runs off the left edge.
  named("标签1").move(-30, 5, -4, 20);
  EXPECT_EQ(named("标签1").left(), -30);
  EXPECT_EQ(named("标签1").width(), -4);

  ui::Control combo = named("组合框1");
  // Clearing the items also drops the selection to -1.
  combo.clearItems();
  EXPECT_EQ(combo.itemCount(), 0);
  EXPECT_EQ(combo.selectedIndex(), -1);
  combo.addItem("x");
  EXPECT_EQ(combo.itemText(0), Text("x"));

  ui::Control tabs = named("选择夹1");
  // addTab returns the new tab's index: the three layout tabs are 0 to 2, so this one is 3.
  EXPECT_EQ(tabs.addTab("新"_gbk), 3);
  tabs.setTabCaption(3, "改"_gbk);
  EXPECT_EQ(tabs.tabCaption(3), "改"_gbk);
}

}  // namespace
