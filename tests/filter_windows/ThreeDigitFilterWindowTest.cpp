/*
 * Tests of the three-digit filter window, each opening it headless on fresh globals and driving it
 * by clicks, presses, ticks and typing. Each check reads either what the window shows (back
 * colours, ticks, captions, positions) or the row texts in globals().threeDigitConditions, reached
 * through condition(). A control on another tab page is used only after showPage has selected that
 * page, as a user would have to. Cells of copied rows are found with the fixture's copyOf by
 * template name and caption, which returns the visible copy from the latest opening.
 */
#include <string>
#include <vector>

#include "FilterWindowFixture.h"
#include "filters/ThreeDigitFilterWindow.h"

namespace {

using ui::headless::click;
using ui::headless::press;
using ui::headless::tick;

// Opens the three-digit layout only after the base SetUp has reset the headless UI and allocated
// the globals, since opening fills globals().threeDigitCellArrays with the copies it builds.
class ThreeDigitFilterWindowTest : public FilterWindowFixture {
 protected:
  void SetUp() override {
    FilterWindowFixture::SetUp();
    open(threeDigitFilterWindowLayout());
  }
  // The ConditionString of a row: the thirty copied rows first, in building order, then the
  // designed ones.
  static Text& condition(int number) { return globals().threeDigitConditions[number]; }
  // 编辑框18 is the result box that the start, group-conversion and clear-all tests type into and
  // read back.
  Text result() const { return named("编辑框18").text(); }
  // The user picks a page before acting on it.
  void showPage(int index) { ASSERT_TRUE(ui::headless::selectTab(named("高级选择夹1"), index)); }
};

// Opening must leave 13 pages with page 7 hidden, and must build 30 rows of copied cells with the
// counts and positions checked below.
TEST_F(ThreeDigitFilterWindowTest, OpeningHidesThePageOfBrokenGroupsAndBuildsTheCopies) {
  const ui::Control tabs = named("高级选择夹1");
  EXPECT_EQ(tabs.tabCount(), 13);
  EXPECT_TRUE(tabs.tabHidden(7));
  EXPECT_FALSE(tabs.tabHidden(6));
  const List<CellArray>& arrays = globals().threeDigitCellArrays;
  // 28 is the sum row's 00 to 27, as in 按钮73's full text; 27 is every three-character string of 0,
  // 1 and 2, the 012 路排除 boxes; every other row has ten digits.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(arrays[i].count(), i == 13 ? 28 : i == 14 ? 27 : 10) << i;
  // 杀和值 wraps after "14"; 012 路排除 after every ninth box.
  const ui::Control sum15 = copyOf("标签514", "15");
  EXPECT_EQ(sum15.left(), 4);
  EXPECT_EQ(sum15.top(), 33);
  // In the 012 路 order 000, 001, 002, 010, 011, 012, 020, 021, 022, 100 is the tenth box, so it
  // opens the second line at left 5 and top 63, inside 外形框7.
  const ui::Control road100 = copyOf("选择框34", "100");
  EXPECT_EQ(road100.left(), 5);
  EXPECT_EQ(road100.top(), 63);
  EXPECT_EQ(road100.parent(), named("外形框7"));
  // Caption "9" is the tenth cell, index 9, so it stands at 2 + 31 × 9 = 281 inside 图片框3.
  EXPECT_EQ(copyOf("标签50", "9").left(), 2 + 31 * 9);  // 定位胆 个位, in its picture box
  EXPECT_EQ(copyOf("标签50", "9").parent(), named("图片框3"));
}

// Every 全 stores its rows' full texts; its 清 greys them and empties them.
TEST_F(ThreeDigitFilterWindowTest, EachAllAndClearButtonWorksOnItsRows) {
  const char* digits = "0123456789";
  // full pairs each ConditionString number with the text its 全 must store; several buttons also
  // fill a count row, such as 9 with 34, and page -1 leaves the page shown at opening.
  struct Case {
    const char* all;
    const char* clear;
    std::vector<std::pair<int, const char*>> full;  // ConditionString number, its 全 text
    const char* cell;  // a designed cell of the rows, or the template of a copied row
    int page = -1;     // the tab page the buttons are on
  } cases[] = {
      {"按钮49", "按钮50", {{1, digits}}, "标签334"},
      {"按钮51", "按钮52", {{2, digits}}, "标签347"},
      {"按钮53", "按钮54", {{3, digits}}, "标签360"},
      {"按钮55", "按钮56", {{4, digits}}, "标签373"},
      {"按钮57", "按钮58", {{5, digits}}, "标签386"},
      {"按钮59", "按钮60", {{6, digits}}, "标签401"},
      {"按钮61", "按钮62", {{7, digits}}, "标签414"},
      {"按钮63", "按钮64", {{8, digits}}, "标签427"},
      {"按钮65", "按钮66", {{9, digits}, {34, "0123"}}, "标签456"},
      {"按钮67", "按钮68", {{10, digits}, {35, "0123"}}, "标签471"},
      {"按钮69", "按钮70", {{11, digits}, {36, "0123"}}, "标签486"},
      {"按钮71", "按钮72", {{12, digits}, {37, "0123"}}, "标签501"},
      {"按钮73", "按钮74", {{13, "00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"}},
       "标签514"},
      {"按钮5", "按钮10", {{15, digits}}, "标签12", 2},
      {"按钮6", "按钮9", {{16, digits}}, "标签13", 2},
      {"按钮7", "按钮8", {{17, digits}}, "标签25", 2},
      {"按钮15", "按钮18", {{18, digits}, {38, "0123"}}, "标签171", 8},
      {"按钮16", "按钮17", {{19, digits}, {39, "0123"}}, "标签160", 8},
      {"按钮19", "按钮20", {{20, digits}, {21, digits}, {22, digits}, {40, "0123"}}, "标签130", 9},
      {"按钮25", "按钮26", {{23, digits}}, "标签61", 10},
      {"按钮24", "按钮23", {{24, digits}}, "标签62", 10},
      {"按钮22", "按钮21", {{25, digits}}, "标签67", 10},
      {"按钮31", "按钮32", {{26, digits}}, "标签15", 10},
      {"按钮30", "按钮29", {{27, digits}}, "标签16", 10},
      {"按钮28", "按钮27", {{28, digits}}, "标签17", 10},
      {"按钮33", "按钮35", {{29, digits}}, "标签18", 11},
      {"按钮34", "按钮36", {{30, digits}}, "标签19", 11},
      {"按钮75", "按钮76", {{31, "0123"}, {32, "0123"}, {33, "0123"}}, "标签552"},
      {"按钮37", "按钮40", {{41, "0:3,1:2,2:1,3:0,"}}, "标签176", 12},
      {"按钮38", "按钮41", {{42, "0:3,1:2,2:1,3:0,"}}, "标签181", 12},
      {"按钮39", "按钮42", {{43, "0:3,1:2,2:1,3:0,"}}, "标签188", 12},
      {"按钮48", "按钮43", {{44, "0123"}}, "标签197", 12},
      {"按钮47", "按钮44", {{45, "0123"}}, "标签204", 12},
      {"按钮46", "按钮45", {{46, "0123"}}, "标签211", 12},
  };
  // Each case clicks 全, checks the stored texts and the red cell, then clicks 清 on the same cell,
  // so 全 and 清 are proven to act on the same rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.all);
    if (c.page >= 0) showPage(c.page);
    ASSERT_TRUE(click(named(c.all)));
    for (const auto& [number, text] : c.full) EXPECT_EQ(condition(number), Text::fromBytes(std::string(text))) << number;
    // A copied row's template stays grey under its copies; look at its first copy.
    const ui::Control cell = ui::controlByName(window, c.cell, 2).exists() ? ui::controlByName(window, c.cell, 2) : named(c.cell);
    EXPECT_EQ(cell.backColor(), kCellRed);
    ASSERT_TRUE(click(named(c.clear)));
    for (const auto& [number, text] : c.full) EXPECT_EQ(condition(number), Text()) << number;
    EXPECT_EQ(cell.backColor(), kCellGrey);
  }
  // After every pair has run, rows 1 to 47 are all empty, so no 全 left text in a row that its 清
  // does not reach.
  for (int i = 1; i <= 47; ++i) EXPECT_EQ(condition(i), Text()) << i;
}

