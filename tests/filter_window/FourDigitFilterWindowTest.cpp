// The four-digit filter window run headless as a user would: cells, boxes, number boxes,
// "开始缩水", the result tools, "清空条件" and a second opening.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "filters/FilterCells.h"
#include "filters/FourDigitFilterEngine.h"
#include "filters/FourDigitFilterWindow.h"
#include "filters/NumberFeatures.h"
#include "ui/Headless.h"

namespace {

using C = FourDigitCondition;
using ui::headless::click;
using ui::headless::press;
using ui::headless::tick;
using ui::headless::type;

// Globals are allocated per test, so the condition texts and cell arrays start empty in each one.
class FourDigitFilterWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    allocateGlobals();
    open();
  }
  void TearDown() override { releaseGlobals(); }

  void open() {
    // Opens the window, then finds it by title; the assert stops the test if the window did not
    // appear.
    openFourDigitFilterWindow();
    window = ui::findWindow("四星缩水"_gbk);
    ASSERT_TRUE(window.exists());
  }
  ui::Control named(std::string_view name) { return ui::controlByName(window, name); }
  // Copy k (from 0) of the copied row built k-th, of this opening.
  ui::Control copy(int cellArray, int k) {
    const CellArray& cells = globals().fourDigitCellArrays[cellArray];
    const int perOpening = cells.count() / openings;
    return ui::Control(cells[cells.count() - perOpening + k + 1]);
  }
  // The condition enum counts from 0, but the list is read from index 1, so the enum value is
  // shifted by one.
  Text& text(C c) { return globals().fourDigitConditions[static_cast<int>(c) + 1]; }
  void run() { click(named("超级按钮1")); }
  // The user can only reach what the current page shows.
  void showPage(int page) { ASSERT_TRUE(ui::headless::selectTab(named("高级选择夹1"), page)); }
  void typeOnPage(int page, std::string_view box, const Text& text) {
    showPage(page);
    ASSERT_TRUE(type(named(box), text)) << box;
  }
  Text result() { return named("超级编辑框1").text(); }
  Text caption() { return named("超级按钮1").caption(); }

  ui::Control window;
  int openings = 1;
};

// Positions in fourDigitCellArrays, in the order the window builds its copied rows.
enum CellArrayOf { kThousands = 1, kBanker4 = 8, kKillRoads = 15, kBigSmall = 16, kPrimeComposite = 17, kSums = 22 };

TEST_F(FourDigitFilterWindowTest, OpensWithItsRowsBuiltAndTheHiddenPage) {
  const ui::Control tabs = named("高级选择夹1");
  EXPECT_EQ(tabs.tabCount(), 10);
  EXPECT_TRUE(tabs.tabHidden(5));
  EXPECT_FALSE(tabs.tabHidden(6));
  // Expected copies per array in build order. Kill roads have 81 copies, the last captioned 2222;
  // the sums have 37, the last captioned 36.
  const int copies[] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 81, 16, 16, 16, 10, 10, 10, 37};
  for (int k = 1; k <= 22; ++k) EXPECT_EQ(globals().fourDigitCellArrays[k].count(), copies[k - 1]) << k;
  EXPECT_EQ(copy(kSums, 36).caption(), Text("36"));
  EXPECT_EQ(copy(kSums, 36).left(), 6 + 39 * 17);
  EXPECT_EQ(copy(kSums, 36).top(), 52);
  EXPECT_EQ(copy(kKillRoads, 80).caption(), Text("2222"));
  EXPECT_EQ(copy(kKillRoads, 10).left(), 8 + 58);
  EXPECT_EQ(copy(kKillRoads, 10).top(), 51);
  EXPECT_EQ(copy(kBigSmall, 9).caption(), "小大大小"_gbk);
  EXPECT_EQ(copy(kBigSmall, 9).left(), 89);
  EXPECT_EQ(named("组合框8").itemCount(), 21);
  EXPECT_EQ(named("组合框6").itemCount(), 5);
  EXPECT_EQ(named("组合框9").selectedIndex(), 0);
  // The 大号数 name sits a pixel above its cells; the 0 路个数 name on its cells' line.
  const struct {
    const char* name;
    int left, top;
  } names[] = {{"标签267", 17, 30}, {"标签251", 92, 31}, {"标签264", 484, 30}, {"标签257", 570, 30}};
  for (const auto& n : names) {
    EXPECT_EQ(named(n.name).left(), n.left) << n.name;
    EXPECT_EQ(named(n.name).top(), n.top) << n.name;
  }
}

