// The window alone: its layout, slots, positions, paste, clear, copy, the splice button, and
// what closing and opening again keep.

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "SpliceFixture.h"
#include "splice/SpliceWindowSlots.h"
#include "ui/Model.h"

namespace {

using SpliceWindow = SpliceFixture;
using ui::headless::click;
using ui::headless::tick;

// Tags come in groups of ten: slot k's position combo carries tag k, its numbers box k + 10 and
// its count label k + 20, so each lookup must land on the control named in that slot's entry of
// kSpliceSlots. A fresh slot starts with keep and tolerance ticked and kill unticked, and with no
// position chosen.
TEST_F(SpliceWindow, LayoutTagsAndDefaults) {
  ui::Control w = openWindow();
  ASSERT_TRUE(w.exists());
  EXPECT_EQ(w.caption(), "Vorlix-万能拼接"_gbk);
  EXPECT_EQ((std::array<int, 2>{w.width(), w.height()}), (std::array<int, 2>{1130, 633}));
  EXPECT_EQ(globals().spliceWindowOpen.load(), 1);

  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    SCOPED_TRACE(k);
    // Slots are counted from 1 and kSpliceSlots from 0, hence the k - 1.
    const SpliceSlotDesign& d = kSpliceSlots[static_cast<std::size_t>(k - 1)];
    const ui::Control panel = ui::controlByName(w, d.panel);
    EXPECT_EQ((std::array<int, 4>{panel.left(), panel.top(), panel.width(), panel.height()}),
              (std::array<int, 4>{d.left, d.top, 142, 204}));
    EXPECT_EQ(ui::findByTag(w, k).designedName(), d.position);
    EXPECT_EQ(ui::findByTag(w, k + 10).designedName(), d.numbers);
    EXPECT_EQ(ui::findByTag(w, k + 20).designedName(), d.count);
    const SpliceSlotControls s = slot(k);
    EXPECT_EQ(s.positionCombo.parent(), panel);
    EXPECT_EQ(s.positionCombo.itemCount(), kPositionItemCount);
    EXPECT_EQ(s.positionCombo.selectedIndex(), -1);
    EXPECT_EQ(s.numbersBox.text(), Text());
    EXPECT_EQ(s.countLabel.caption(), Text());
    EXPECT_EQ((std::array<int, 3>{s.keepCheck.checked(), s.killCheck.checked(), s.toleranceCheck.checked()}),
              (std::array<int, 3>{1, 0, 1}));
  }
  EXPECT_EQ(splice_window::targetCombo().selectedIndex(), -1);
  // Only two facts about the miss range are checked: the lower box reads "0", and the upper box
  // has eleven items, with item 10 reading "10".
  EXPECT_EQ(splice_window::minMissCombo().text(), Text("0"));
  EXPECT_EQ(splice_window::maxMissCombo().itemCount(), 11);
  EXPECT_EQ(splice_window::maxMissCombo().itemText(10), Text("10"));
  EXPECT_EQ(splice_window::reverseCheck().checked(), 0);
  EXPECT_EQ(splice_window::spliceButton().caption(), "拼接/交集"_gbk);
  EXPECT_EQ(splice_window::cycleEdit().text(), Text("3"));
  EXPECT_EQ(splice_window::autoVerifyCheck().checked(), 0);
  ui::Control grid = splice_window::verifyGrid();
  EXPECT_EQ(grid.rowCount(), 1);
  const char* headers[] = {"序号", "计划期数", "计划玩法", "号码注数", "计划结果"};
  // These are the widths before any verification run; once a run starts, columns 2 and 3 become 65
  // and 60, and emptying the grid to its header keeps those run widths.
  const int widths[] = {45, 85, 70, 55, 85};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(grid.cellValue(0, c), fromUtf8(headers[c]));
    EXPECT_EQ(grid.columnWidth(c), widths[c]);
    EXPECT_EQ(grid.cellAlignment(0, c), 2);
  }
}