// Whatever the press order, texts are stored in caption order: 7 then 3 gives "37", and a second
// press of 3 removes it and greys the cell.
TEST_F(ThreeDigitFilterWindowTest, CellsAndBoxesGoIntoTheirRowInCaptionOrder) {
  press(copyOf("标签334", "7"));  // 杀和尾
  press(copyOf("标签334", "3"));
  EXPECT_EQ(condition(1), Text("37"));
  press(copyOf("标签334", "3"));
  EXPECT_EQ(condition(1), Text("7"));
  EXPECT_EQ(copyOf("标签334", "3").backColor(), kCellGrey);
  EXPECT_EQ(copyOf("标签334", "7").backColor(), kCellRed);

  // 杀和值 entries are two digits, each followed by a comma, so 17 then 05 gives "05,17,".
  press(copyOf("标签514", "17"));  // 杀和值
  press(copyOf("标签514", "05"));
  EXPECT_EQ(condition(13), Text("05,17,"));

  tick(copyOf("选择框34", "210"));  // 012 路排除
  tick(copyOf("选择框34", "012"));
  EXPECT_EQ(condition(14), Text("012,210,"));
  tick(copyOf("选择框34", "012"));
  EXPECT_EQ(condition(14), Text("210,"));
  // 按钮78 empties row 14 and unticks its boxes as well.
  click(named("按钮78"));
  EXPECT_EQ(condition(14), Text());
  EXPECT_EQ(copyOf("选择框34", "210").checked(), 0);

  press(named("标签545"));  // 保留大号个数 "2"
  EXPECT_EQ(condition(31), Text("2"));
}