TEST_F(FourDigitFilterWindowTest, NothingSelectedKeepsEveryNumberAndCopiesThem) {
  run();
  // With no conditions all 10000 numbers pass, each as four digits plus a space: 50000 characters.
  EXPECT_EQ(result().size(), 50000u);
  EXPECT_EQ(caption(), "开始缩水/10000注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), result());
  ui::headless::selectItem(named("组合框8"), 1);
  ui::headless::selectItem(named("组合框9"), 1);
  // The result, caption and clipboard are all replaced by an empty run; no message is shown.
  run();  // a run replaces the result
  EXPECT_EQ(result(), Text());
  EXPECT_EQ(caption(), "开始缩水/0注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), Text());
  EXPECT_TRUE(ui::headless::takeMessages().empty());
}

TEST_F(FourDigitFilterWindowTest, CellsBoxesAndNumberBoxesFilterTogether) {
  // Three sources filter together: a cell, a row's 全, and a kill list on another page.
  ASSERT_TRUE(press(copy(kThousands, 0)));  // 千位 kills 0
  showPage(7);
  ASSERT_TRUE(click(named("按钮37")));  // 全 of the 不连 row
  typeOnPage(1, "编辑框1", "1234\r\n0123");  // 杀直选
  run();
  // After 全 only the runs of three (and four) pass the 不连 row; less those starting with
  // 0 and 1234.
  int expected = 0;
  // Counts the expected survivors independently through shapeTags. Starting at 1000 drops the
  // numbers the 千位 cell kills.
  for (int n = 1000; n < 10000; ++n) {
    const Text tags = shapeTags(toText(n), 1);
    expected += n != 1234 && (tags == "三连,三连,"_gbk || tags == "三连,三连,四连,"_gbk);
  }
  EXPECT_EQ(caption(), "开始缩水/"_gbk + toText(expected) + "注"_gbk);
  EXPECT_EQ(findText(result(), "1234 "), -1);
  EXPECT_EQ(findText(result(), "0123 "), -1);
  EXPECT_NE(findText(result(), "2345 "), -1);
  EXPECT_EQ(ui::headless::clipboard(), result());
}

TEST_F(FourDigitFilterWindowTest, ABadNumberBoxRefusesTheRunAndChangesNothing) {
  // Sets a valid result first, so the refused runs can be shown to leave it untouched.
  typeOnPage(0, "编辑框17", "1234 5678");
  run();
  ASSERT_EQ(result(), Text("1234 5678 "));
  // Five digits, a negative number and stray letters each give exactly one message. The result,
  // the caption and the clipboard's "kept" all stay unchanged.
  for (const char* bad : {"10000", "-1", "12 3x"}) {
    ASSERT_TRUE(type(named("编辑框17"), Text::fromBytes(std::string(bad))));
    ui::headless::setClipboard("kept");
    run();
    const auto messages = ui::headless::takeMessages();
    ASSERT_EQ(messages.size(), 1u) << bad;
    EXPECT_EQ(messages[0].text, "大底星数不对，请核对号码"_gbk);
    EXPECT_EQ(result(), Text("1234 5678 "));
    EXPECT_EQ(caption(), "开始缩水/2注"_gbk);
    EXPECT_EQ(ui::headless::clipboard(), Text("kept"));
  }
}

// A 大底 list over 1 MB is read to its last number: a box that kept only a first part would
// lose 1234 and 5678, or make a new number of a half.
TEST_F(FourDigitFilterWindowTest, ALongNumberBoxIsReadToItsEnd) {
  // Repeats "0000 " until the text passes 1 MiB, so the last two numbers lie past the first
  // mebibyte. The result then holds 0000 once, plus 1234 and 5678.
  std::string keep;
  while (keep.size() <= (1u << 20)) keep += "0000 ";
  keep += "1234 5678";
  typeOnPage(0, "编辑框17", Text::fromBytes(keep));
  run();
  EXPECT_TRUE(ui::headless::takeMessages().empty());
  EXPECT_EQ(result(), Text("0000 1234 5678 "));
  EXPECT_EQ(caption(), "开始缩水/3注"_gbk);
}

TEST_F(FourDigitFilterWindowTest, AllOfARowSelectsItsCellsAndTexts) {
  click(named("按钮16"));  // 全 of 胆码组 row 4
  EXPECT_EQ(text(C::BankerDigits4), Text("0123456789"));
  EXPECT_EQ(text(C::BankerCounts4), Text("01234"));
  EXPECT_EQ(copy(kBanker4, 9).backColor(), kCellRed);
  EXPECT_EQ(named("标签4").backColor(), kCellRed);
  // 按钮15 empties the 胆码组 4 counts and turns their cells grey.
  click(named("按钮15"));
  EXPECT_EQ(text(C::BankerCounts4), Text());
  EXPECT_EQ(named("标签501").backColor(), kCellGrey);

  showPage(6);
  press(copy(kSums, 5));
  EXPECT_EQ(text(C::KillSum), Text("05,"));
  // 全 of the sums, then a press on 36, leaves the text ending with 35.
  click(named("按钮1"));
  press(copy(kSums, 36));
  const Text sums = text(C::KillSum);
  EXPECT_EQ(rightText(sums, 3), Text("35,"));

  click(named("按钮7"));  // 全 of 杀质合
  EXPECT_EQ(text(C::KillPrimeComposite), fromUtf8("质质质质,质质质合,质质合质,质质合合,质合质质,质合质合,质合合质,质合合合,"
                                                  "合质质质,合质质合,合质合质,合质合合,合合质质,合合质合,合合合质,合合合合,"));
  // 按钮7 fills only its own row; the 杀大小 text stays empty.
  EXPECT_EQ(text(C::KillBigSmall), Text());

  showPage(7);
  click(named("按钮41"));  // 全 of the 上山 row
  EXPECT_EQ(text(C::KillTrendShape), fromUtf8("反N型,N型,上山,下山,凸型,凹型,"));
  tick(named("选择框10"));  // 上山 off
  EXPECT_EQ(text(C::KillTrendShape), fromUtf8("反N型,N型,下山,凸型,凹型,"));

  showPage(9);
  // A count cell outside any copied row is pressed directly and selects its own caption.
  press(named("标签253"));  // the count cell 2 of 大号数
  EXPECT_EQ(text(C::BigCount), Text("2"));
  EXPECT_EQ(named("标签253").backColor(), kCellRed);
}

TEST_F(FourDigitFilterWindowTest, ClearingEverythingKeepsTheTolerancesAndTheCaption) {
  // One earlier run gives the caption a count, which clearing must keep.
  typeOnPage(0, "编辑框17", "1234");
  run();
  const struct {
    int page;
    const char* box;
  } boxes[] = {{1, "编辑框1"}, {2, "编辑框2"}, {3, "编辑框4"}, {3, "编辑框5"}, {4, "编辑框6"}, {4, "编辑框7"}};
  for (const auto& b : boxes) typeOnPage(b.page, b.box, "12");
  ASSERT_TRUE(type(named("编辑框19"), "12"));
  showPage(8);
  ASSERT_TRUE(click(named("按钮43")));
  showPage(6);
  // Index 3 of 组合框2 must survive the clear-all.
  ASSERT_TRUE(ui::headless::selectItem(named("组合框2"), 3));
  ASSERT_TRUE(click(named("按钮1")));
  ASSERT_TRUE(click(named("按钮3")));
  ASSERT_TRUE(tick(copy(kKillRoads, 4)));
  ASSERT_TRUE(press(copy(kThousands, 3)));
  ASSERT_EQ(text(C::PairSpanCounts), Text("0123456"));
  ASSERT_TRUE(click(named("超级按钮3")));
  // Every condition text and every listed box, including the result, must be empty after 超级按钮3.
  for (int c = 0; c < kFourDigitConditionCount; ++c) EXPECT_EQ(text(static_cast<C>(c)), Text()) << c;
  for (const char* box : {"编辑框17", "编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7",
                          "超级编辑框1", "编辑框19"}) {
    EXPECT_EQ(named(box).text(), Text()) << box;
  }
  EXPECT_EQ(copy(kSums, 0).backColor(), kCellGrey);
  EXPECT_EQ(copy(kKillRoads, 4).checked(), 0);
  EXPECT_EQ(copy(kBigSmall, 0).checked(), 0);
  EXPECT_EQ(named("标签168").backColor(), kCellGrey);
  EXPECT_EQ(named("组合框2").selectedIndex(), 3);
  EXPECT_EQ(caption(), "开始缩水/1注"_gbk);

  // After clearing, 全 starts from an empty text, so each of the 16 captions appears once.
  click(named("按钮3"));  // 全 of 杀大小 after clearing: each caption once
  EXPECT_EQ(text(C::KillBigSmall), fromUtf8("大大大大,大大大小,大大小大,大大小小,大小大大,大小大小,大小小大,大小小小,"
                                            "小大大大,小大大小,小大小大,小大小小,小小大大,小小大小,小小小大,小小小小,"));
}

TEST_F(FourDigitFilterWindowTest, AReopenedWindowShowsTheSelectionItWillUse) {
  // Selections are made on several pages before closing, to check what the second opening shows.
  press(copy(kThousands, 0));
  tick(copy(kBigSmall, 15));
  showPage(7);
  ASSERT_TRUE(tick(named("选择框148")));  // 反N型
  showPage(9);
  ASSERT_TRUE(press(named("标签257")));  // 0 路个数 0
  ui::headless::closeWindow(window);
  ASSERT_FALSE(window.exists());
  open();
  // Set after the reopening, so copy() reads the second block of entries.
  openings = 2;
  EXPECT_EQ(copy(kThousands, 0).backColor(), kCellRed);
  EXPECT_EQ(copy(kThousands, 1).backColor(), kCellGrey);
  EXPECT_EQ(copy(kBigSmall, 15).checked(), 1);
  EXPECT_EQ(copy(kBigSmall, 14).checked(), 0);
  EXPECT_EQ(named("选择框148").checked(), 1);
  EXPECT_EQ(named("选择框9").checked(), 0);
  EXPECT_EQ(named("标签257").backColor(), kCellRed);
  // What shows is what counts: one click on the red cell frees 千位.
  press(copy(kThousands, 0));
  // One press on the red 千位 cell empties its text, since the shown cell and the stored text agree.
  EXPECT_EQ(text(C::KillThousands), Text());
}

TEST_F(FourDigitFilterWindowTest, ResultToolsWorkOnTheResult) {
  // The result is sorted and free of repeats: "1234 2143 4312 5678 ".
  typeOnPage(0, "编辑框17", "4312 1234\r\n2143 5678");
  run();
  ASSERT_EQ(result(), Text("1234 2143 4312 5678 "));
  type(named("编辑框19"), "4312");
  EXPECT_EQ(named("标签571").caption(), "【恭喜中奖】"_gbk);
  // 3421 is in neither listed number, so the label answers 没有中奖.
  type(named("编辑框19"), "3421");  // across two numbers of the list
  EXPECT_EQ(named("标签571").caption(), "【没有中奖】"_gbk);
  // Group selection collapses 1234, 2143 and 4312 into 1234, counts 2, and copies the list.
  click(named("超级按钮2"));
  EXPECT_EQ(result(), Text("1234 5678 "));
  EXPECT_EQ(named("超级按钮2").caption(), "转为组选：2注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), Text("1234 5678 "));
  // A three-digit query returns the label to its grey query state.
  type(named("编辑框19"), "123");
  EXPECT_EQ(named("标签571").caption(), "【中奖查询】"_gbk);
  EXPECT_EQ(named("标签571").backColor(), kCellGrey);
}

TEST_F(FourDigitFilterWindowTest, ClipboardFailureIsSaidAfterTheResultIsShown) {
  // The result and caption are shown first; the failed copy adds exactly one message after them.
  ui::headless::setClipboardFails(true);
  typeOnPage(0, "编辑框17", "0042");
  run();
  EXPECT_EQ(result(), Text("0042 "));
  EXPECT_EQ(caption(), "开始缩水/1注"_gbk);
  const auto messages = ui::headless::takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "复制失败，请重新复制"_gbk);
}

}  // namespace