// The frame, the panels and the controls outside the slots, each within its container.
TEST_F(SpliceWindow, FrameAndPanelsSitWhereDesigned) {
  struct Place {
    const char* name;
    std::array<int, 4> box;  // left, top, width, height
  };
  // Each box is relative to the control's own container, so the grid at {5, 5} sits inside the
  // right-hand frame at {745, 43}, not at the window corner. The strips add up to the window: 1127
  // + 3 = 1130 wide and 630 + 3 = 633 high.
  const Place places[] = {
      {"标签1", {0, 0, 1130, 40}},         {"标签2", {0, 40, 3, 593}},
      {"标签4", {1127, 40, 3, 593}},       {"标签3", {0, 630, 1130, 3}},
      {"图片框8", {2, 2, 36, 36}},         {"图片框10", {40, 5, 150, 30}},
      {"超级按钮1", {1049, 6, 30, 30}},    {"超级按钮2", {1093, 6, 30, 30}},
      {"外形框1", {6, 43, 736, 584}},      {"外形框27", {5, 420, 727, 160}},
      {"超级编辑框13", {5, 5, 520, 150}},  {"组合框13", {624, 12, 100, 25}},
      {"组合框14", {624, 46, 45, 25}},     {"组合框12", {679, 46, 45, 25}},
      {"选择框38", {533, 83, 50, 26}},     {"超级按钮43", {590, 83, 132, 26}},
      {"超级按钮42", {544, 126, 65, 26}},  {"超级按钮44", {650, 126, 65, 26}},
      {"外形框2", {745, 43, 378, 584}},    {"高级表格1", {5, 5, 368, 536}},
      {"编辑框3", {78, 548, 40, 28}},      {"选择框1", {147, 548, 223, 28}},
  };
  const ui::Control w = openWindow();
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const ui::Control c = ui::controlByName(w, p.name);
    ASSERT_TRUE(c.exists());
    EXPECT_EQ((std::array<int, 4>{c.left(), c.top(), c.width(), c.height()}), p.box);
  }
  // The four thin labels share one background colour and frame the window: a 40-high top strip,
  // 3-wide sides and a 3-high bottom.
  for (const char* line : {"标签1", "标签2", "标签3", "标签4"}) {
    EXPECT_EQ(ui::controlByName(w, line).backColor(), rgbColor(0, 136, 255)) << line;
  }
}

// Picking a header item such as ★三星★ leaves the combo on the first item beneath it (前三) and stores
// that item's star count and index. The slot combo and the target combo store the same pair for
// the same pick, e.g. ★一星★ shows 万位 with 1 star and index 1.
TEST_F(SpliceWindow, PickedPositionsAreStoredAndHeadersGiveWayToTheirFirstItem) {
  struct Case {
    int picked;
    int shown;
    int stars, index;
  };
  const Case cases[] = {{item("★三星★"), item("前三"), 3, 1}, {item("五星"), item("五星"), 5, 1},
                        {item("后四"), item("后四"), 4, 5},     {item("★一星★"), item("万位"), 1, 1},
                        {item("千十"), item("千十"), 2, 6}};
  openWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    ui::headless::selectItem(slot(3).positionCombo, c.picked);
    EXPECT_EQ(slot(3).positionCombo.selectedIndex(), c.shown);
    // slotStars and slotIndex are indexed by the slot number itself, not by k - 1.
    EXPECT_EQ(globals().slotStars[3], c.stars);
    EXPECT_EQ(globals().slotIndex[3], c.index);
    ui::headless::selectItem(splice_window::targetCombo(), c.picked);
    EXPECT_EQ(splice_window::targetCombo().selectedIndex(), c.shown);
    EXPECT_EQ(globals().targetStars, c.stars);
    EXPECT_EQ(globals().targetIndex, c.index);
  }
}