// Count and ratio cells are not toggled by a press: after 按钮65, pressing 标签454 leaves it red and
// row 34 at "0123", and pressing 标签174 leaves row 41 empty.
TEST_F(ThreeDigitFilterWindowTest, CountAndRatioCellsChangeOnlyWithTheirButtons) {
  click(named("按钮65"));
  EXPECT_EQ(copyOf("标签442", "9").backColor(), kCellRed);
  for (const char* cell : {"标签453", "标签454", "标签455", "标签456"}) EXPECT_EQ(named(cell).backColor(), kCellRed);
  press(named("标签454"));
  showPage(12);
  press(named("标签174"));
  EXPECT_EQ(condition(34), Text("0123"));
  EXPECT_EQ(named("标签454").backColor(), kCellRed);
  EXPECT_EQ(condition(41), Text());
  // The 形态个数 cells show the page's colour until a 全 or 清 paints them.
  EXPECT_EQ(named("标签174").backColor(), ui::kDefaultColor);
  click(named("按钮40"));
  EXPECT_EQ(named("标签174").backColor(), kCellGrey);
}

// Ticking 选择框65 and 选择框70 stores nothing in row 47, and 按钮80 is what unticks them.
TEST_F(ThreeDigitFilterWindowTest, SpecialBoxesAreUndoneOnlyByTheirClearAndClearAll) {
  tick(named("选择框65"));
  tick(named("选择框70"));
  EXPECT_EQ(condition(47), Text());
  click(named("按钮80"));
  EXPECT_EQ(named("选择框65").checked(), 0);
  EXPECT_EQ(named("选择框70").checked(), 0);
}

// 按钮4, the 清 of page 2, empties rows 15 and 17 and greys their cells but leaves the junk lines
// typed into 编辑框15.
TEST_F(ThreeDigitFilterWindowTest, ClearOfThePageOfJunkLinesKeepsTheLines) {
  showPage(2);
  ui::headless::type(named("编辑框15"), "1-2-3\r\n4-5-6");
  press(copyOf("标签12", "1"));
  press(copyOf("标签25", "9"));
  click(named("按钮4"));
  EXPECT_EQ(condition(15), Text());
  EXPECT_EQ(condition(17), Text());
  EXPECT_EQ(copyOf("标签25", "9").backColor(), kCellGrey);
  EXPECT_EQ(named("编辑框15").text(), Text("1-2-3\r\n4-5-6"));
}

// 按钮11 pastes into 编辑框17 on page 0, 按钮13 into 编辑框16 on page 1, and 按钮12 empties only 编辑框17; with
// an empty clipboard, 按钮13 empties 编辑框16.
TEST_F(ThreeDigitFilterWindowTest, NumberPagesPasteClearAndEmptyOnDoubleClick) {
  ui::headless::setClipboard("123 456");
  ASSERT_TRUE(click(named("按钮11")));
  EXPECT_EQ(named("编辑框17").text(), Text("123 456"));
  showPage(1);
  ASSERT_TRUE(click(named("按钮13")));
  EXPECT_EQ(named("编辑框16").text(), Text("123 456"));
  showPage(0);
  ASSERT_TRUE(click(named("按钮12")));
  EXPECT_EQ(named("编辑框17").text(), Text());
  EXPECT_EQ(named("编辑框16").text(), Text("123 456"));
  ui::headless::setClipboard(Text());
  showPage(1);
  click(named("按钮13"));
  EXPECT_EQ(named("编辑框16").text(), Text());

  struct Box {
    const char* name;
    int page;
    bool emptied;
  } boxes[] = {{"编辑框15", 2, true}, {"编辑框13", 3, true}, {"编辑框14", 3, true}, {"编辑框8", 4, true},
               {"编辑框9", 4, true},  {"编辑框10", 4, true}, {"编辑框3", 5, true},  {"编辑框4", 5, true},
               {"编辑框5", 5, true},  {"编辑框16", 1, false}, {"编辑框17", 0, false}, {"编辑框2", 6, false},
               {"编辑框18", -1, false}};
  // A double click empties only the boxes marked emptied; the two pasting boxes, 编辑框2 and the
  // result box keep "05 16". Page -1 is used for the result box, which sits on no tab page.
  for (const Box& b : boxes) {
    if (b.page >= 0) showPage(b.page);
    ASSERT_TRUE(ui::headless::type(named(b.name), "05 16")) << b.name;
    ASSERT_TRUE(ui::headless::doubleClick(named(b.name))) << b.name;
    EXPECT_EQ(named(b.name).text(), b.emptied ? Text() : Text("05 16")) << b.name;
  }
}

