// Plan tabs handing their bets to the window's slots, the refresh at each draw, and the
// close that unticks every tab.

#include <string>
#include <tuple>

#include "SpliceFixture.h"

namespace {

using SpliceHandOff = SpliceFixture;
using ui::headless::click;
using ui::headless::tick;

Text countCaption(int n) { return toText(n) + "注"_gbk; }

TEST_F(SpliceHandOff, UnstartedTabIsToldAfterTheLockIsReleased) {
  watchLockDuringMessages();
  open("前三直选"_gbk);
  tick(current().spliceCallCheck);
  EXPECT_EQ(messages(), std::vector<Text>{"请先开始计划后再调用交集"_gbk});
  EXPECT_EQ(lockFreeDuringMessage, std::vector<bool>{true});
  EXPECT_EQ(current().spliceCallCheck.checked(), 1);
  EXPECT_FALSE(spliceWindow().exists());
  EXPECT_EQ(globals().spliceSlotList, Text());
  // The worker goes on.
  draw("12345");
  EXPECT_EQ(globals().latestNumbers, Text("12345"));
}

TEST_F(SpliceHandOff, TicksClaimSlotsInOrderAndUntickFreesThem) {
  const int front = handOver("前三直选"_gbk);
  ASSERT_TRUE(spliceWindow().exists());
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), 18);
  EXPECT_EQ(slot(1).numbersBox.text(), page(front).betListBox.text());
  EXPECT_EQ(slot(1).countLabel.caption(), countCaption(125));
  EXPECT_EQ(globals().spliceSlotList, Text("0,"));
  // The other boxes of the slot stay as they were.
  EXPECT_EQ(slot(1).keepCheck.checked(), 1);

  // A tick brings the minimised window back instead of opening another.
  const ui::Control window = spliceWindow();
  click(ui::controlByName(window, "超级按钮1"));
  ASSERT_EQ(window.position(), 2);
  const int back = handOver("后四直选"_gbk);
  EXPECT_EQ(spliceWindow(), window);
  EXPECT_EQ(window.position(), 0);
  EXPECT_EQ(slot(2).positionCombo.selectedIndex(), 33);
  EXPECT_EQ(slot(2).numbersBox.text(), page(back).betListBox.text());
  EXPECT_EQ(slot(2).countLabel.caption(), countCaption(625));
  EXPECT_EQ(globals().spliceSlotList, Text("0,1,"));

  ui::headless::selectTab(tabs(), front);
  tick(current().spliceCallCheck);
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), -1);
  EXPECT_EQ(slot(1).numbersBox.text(), Text());
  EXPECT_EQ(slot(1).countLabel.caption(), Text());
  EXPECT_EQ(globals().spliceSlotList, Text("1,"));
  EXPECT_EQ(slot(2).numbersBox.text(), page(back).betListBox.text());
}

TEST_F(SpliceHandOff, HalfFilledSlotsAreFreeAndAFullWindowChangesNothing) {
  openWindow();
  ui::headless::selectItem(slot(1).positionCombo, item("万位"));  // a position, no numbers
  ui::headless::type(slot(2).numbersBox, "12 ");                 // numbers, no position
  handOver("万位定码"_gbk);
  handOver("千位定码"_gbk);
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), 1);
  EXPECT_EQ(slot(2).positionCombo.selectedIndex(), 2);
  EXPECT_EQ(slot(2).countLabel.caption(), countCaption(5));
  EXPECT_EQ(globals().spliceSlotList, Text("0,1,"));

  for (int k = 3; k <= kSpliceSlotCount; ++k) fill(k, "个位", "9 ");
  const int full = handOver("前三直选"_gbk);
  EXPECT_EQ(globals().spliceSlotList, Text("0,1,"));
  for (int k = 3; k <= kSpliceSlotCount; ++k) {
    EXPECT_EQ(slot(k).positionCombo.selectedIndex(), item("个位"));
    EXPECT_EQ(slot(k).numbersBox.text(), Text("9 "));
  }
  EXPECT_EQ(messages(), std::vector<Text>{});
  // Nothing was claimed, so a draw writes no slot for it.
  draw(drawFor(full, false));
  EXPECT_EQ(slot(3).numbersBox.text(), Text("9 "));
}