TEST_F(SpliceWindow, SpliceShowsTheKeptNumbersAndTheirCount) {
  openWindow();
  // With no target and no slots the run still rewrites the caption, appending the count " 0注".
  run();  // nothing chosen yet
  EXPECT_EQ(splice_window::resultBox().text(), Text());
  EXPECT_EQ(splice_window::spliceButton().caption(), "拼接/交集 0注"_gbk);

  fill(1, "前二", "12 34 56 ");
  fill(2, "万位", "1\r\n3\r\n");
  fill(4, "万位", "7 ");
  ui::headless::type(slot(4).numbersBox, Text());  // emptied: takes no part
  fill(5, "前三", "123 ");                          // more positions than the target
  chooseTarget("前二");
  // Slot 1 holds {12, 34, 56} and slot 2 keeps a first digit of 1 or 3. Their common numbers are
  // 12 and 34, so the count is 2; slots 3, 4 and 5 add nothing.
  run();
  EXPECT_EQ(splice_window::resultBox().text(), Text("12 34 "));
  EXPECT_EQ(splice_window::spliceButton().caption(), "拼接/交集 2注"_gbk);

  // Kill turns slot 2 around: numbers whose first digit is 1 or 3 are dropped, and of slot 1 only
  // 56 is left.
  tick(slot(2).killCheck);
  run();
  EXPECT_EQ(splice_window::resultBox().text(), Text("56 "));

  // Ticking keep unticks kill again. A number's misses are the slots that do not hold it, so a
  // range of 1 to 1 takes the numbers missed by exactly one slot: 56 from slot 1 plus the 18
  // numbers of slot 2 other than 12 and 34, 19 in all. Reversed, 100 - 19 = 81 remain.
  tick(slot(2).keepCheck);
  ui::headless::selectItem(splice_window::minMissCombo(), 1);
  ui::headless::selectItem(splice_window::maxMissCombo(), 1);
  tick(splice_window::reverseCheck());
  run();
  // Every number but the 19 that exactly one slot holds.
  EXPECT_EQ(splice_window::spliceButton().caption(), "拼接/交集 81注"_gbk);

  // Without 容错 the second slot no longer counts towards the misses.
  ui::headless::selectItem(splice_window::minMissCombo(), 0);
  ui::headless::selectItem(splice_window::maxMissCombo(), 0);
  // tick toggles, so this unticks reverse. The expected list below is exactly those same 19
  // numbers held by one slot alone.
  tick(splice_window::reverseCheck());
  tick(slot(2).toleranceCheck);
  run();
  EXPECT_EQ(splice_window::resultBox().text(), Text::fromBytes(std::string("10 11 13 14 15 16 17 18 19 30 31 32 33 "
                                                                           "35 36 37 38 39 56 ")));
}

// The worker splices while the user picks positions: the choices both store and read are
// shared under uiLock (the ThreadSanitizer build checks it).
TEST_F(SpliceWindow, PositionPicksWhileTheWorkerSplices) {
  openWindow();
  fill(1, "前二", "12 ");
  chooseTarget("前二");
  // The worker takes the lock back to back, as long as the user picks; each pick waits for
  // the lock and must get it in turn. Past the deadline the worker gives up, so that picks
  // starved of the lock fail the test instead of hanging it.
  std::atomic<bool> stop{false};
  std::atomic<bool> starved{false};
  // The worker holds the lock only for one runSplice per iteration; the release at the end of each
  // loop is the only gap in which a pick can get in.
  std::thread worker([&stop, &starved] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!stop) {
      if (std::chrono::steady_clock::now() > deadline) {
        starved = true;
        break;
      }
      LockHold hold(*globals().uiLock);
      runSplice();
    }
  });
  // i runs to 99, which is odd, so the last round leaves slot 1 and the target both on 前二. That is
  // why the final run gives "12 ".
  for (int i = 0; i < 100; ++i) {
    ui::headless::selectItem(slot(1).positionCombo, item(i % 2 == 0 ? "后二" : "前二"));
    ui::headless::selectItem(splice_window::targetCombo(), item(i % 2 == 0 ? "万位" : "前二"));
  }
  stop = true;
  worker.join();
  // starved is set only when the deadline passed before stop was raised.
  EXPECT_FALSE(starved) << "the picks did not get the lock within a minute";
  run();
  EXPECT_EQ(splice_window::resultBox().text(), Text("12 "));
}

// Ticking either box flips the other, so the two stay opposite through each of the three ticks.
TEST_F(SpliceWindow, KeepAndKillAlwaysHoldOppositeTicks) {
  openWindow();
  tick(slot(6).keepCheck);
  EXPECT_EQ(slot(6).killCheck.checked(), 1);
  EXPECT_EQ(slot(6).keepCheck.checked(), 0);
  tick(slot(6).killCheck);
  EXPECT_EQ(slot(6).keepCheck.checked(), 1);
  EXPECT_EQ(slot(6).killCheck.checked(), 0);
  tick(slot(6).killCheck);
  EXPECT_EQ(slot(6).keepCheck.checked(), 0);
  EXPECT_EQ(slot(7).keepCheck.checked(), 1);  // another slot is left alone
}