// The hints are unnamed labels: found by the page they are on and their first words.
TEST_F(ThreeDigitFilterWindowTest, HintsStandWhereDesignedOnTheirPages) {
  struct Hint {
    int page;
    const char* opening;  // UTF-8
    int left, top;
  } hints[] = {{2, "垃圾复式", 531, 115}, {3, "输入格式", 847, 64}, {4, "输入格式", 841, 44},
               {5, "输入格式", 841, 45},  {6, "输入此条件", 598, 78}};
  for (const Hint& h : hints) {
    const Text opening = fromUtf8(h.opening);
    int found = 0;
    for (const ui::ControlSpec& c : threeDigitFilterWindowLayout().controls) {
      // A hint matches when it is on the page and its caption starts with the opening's
      // characters; exactly one may match per entry.
      if (c.parentPage != h.page || leftText(c.caption, textLength(opening)) != opening) continue;
      ++found;
      EXPECT_EQ(c.left, h.left) << h.page;
      EXPECT_EQ(c.top, h.top) << h.page;
    }
    EXPECT_EQ(found, 1) << h.page;
  }
}

// Even with row 1 full, 超级按钮1 leaves the typed result, its own caption and the message list
// untouched.
TEST_F(ThreeDigitFilterWindowTest, StartComputesNothing) {
  click(named("按钮49"));
  ui::headless::type(named("编辑框18"), "123 ");
  click(named("超级按钮1"));
  EXPECT_EQ(result(), Text("123 "));
  EXPECT_EQ(named("超级按钮1").caption(), "开始缩水"_gbk);
  EXPECT_TRUE(ui::headless::takeMessages().empty());
}