TEST_F(SpliceHandOff, ReleaseDropsEveryEntryOfTheSlot) {
  handOver("前三直选"_gbk);
  handOver("后四直选"_gbk);
  click(slot(1).clearButton);  // free, still listed
  const int again = handOver("千百个直"_gbk);
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), 25);
  EXPECT_EQ(globals().spliceSlotList, Text("0,1,0,"));
  tick(page(again).spliceCallCheck);
  EXPECT_EQ(globals().spliceSlotList, Text("1,"));
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), -1);
}

TEST_F(SpliceHandOff, UntickWithTheWindowClosedChangesNothing) {
  open("前三直选"_gbk);
  startPlan();
  current().spliceCallCheck.setChecked(1);
  tick(current().spliceCallCheck);
  EXPECT_FALSE(spliceWindow().exists());
  EXPECT_EQ(globals().spliceSlotList, Text());
  EXPECT_EQ(messages(), std::vector<Text>{});
}

TEST_F(SpliceHandOff, EachTabRefreshesItsOwnSlotAtEveryDraw) {
  const int front = handOver("前三直选"_gbk);
  const int single = handOver("万位定码"_gbk);
  const Text firstBets = page(front).betListBox.text();
  draw(drawFor(front, true));  // renews the 前三 plan
  ASSERT_NE(page(front).betListBox.text(), firstBets);
  for (auto [k, tab, digits] : {std::tuple{1, front, 3}, std::tuple{2, single, 1}}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(slot(k).numbersBox.text(), page(tab).betListBox.text());
    EXPECT_EQ(slot(k).countLabel.caption(), countCaption(textLength(page(tab).betListBox.text()) / (digits + 1)));
  }

  // Cleared by hand, a listed slot is filled again at the next draw.
  click(splice_window::clearAllButton());
  draw("00000");
  EXPECT_EQ(slot(1).numbersBox.text(), page(front).betListBox.text());
  EXPECT_EQ(slot(2).numbersBox.text(), page(single).betListBox.text());

  // Moved to another position, the slot is no longer the tab's.
  ui::headless::selectItem(slot(2).positionCombo, item("千位"));
  ui::headless::type(slot(2).numbersBox, "7 ");
  draw("11111");
  EXPECT_EQ(slot(2).numbersBox.text(), Text("7 "));
  EXPECT_EQ(slot(1).numbersBox.text(), page(front).betListBox.text());
}

TEST_F(SpliceHandOff, ClosingTheWindowUnticksEveryTabAndEmptiesTheList) {
  const int front = handOver("前三直选"_gbk);
  const int back = handOver("后四直选"_gbk);
  ASSERT_EQ(globals().spliceSlotList, Text("0,1,"));
  ui::headless::closeWindow(spliceWindow());
  EXPECT_EQ(globals().spliceWindowOpen.load(), 0);
  EXPECT_EQ(page(front).spliceCallCheck.checked(), 0);
  EXPECT_EQ(page(back).spliceCallCheck.checked(), 0);
  EXPECT_EQ(globals().spliceSlotList, Text());
  draw(drawFor(front, true));  // nothing reaches the closed window

  openWindow();
  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    EXPECT_EQ(slot(k).positionCombo.selectedIndex(), -1);
    EXPECT_EQ(slot(k).numbersBox.text(), Text());
  }
  // Ticked again, a tab takes the first slot of the new window.
  ui::headless::selectTab(tabs(), back);
  tick(current().spliceCallCheck);
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), 33);
  EXPECT_EQ(globals().spliceSlotList, Text("0,"));
}

}  // namespace