TEST_F(SpliceWindow, PasteTakesNumbersOfTheDigitCountTheBoxShows) {
  struct Case {
    const char* what;
    const char* position;  // "" for no selection
    const char* clipboard;
    const char* numbers;  // the number box after the paste
    const char* count;
    const char* message;  // "" for none
  };
  // Two-digit numbers pasted under 前三 leave the box empty, yet no message is shown. In the comma
  // case 456 is too long and is not counted, so 01, 23 and 78 give 3注, while the box still keeps
  // the whole clipboard text.
  const Case cases[] = {
      {"no position", "", "01 23 ", "", "", "请先选择位置"},
      {"no separator", "前二", "12", "", "", "号码格式不对"},
      {"an empty clipboard", "前二", "", "", "", "号码格式不对"},
      {"blanks", "前二", "01 23 45 ", "01 23 45 ", "3注", ""},
      {"the wrong digit count", "前三", "01 23 45 ", "", "", ""},
      {"CR LF lines", "前二", "01\r\n23\r\n45\r\n67", "01\r\n23\r\n45\r\n67", "4注", ""},
      {"commas and a piece too long", "前二", "01,23,456,78", "01,23,456,78", "3注", ""},
      {"a leading line break", "个位", "\r\n1\r\n2", "\r\n1\r\n2", "2注", ""},
  };
  openWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing first makes each case start from an empty box and count.
    ui::headless::click(slot(2).clearButton);
    // setSelectedIndex sets the box from code rather than through selectItem, which is why no star
    // count is stored for slot 2 below.
    slot(2).positionCombo.setSelectedIndex(*c.position ? item(c.position) : -1);
    ui::headless::setClipboard(Text::fromBytes(std::string(c.clipboard)));
    click(slot(2).pasteButton);
    EXPECT_EQ(slot(2).numbersBox.text(), Text::fromBytes(std::string(c.numbers)));
    EXPECT_EQ(slot(2).countLabel.caption(), fromUtf8(c.count));
    const std::vector<Text> expected = *c.message ? std::vector<Text>{fromUtf8(c.message)} : std::vector<Text>{};
    EXPECT_EQ(messages(), expected);
  }
  // The box set from code, as a hand-off does, decides even though no run stored it.
  EXPECT_EQ(globals().slotStars[2], 0);
}

// A slot's list over 1 MB, typed or pasted, is counted and spliced to its last number.
TEST_F(SpliceWindow, ALongListIsTakenWhole) {
  // The loop stops at the first n with 3n > 1048576 (1u << 20), which is n = 349526 copies of "00
  // ". The trailing "12 34" has no closing blank and adds 2, so count ends at 349528.
  std::string list;
  int count = 0;
  for (; list.size() <= (1u << 20); ++count) list += "00 ";
  list += "12 34";
  count += 2;
  const Text numbers = Text::fromBytes(list);
  openWindow();
  chooseTarget("前二");
  fill(1, "前二", numbers);
  run();
  // The many copies of 00 splice to a single 00, and the unterminated last number 34 is still
  // taken.
  EXPECT_EQ(splice_window::resultBox().text(), Text("00 12 34 "));

  ui::headless::selectItem(slot(2).positionCombo, item("前二"));
  ui::headless::setClipboard(numbers);
  click(slot(2).pasteButton);
  EXPECT_TRUE(slot(2).numbersBox.text() == numbers);
  EXPECT_EQ(slot(2).countLabel.caption(), toText(count) + "注"_gbk);
  // Slot 1 now holds {34, 56}, and the pasted slot 2 holds {00, 12, 34}, so only 34 is common.
  fill(1, "前二", "34 56 ");
  run();
  EXPECT_EQ(splice_window::resultBox().text(), Text("34 "));
  EXPECT_TRUE(messages().empty());
}