TEST_F(ThreeDigitFilterWindowTest, ResultToolsWorkOnWhatStandsInTheResultBox) {
  // Worked case: 321 becomes 123, 12 is padded to 012, 213 is dropped as a repeat of 123, and 908
  // becomes 089, giving three items; line breaks and tabs separate items just as spaces do.
  ui::headless::type(named("编辑框18"), "321 12\r\n213\t 908 ");
  click(named("超级按钮2"));
  EXPECT_EQ(result(), Text("123 012 089 "));
  EXPECT_EQ(named("超级按钮2").caption(), "转为组选：3注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), result());

  ui::headless::type(named("编辑框18"), "1234 567 ");
  struct Step {
    const char* typed;
    const char* caption;
    int colour;
  } steps[] = {{"56", "【中奖查询】", kCellGrey},
               {"567", "【恭喜中奖】", kCellRed},
               {"234", "【没有中奖】", 0xFF8800},  // inside a longer item: not a whole number
               {"5678", "【中奖查询】", kCellGrey}};
  // In these steps, two- and four-character texts leave the label at 【中奖查询】 and grey, while
  // three-character ones are looked up as whole items: 567 matches, and 234 only sits inside 1234.
  for (const Step& s : steps) {
    ui::headless::type(named("编辑框19"), Text::fromBytes(std::string(s.typed)));
    EXPECT_EQ(named("标签571").caption(), fromUtf8(s.caption)) << s.typed;
    EXPECT_EQ(named("标签571").backColor(), s.colour) << s.typed;
  }
}

TEST_F(ThreeDigitFilterWindowTest, ClearAllEmptiesRowsAndBoxesAndKeepsTheRest) {
  // Fills rows on several pages, ticks boxes, sets combo boxes and edit boxes, and puts a win in
  // 标签571, so that clear all has something of each kind to empty or to keep.
  for (const char* all : {"按钮49", "按钮65", "按钮73", "按钮75"}) click(named(all));
  showPage(9);
  click(named("按钮19"));
  showPage(11);
  click(named("按钮33"));
  showPage(12);
  click(named("按钮37"));
  click(named("按钮48"));
  tick(copyOf("选择框34", "111"));
  tick(named("选择框66"));  // 特别排除
  tick(named("选择框10"));  // 形态
  showPage(8);
  tick(named("选择框2"));  // 计重
  ui::headless::selectItem(named("组合框8"), 4);
  ui::headless::selectItem(named("组合框5"), 2);
  showPage(4);
  ui::headless::type(named("编辑框11"), " 2");
  named("编辑框1").setText("kept");  // on the hidden page 断组
  struct Box {
    const char* name;
    int page;
  } emptied[] = {{"编辑框13", 3}, {"编辑框14", 3}, {"编辑框15", 2}, {"编辑框16", 1}, {"编辑框17", 0},
                 {"编辑框8", 4},  {"编辑框9", 4},  {"编辑框10", 4}, {"编辑框3", 5},  {"编辑框4", 5},
                 {"编辑框5", 5},  {"编辑框2", 6},  {"编辑框18", -1}};
  for (const Box& b : emptied) {
    if (b.page >= 0) showPage(b.page);
    ASSERT_TRUE(ui::headless::type(named(b.name), "123 ")) << b.name;
  }
  ui::headless::type(named("编辑框19"), "123");
  click(named("超级按钮2"));
  // A win must show before clear all, so that its reset of 标签571 to 【中奖查询】 can be seen.
  ASSERT_EQ(named("标签571").caption(), "【恭喜中奖】"_gbk);

  // 超级按钮3 is clear all.
  click(named("超级按钮3"));
  for (int i = 1; i <= 47; ++i) EXPECT_EQ(condition(i), Text()) << i;
  for (const Box& b : emptied) EXPECT_EQ(named(b.name).text(), Text()) << b.name;
  EXPECT_EQ(named("编辑框19").text(), Text());
  EXPECT_EQ(named("标签571").caption(), "【中奖查询】"_gbk);
  EXPECT_EQ(copyOf("标签334", "5").backColor(), kCellGrey);
  EXPECT_EQ(named("标签173").backColor(), kCellGrey);
  EXPECT_EQ(copyOf("选择框34", "111").checked(), 0);
  EXPECT_EQ(named("选择框66").checked(), 0);
  // Left as they were:
  EXPECT_EQ(named("选择框10").checked(), 1);
  EXPECT_EQ(named("选择框2").checked(), 1);
  EXPECT_EQ(named("组合框8").selectedIndex(), 4);
  EXPECT_EQ(named("组合框5").selectedIndex(), 2);
  EXPECT_EQ(named("编辑框11").text(), Text(" 2"));
  EXPECT_EQ(named("编辑框12").text(), Text(" 0"));
  EXPECT_EQ(named("编辑框1").text(), Text("kept"));
  // "1注" is left from the conversion of "123 " at 超级按钮2 before clear all.
  EXPECT_EQ(named("超级按钮2").caption(), "转为组选：1注"_gbk);
}

TEST_F(ThreeDigitFilterWindowTest, ReopenedWindowShowsTheSelectionsKept) {
  press(copyOf("标签401", "4"));  // 定位杀 百位
  showPage(12);
  click(named("按钮38"));  // 单双比
  tick(copyOf("选择框34", "021"));
  // Reopening loads the same layout again on the same globals, so the window must rebuild its look
  // from the stored rows.
  reopen();
  EXPECT_TRUE(named("高级选择夹1").tabHidden(7));
  // Row 6 now holds 20 cells, ten from each opening, which is why copyOf takes the last visible
  // match.
  EXPECT_EQ(globals().threeDigitCellArrays[6].count(), 20);
  EXPECT_EQ(copyOf("标签401", "4").backColor(), kCellRed);
  EXPECT_EQ(copyOf("标签401", "5").backColor(), kCellGrey);
  EXPECT_EQ(named("标签183").backColor(), kCellRed);
  EXPECT_EQ(copyOf("选择框34", "021").checked(), 1);
  // One tick unticks and empties row 14, so the box shown ticked is in the stored selection.
  tick(copyOf("选择框34", "021"));  // what shows ticked is what is selected: one click unticks
  EXPECT_EQ(condition(14), Text());
}

}  // namespace
