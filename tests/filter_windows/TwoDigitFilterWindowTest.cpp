/*
 * Tests of the two-digit filter window, driven headless through the fixture and checked against
 * both the controls and globals().twoDigitConditions. Running (超级按钮1) filters the hundred numbers
 * 00 to 99 through the stored conditions and the two number boxes. It writes the kept numbers into
 * 编辑框3, puts their count into the button's caption and copies them to the clipboard. The tolerance
 * combo boxes 组合框1 and 组合框2 let through numbers that fail conditions a set number of times. The
 * parameterised TwoDigitSelections checks, condition by condition, that clicking cells reaches the
 * engine with the expected count.
 */
#include <string>
#include <vector>

#include "FilterWindowFixture.h"
#include "filters/TwoDigitFilterEngine.h"
#include "filters/TwoDigitFilterWindow.h"

namespace {

using C = TwoDigitCondition;
using ui::headless::click;
using ui::headless::press;

// Base SetUp resets the UI and allocates globals before the two-digit layout is opened onto them.
class TwoDigitFilterWindowTest : public FilterWindowFixture {
 protected:
  void SetUp() override {
    FilterWindowFixture::SetUp();
    open(twoDigitFilterWindowLayout());
  }
  // Condition slots are numbered from 1, as the clear-all loop up to kTwoDigitConditionCount
  // shows, so the enum value is shifted by one.
  Text& condition(C c) { return globals().twoDigitConditions[static_cast<int>(c) + 1]; }
  void run() { click(named("超级按钮1")); }
  Text result() const { return named("编辑框3").text(); }
  // Red copies over every copied row.
  static int redCopies() {
    int red = 0;
    for (const CellArray& cells : globals().twoDigitCellArrays) {
      for (ui::ControlRef ref : cells) red += ui::Control(ref).backColor() == kCellRed;
    }
    return red;
  }
  Text runCaption() const { return named("超级按钮1").caption(); }
};

TEST_F(TwoDigitFilterWindowTest, RunWithNothingSelectedListsTheHundredNumbersAndCopiesThem) {
  run();
  // Each number is written as two digits and a space, so 100 numbers take 300 characters.
  ASSERT_EQ(result().size(), 300u);
  EXPECT_EQ(leftText(result(), 6), Text("00 01 "));
  EXPECT_EQ(rightText(result(), 3), Text("99 "));
  EXPECT_EQ(runCaption(), "开始缩水/100注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), result());
  EXPECT_TRUE(ui::headless::takeMessages().empty());
}

// What the user selects reaches the engine through the right row: each selection, made by
// clicking as the user does, keeps the count of numbers the conditions give.
struct Selection {
  const char* name;
  // Cells are pressed in list order; a fixed label is used as it stands, otherwise the copied cell
  // with that caption.
  std::vector<std::pair<const char*, const char*>> cells;  // template or fixed label, UTF-8 caption
  int kept;
};

class TwoDigitSelections : public TwoDigitFilterWindowTest, public ::testing::WithParamInterface<Selection> {};

TEST_P(TwoDigitSelections, KeepWhatTheirConditionsLetThrough) {
  for (const auto& [cell, caption] : GetParam().cells) {
    ui::Control c = named(cell);
    // A hidden template or one whose caption differs stands for a copied row, so the visible copy
    // with that caption is pressed instead.
    if (!c.visible() || c.caption() != fromUtf8(caption)) c = copyOf(cell, caption);  // a copied row's cell
    ASSERT_TRUE(press(c)) << cell;
  }
  run();
  EXPECT_EQ(runCaption(), "开始缩水/"_gbk + toText(GetParam().kept) + "注"_gbk);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TwoDigitSelections,
    ::testing::Values(Selection{"Banker1", {{"标签50", "1"}, {"标签50", "2"}, {"标签35", "2"}}, 4},
                      Selection{"Banker2", {{"标签3", "1"}, {"标签3", "2"}, {"标签27", "2"}}, 4},
                      Selection{"Banker3", {{"标签16", "1"}, {"标签16", "2"}, {"标签32", "2"}}, 4},
                      Selection{"BankerDigitsAlone", {{"标签50", "1"}}, 100},
                      Selection{"Sum", {{"标签104", "05"}}, 94},
                      Selection{"Span", {{"标签36", "4"}}, 88},
                      Selection{"SumTail", {{"标签39", "0"}}, 90},
                      Selection{"ReducedSum", {{"标签60", "1"}}, 89},
                      Selection{"Tens", {{"标签92", "0"}}, 90},
                      Selection{"Units", {{"标签79", "7"}}, 90},
                      Selection{"SmallBig", {{"标签149", "小大"}}, 75},
                      Selection{"OddOdd", {{"标签125", "单单"}}, 75},
                      Selection{"PrimePrime", {{"标签131", "质质"}}, 75},
                      Selection{"Road", {{"标签138", "01"}}, 88},
                      Selection{"Pairs", {{"标签156", "杀对子"}}, 90},
                      Selection{"PairsAndEqual", {{"标签156", "杀对子"}, {"标签154", "十 = 个"}}, 90},
                      Selection{"PairAndConsecutive", {{"标签156", "杀对子"}, {"标签151", "杀连号"}}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoDigitFilterWindowTest, BoxesAndToleranceShapeTheRun) {
  // Killing tens 0 removes 00 to 09 and the junk box removes 12 and 34, so 88 remain.
  press(copyOf("标签92", "0"));  // 十位 0
  ui::headless::type(named("编辑框1"), "12\r\n34\t");
  run();
  EXPECT_EQ(runCaption(), "开始缩水/88注"_gbk);
  EXPECT_EQ(findText(result(), "12 "), -1);
  // Exactly one failure: the numbers with 十 0 and the two junk numbers.
  ui::headless::selectItem(named("组合框1"), 1);
  ui::headless::selectItem(named("组合框2"), 1);
  run();
  EXPECT_EQ(result(), Text("00 01 02 03 04 05 06 07 08 09 12 34 "));
  EXPECT_EQ(ui::headless::clipboard(), result());
  // A 大底号码 box of nothing but line breaks takes no part.
  ui::headless::type(named("编辑框2"), "\r\n");
  run();
  EXPECT_EQ(runCaption(), "开始缩水/12注"_gbk);
  // 编辑框2 limits the run to its numbers: 05 fails tens 0 and 12 is junk, so only 50 stays.
  ui::headless::type(named("编辑框2"), "05 12 50");
  ui::headless::selectItem(named("组合框1"), 0);
  ui::headless::selectItem(named("组合框2"), 0);
  run();
  EXPECT_EQ(result(), Text("50 "));
}

// Every 全 stores its row's full text in caption order; its 清 greys the row and empties it.
TEST_F(TwoDigitFilterWindowTest, EachAllAndClearButtonWorksOnItsRows) {
  struct Case {
    const char* all;
    const char* clear;
    std::vector<std::pair<C, const char*>> full;
    const char* cell;  // a template or a fixed cell of the row
    int copies;        // how many copies turn red
  } cases[] = {
      {"按钮5", "按钮4", {{C::KillSum, "00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,"}}, "标签104", 19},
      {"按钮8", "按钮11", {{C::KillSpan, "0123456789"}}, "标签36", 10},
      {"按钮9", "按钮12", {{C::KillSumTail, "0123456789"}}, "标签39", 10},
      {"按钮10", "按钮13", {{C::KillReducedSum, "0123456789"}}, "标签60", 10},
      {"按钮18", "按钮16", {{C::KillTens, "0123456789"}}, "标签92", 10},
      {"按钮19", "按钮17", {{C::KillUnits, "0123456789"}}, "标签79", 10},
      {"按钮6", "按钮7",
       {{C::BigSmall, "大大,大小,小大,小小,"}, {C::OddEven, "单单,单双,双单,双双,"}, {C::PrimeComposite, "质质,质合,合质,合合,"}},
       "标签133", 0},
      {"按钮14", "按钮15", {{C::KillRoads, "00,01,02,10,11,12,20,21,22,"}}, "标签138", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.all);
    click(named(c.all));
    for (const auto& [set, text] : c.full) EXPECT_EQ(condition(set), fromUtf8(text));
    // When the template is hidden, its first copy, index 2, is checked instead.
    const ui::Control cell = named(c.cell).visible() ? named(c.cell) : ui::controlByName(window, c.cell, 2);
    EXPECT_EQ(cell.backColor(), kCellRed);
    // 杀和值 turns 19 copies red, 00 to 18; the 形态 row turns none, since its cells are fixed labels.
    EXPECT_EQ(redCopies(), c.copies);
    click(named(c.clear));
    for (const auto& [set, text] : c.full) EXPECT_EQ(condition(set), Text());
    EXPECT_EQ(cell.backColor(), kCellGrey);
  }
  // The 胆码组 rows have a 清 only, which covers their count labels too.
  press(copyOf("标签3", "4"));
  press(named("标签27"));
  click(named("按钮2"));
  EXPECT_EQ(condition(C::BankerDigits2), Text());
  EXPECT_EQ(condition(C::BankerCounts2), Text());
  EXPECT_EQ(named("标签27").backColor(), kCellGrey);
}

// 大大 is stored before 小小 though pressed after, and deselecting 18 after 全 drops only the last
// entry.
TEST_F(TwoDigitFilterWindowTest, CellsGoIntoTheirSetInCaptionOrderWhateverTheClickOrder) {
  press(named("标签123"));  // 小小
  press(named("标签122"));  // 大大
  EXPECT_EQ(condition(C::BigSmall), "大大,小小,"_gbk);
  click(named("按钮5"));
  press(copyOf("标签104", "18"));
  EXPECT_EQ(condition(C::KillSum), Text("00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,"));
  EXPECT_EQ(copyOf("标签104", "18").backColor(), kCellGrey);
  press(named("标签27"));
  press(named("标签27"));
  EXPECT_EQ(condition(C::BankerCounts2), Text());
  EXPECT_EQ(named("标签27").backColor(), kCellGrey);
}

TEST_F(TwoDigitFilterWindowTest, ClearAllEmptiesConditionsAndBoxesAndKeepsCaptionsAndTolerance) {
  // Running and converting first sets both captions, so that clear all can be shown to keep them:
  // 100 numbers and 55 groups, the ten pairs plus the 45 pairs of two different digits.
  run();
  click(named("超级按钮2"));
  click(named("按钮6"));
  press(named("标签156"));  // 杀对子
  press(copyOf("标签50", "3"));
  press(named("标签29"));
  ui::headless::type(named("编辑框1"), "12");
  ui::headless::type(named("编辑框2"), "34");
  ui::headless::selectItem(named("组合框2"), 3);
  click(named("按钮7"));  // no 全 or 清 reaches 特别排除
  EXPECT_EQ(condition(C::Special), "杀对子,"_gbk);

  click(named("超级按钮3"));
  // Every slot, 杀对子 included, is empty; the edit boxes are empty and the selected cells grey, yet
  // the captions and 组合框2's index 3 stay.
  for (int i = 1; i <= kTwoDigitConditionCount; ++i) EXPECT_EQ(globals().twoDigitConditions[i], Text()) << i;
  for (const char* box : {"编辑框1", "编辑框2", "编辑框3"}) EXPECT_EQ(named(box).text(), Text()) << box;
  EXPECT_EQ(named("标签156").backColor(), kCellGrey);
  EXPECT_EQ(copyOf("标签50", "3").backColor(), kCellGrey);
  EXPECT_EQ(named("标签29").backColor(), kCellGrey);
  EXPECT_EQ(runCaption(), "开始缩水/100注"_gbk);
  EXPECT_EQ(named("超级按钮2").caption(), "转为组选/55注"_gbk);
  EXPECT_EQ(named("组合框1").selectedIndex(), 0);
  EXPECT_EQ(named("组合框2").selectedIndex(), 3);
}

// The tens and 十 > 个 selections survive a reopen in globals; the junk box does not.
TEST_F(TwoDigitFilterWindowTest, ReopenedWindowShowsTheSelectionsThatStillCount) {
  press(copyOf("标签92", "0"));
  press(named("标签153"));  // 十 > 个
  ui::headless::type(named("编辑框1"), "55");
  reopen();
  // Row 8's array now holds 20 cells, the ten copies from each opening.
  EXPECT_EQ(globals().twoDigitCellArrays[8].count(), 20);
  EXPECT_EQ(copyOf("标签92", "0").backColor(), kCellRed);
  EXPECT_EQ(copyOf("标签92", "1").backColor(), kCellGrey);
  EXPECT_EQ(named("标签153").backColor(), kCellRed);
  EXPECT_EQ(named("编辑框1").text(), Text());
  run();
  EXPECT_EQ(runCaption(), "开始缩水/45注"_gbk);  // 十 1-9 with 十 <= 个
  press(copyOf("标签92", "0"));  // the red cell is the selected one: one click deselects
  EXPECT_EQ(condition(C::KillTens), Text());
}

// An item whose first digit is the smaller stays whole; any other swaps its first two characters.
TEST_F(TwoDigitFilterWindowTest, GroupSelectionKeepsASmallerFirstDigitAndDropsRepeats) {
  struct Case {
    Text typed;
    Text groups;
    Text caption;
  } cases[] = {
      {"21 12\r\n33 ", "12 33 ", "转为组选/2注"_gbk},
      {"7 12 122 560 33 21", "7 12 122 560 33 ", "转为组选/5注"_gbk},
  };
  for (const Case& c : cases) {
    ui::headless::type(named("编辑框3"), c.typed);
    for (int twice = 0; twice < 2; ++twice) {  // a second conversion changes nothing
      click(named("超级按钮2"));
      EXPECT_EQ(result(), c.groups) << c.typed;
      EXPECT_EQ(named("超级按钮2").caption(), c.caption) << c.typed;
      EXPECT_EQ(ui::headless::clipboard(), c.groups) << c.typed;
    }
    EXPECT_TRUE(ui::headless::takeMessages().empty());
  }
}

// With no condition set, no number fails once, so tolerance index 1 keeps none; the box and the
// clipboard are emptied without a message.
TEST_F(TwoDigitFilterWindowTest, EmptyResultEmptiesTheBoxAndTheClipboardWithoutAMessage) {
  ui::headless::type(named("编辑框3"), "12 ");
  ui::headless::setClipboard("old");
  ui::headless::selectItem(named("组合框1"), 1);
  run();
  EXPECT_EQ(result(), Text());
  EXPECT_EQ(runCaption(), "开始缩水/0注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), Text());
  EXPECT_TRUE(ui::headless::takeMessages().empty());
}

// 全 of 杀形态 makes three conditions, one per set, that every number fails.
TEST_F(TwoDigitFilterWindowTest, AllShapesAreThreeConditions) {
  click(named("按钮6"));
  run();
  EXPECT_EQ(runCaption(), "开始缩水/0注"_gbk);
  ui::headless::selectItem(named("组合框1"), 3);
  ui::headless::selectItem(named("组合框2"), 3);
  run();
  EXPECT_EQ(runCaption(), "开始缩水/100注"_gbk);
  click(named("按钮7"));
  for (const char* cell : {"标签122", "标签127", "标签133"}) EXPECT_EQ(named(cell).backColor(), kCellGrey) << cell;
  run();
  EXPECT_EQ(runCaption(), "开始缩水/0注"_gbk);  // no condition left, and three failures asked for
}

// The run still writes its empty result and caption, then shows exactly one message about the
// failed copy.
TEST_F(TwoDigitFilterWindowTest, RunSaysSoWhenTheClipboardFailsAndKeepsItsResult) {
  ui::headless::setClipboardFails(true);
  ui::headless::selectItem(named("组合框1"), 2);
  run();
  EXPECT_EQ(result(), Text());
  EXPECT_EQ(runCaption(), "开始缩水/0注"_gbk);
  const auto messages = ui::headless::takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "复制失败，请重新复制"_gbk);
}

}  // namespace