TEST_F(SpliceWindow, ClearEmptiesASlotAndClearAllKeepsChoicesCaptionAndRows) {
  openWindow();
  fill(1, "前二", "12 ");
  ui::headless::setClipboard("34 56 ");
  click(slot(1).pasteButton);
  fill(2, "前二", "34 ");
  tick(slot(2).killCheck);
  chooseTarget("前二");
  tick(splice_window::autoVerifyCheck());
  ASSERT_EQ(splice_window::verifyGrid().rowCount(), 2);
  const Text caption = splice_window::spliceButton().caption();

  // Clearing one slot empties its numbers and count but keeps its position, and leaves other slots
  // untouched.
  click(slot(1).clearButton);
  EXPECT_EQ(slot(1).numbersBox.text(), Text());
  EXPECT_EQ(slot(1).countLabel.caption(), Text());
  EXPECT_EQ(slot(1).positionCombo.text(), "前二"_gbk);
  EXPECT_EQ(slot(2).numbersBox.text(), Text("34 "));

  // Clear all empties every slot's numbers and the result box, but keeps positions, the kill tick,
  // the target, the button caption with its count, and the verification rows.
  click(splice_window::clearAllButton());
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(slot(k).numbersBox.text(), Text());
    EXPECT_EQ(slot(k).positionCombo.text(), "前二"_gbk);
  }
  EXPECT_EQ(slot(2).killCheck.checked(), 1);
  EXPECT_EQ(splice_window::resultBox().text(), Text());
  EXPECT_EQ(splice_window::spliceButton().caption(), caption);
  EXPECT_EQ(splice_window::verifyGrid().rowCount(), 2);
  EXPECT_EQ(splice_window::targetCombo().text(), "前二"_gbk);
}

TEST_F(SpliceWindow, CopyPutsTheResultOnTheClipboard) {
  openWindow();
  fill(1, "后二", "05 50 ");
  chooseTarget("后二");
  run();
  click(splice_window::copyButton());
  EXPECT_EQ(ui::headless::clipboard(), Text("05 50 "));
  EXPECT_EQ(messages(), std::vector<Text>{});

  ui::headless::setClipboard("kept");
  // When the copy fails, the clipboard keeps its previous content and the failure is reported as a
  // message.
  ui::headless::setClipboardFails(true);
  click(splice_window::copyButton());
  EXPECT_EQ(ui::headless::clipboard(), Text("kept"));
  EXPECT_EQ(messages(), std::vector<Text>{"复制失败，请重新复制"_gbk});
}

TEST_F(SpliceWindow, OpeningAgainBringsTheSameWindowBack) {
  ui::Control w = openWindow();
  click(ui::controlByName(w, "超级按钮1"));
  EXPECT_EQ(w.position(), 2);
  const auto windows = ui::openWindows().size();
  // A second open while the window exists returns the same control without adding a window, and
  // sets its position back from 2 to 0.
  EXPECT_EQ(openWindow(), w);
  EXPECT_EQ(ui::openWindows().size(), windows);
  EXPECT_EQ(w.position(), 0);
}

TEST_F(SpliceWindow, ReopenedWindowIsEmptyButKeepsTheStoredChoices) {
  ui::Control first = openWindow();
  fill(1, "前三", "125 ");
  chooseTarget("前三");
  run();
  // 超级按钮2 destroys the window and clears the open flag, so the next open builds a new control.
  click(ui::controlByName(first, "超级按钮2"));
  EXPECT_FALSE(first.exists());
  EXPECT_EQ(globals().spliceWindowOpen.load(), 0);

  // The new window shows no positions and the bare caption, but the star counts and indices stored
  // for slot 1 and the target survive the close.
  ui::Control second = openWindow();
  EXPECT_NE(second, first);
  EXPECT_EQ(slot(1).positionCombo.selectedIndex(), -1);
  EXPECT_EQ(slot(1).numbersBox.text(), Text());
  EXPECT_EQ(splice_window::targetCombo().selectedIndex(), -1);
  EXPECT_EQ(splice_window::spliceButton().caption(), "拼接/交集"_gbk);
  // Numbers typed into the slot splice with the choices stored before the close.
  ui::headless::type(slot(1).numbersBox, "125 ");
  run();
  EXPECT_EQ(splice_window::resultBox().text(), Text("125 "));
}

}  // namespace
