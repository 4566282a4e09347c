// The shared cell rows and result tools on a small panel of every row shape.
#include <gtest/gtest.h>

#include "filters/FilterCells.h"
#include "filters/FilterResultTools.h"
#include "ui/Headless.h"

namespace {

using ui::headless::click;
using ui::headless::press;
using ui::headless::tick;

// Namespace-wide lists that the panel reaches through its lambdas. The tests index them from 1:
// conditions 1 to 6 and cell arrays 1 to 3. SetUp replaces both, so no test sees another's
// selections.
List<Text> conditions(6);
List<CellArray> cellArrays(3);

// Position of each row in panel().rows; copy() and text() take these.
enum Row { kDigits, kSums, kShapes, kTrends, kCounts, kRatios };

// Built once on first use; every opening of the window reads this same description.
const FilterPanel& panel() {
  static const FilterPanel p = [] {
    FilterPanel f;
    f.conditions = []() -> List<Text>& { return conditions; };
    f.cellArrays = []() -> List<CellArray>& { return cellArrays; };
    f.rows.resize(6);
    // The digit row copies template 标签1 once per caption. The tests expect copy k at left 10 +
    // 22·k, and the row's text to be bare digits with no separators ("37").
    f.rows[kDigits] = copiedRow(1, false, indexCaptions(10), CopiedCells{1, "标签1", "外形框1", cellLines(10, 10, 10, 10, 22, 0), 20, 20});
    // Captions 00 to 05. The tests expect three copies per line, with copy 4 at left 40 and top
    // 65, and the text to hold comma-terminated entries ("01,05,").
    f.rows[kSums] = copiedRow(2, true, paddedIndexCaptions(6), CopiedCells{2, "标签2", "外形框1", cellLines(6, 3, 10, 40, 30, 25), 28, 22});
    // Check-box copies of 选择框1. The tests expect copy 3 (小小) at left 210, top 65 and width 50.
    f.rows[kShapes] = copiedRow(3, true, listCaptions("大大,大小,小大,小小"), CopiedCells{3, "选择框1", "外形框1", cellColumns(4, 2, 150, 40, 25, 60), 50, 22});
    // The listed boxes are not in caption order. The tests expect each box to stand for its own
    // caption (选择框2 is N型), and the text to follow the caption list, 反N型 before N型.
    f.rows[kTrends] = fixedRow(4, true, listCaptions("反N型,N型,上山"), {"选择框2", "选择框3", "选择框4"});
    f.rows[kCounts] = fixedRow(5, false, indexCaptions(3), {"标签3", "标签4", "标签5"});
    // The tests expect presses on these cells to change nothing, while 按钮6 still fills the row.
    f.rows[kRatios] = fixedRow(6, true, listCaptions("0:3,1:2"), {"标签6", "标签7"}, false);
    using A = RowButton::Action;
    // A button may act on several rows: 按钮1 and 按钮2 fill and empty both the digits and the counts.
    f.buttons = {{"按钮1", A::SelectAll, {kDigits, kCounts}}, {"按钮2", A::Clear, {kDigits, kCounts}},
                 {"按钮3", A::SelectAll, {kShapes}},          {"按钮4", A::Clear, {kShapes}},
                 {"按钮5", A::SelectAll, {kTrends}},          {"按钮6", A::SelectAll, {kRatios}},
                 {"按钮7", A::SelectAll, {kSums}}};
    // The clear-all button empties every row's text and both listed boxes.
    f.clearAllButton = "按钮9";
    f.clearedBoxes = {"编辑框1", "编辑框2"};
    return f;
  }();
  return p;
}

const FilterResultTools kTools{4, "编辑框2", "按钮10", "编辑框3", "标签9"};

// Every control is parented to 外形框1. Labels start grey, the colour the tests treat as not
// selected.
ui::ControlSpec placed(std::string name, ui::Kind kind, int left, int top, int width, int height, Text caption = Text()) {
  ui::ControlSpec c;
  c.name = std::move(name);
  c.kind = kind;
  c.parent = "外形框1";
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = std::move(caption);
  if (kind == ui::Kind::Label) c.backColor = kCellGrey;
  return c;
}

// Built once. The created handler runs buildFilterRows on each opening, so each opening appends a
// fresh set of copies to cellArrays (20 digit entries after two openings).
const ui::WindowLayout& layout() {
  static const ui::WindowLayout l = [] {
    ui::WindowLayout w;
    w.title = "筛选测试"_gbk;
    w.width = 400;
    w.height = 300;
    w.on.created = [] { buildFilterRows(ui::eventSource().window(), panel()); };
    // The shape box itself is the only top-level control; without this it would name itself as
    // parent.
    ui::ControlSpec box = placed("外形框1", ui::Kind::ShapeBox, 0, 0, 400, 300);
    box.parent = "";
    w.controls.push_back(box);
    w.controls.push_back(placed("标签1", ui::Kind::Label, 10, 10, 20, 20, "0"));
    w.controls.push_back(placed("标签2", ui::Kind::Label, 10, 40, 28, 22, "00"));
    w.controls.push_back(placed("选择框1", ui::Kind::CheckBox, 150, 40, 50, 22, "大大"_gbk));
    w.controls.push_back(placed("选择框2", ui::Kind::CheckBox, 10, 100, 50, 22, "N型"_gbk));
    w.controls.push_back(placed("选择框3", ui::Kind::CheckBox, 70, 100, 50, 22, "反N型"_gbk));
    w.controls.push_back(placed("选择框4", ui::Kind::CheckBox, 130, 100, 50, 22, "上山"_gbk));
    // The count cells 标签3 to 标签5 carry captions 0, 1 and 2, 22 px apart.
    for (int i = 0; i < 3; ++i) w.controls.push_back(placed("标签" + std::to_string(3 + i), ui::Kind::Label, 10 + 22 * i, 130, 20, 20, toText(i)));
    w.controls.push_back(placed("标签6", ui::Kind::Label, 100, 130, 30, 20, "0:3"));
    w.controls.push_back(placed("标签7", ui::Kind::Label, 140, 130, 30, 20, "1:2"));
    for (int i = 1; i <= 7; ++i) w.controls.push_back(placed("按钮" + std::to_string(i), ui::Kind::Button, 10 + 30 * i, 160, 28, 22));
    w.controls.push_back(placed("按钮9", ui::Kind::Button, 10, 190, 60, 22));
    w.controls.push_back(placed("编辑框1", ui::Kind::EditBox, 10, 220, 100, 22));
    ui::ControlSpec result = placed("编辑框2", ui::Kind::RichEditBox, 120, 220, 100, 60);
    result.multiLine = true;
    w.controls.push_back(result);
    ui::ControlSpec group = placed("按钮10", ui::Kind::Button, 230, 220, 100, 22);
    group.on.clicked = [] { convertToGroupSelection(ui::eventSource().window(), kTools); };
    w.controls.push_back(group);
    ui::ControlSpec query = placed("编辑框3", ui::Kind::EditBox, 230, 250, 60, 22);
    // The query is answered on every text change, so each typed value gets its own label state.
    query.on.textChanged = [] { checkPrizeNumber(ui::eventSource().window(), kTools); };
    w.controls.push_back(query);
    w.controls.push_back(placed("标签9", ui::Kind::Label, 300, 250, 90, 22, "【中奖查询】"_gbk));
    bindFilterPanel<panel>(w.controls);
    return w;
  }();
  return l;
}

class FilterCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    conditions = List<Text>(6);
    cellArrays = List<CellArray>(3);
    // Each test gets a window whose rows are built fresh against the emptied lists.
    window = ui::loadWindow(layout());
  }
  ui::Control named(std::string_view name) { return ui::controlByName(window, name); }
  // Copy k (from 0) of a copied row, of the latest opening.
  ui::Control copy(Row row, int k) {
    // Reads the row's last captions.size() entries, counted from 1. One digit opening (10 entries)
    // maps k = 7 to entry 10 - 10 + 7 + 1 = 8. After a reopening (20 entries), k = 2 maps to entry
    // 13.
    const CellArray& cells = cellArrays[panel().rows[row].copies->cellArray];
    return ui::Control(cells[cells.count() - static_cast<int>(panel().rows[row].captions.size()) + k + 1]);
  }
  Text& text(Row row) { return conditions[panel().rows[row].condition]; }
  ui::Control window;
};

TEST_F(FilterCellsTest, CopiesArePlacedCaptionedAndListed) {
  // After one opening each array holds one entry per caption: 10, 6 and 4.
  ASSERT_EQ(cellArrays[1].count(), 10);
  ASSERT_EQ(cellArrays[2].count(), 6);
  ASSERT_EQ(cellArrays[3].count(), 4);
  EXPECT_EQ(copy(kDigits, 7).caption(), Text("7"));
  EXPECT_EQ(copy(kDigits, 7).left(), 10 + 22 * 7);
  EXPECT_EQ(copy(kSums, 4).caption(), Text("04"));
  EXPECT_EQ(copy(kSums, 4).left(), 40);  // second line, second place
  EXPECT_EQ(copy(kSums, 4).top(), 65);
  EXPECT_EQ(copy(kShapes, 3).caption(), "小小"_gbk);
  EXPECT_EQ(copy(kShapes, 3).left(), 210);  // second column, second place
  EXPECT_EQ(copy(kShapes, 3).top(), 65);
  EXPECT_EQ(copy(kShapes, 3).width(), 50);
  EXPECT_EQ(copy(kDigits, 0).parent(), named("外形框1"));
  EXPECT_EQ(copy(kDigits, 0).backColor(), kCellGrey);
}

TEST_F(FilterCellsTest, AClickedCellTogglesItsEntryInCaptionOrder) {
  // Pressing 7 then 3 gives "37": the text keeps caption order, not click order.
  press(copy(kDigits, 7));
  press(copy(kDigits, 3));
  EXPECT_EQ(text(kDigits), Text("37"));
  EXPECT_EQ(copy(kDigits, 7).backColor(), kCellRed);
  press(copy(kDigits, 7));
  EXPECT_EQ(text(kDigits), Text("3"));
  EXPECT_EQ(copy(kDigits, 7).backColor(), kCellGrey);

  press(copy(kSums, 5));
  press(copy(kSums, 1));
  EXPECT_EQ(text(kSums), Text("01,05,"));
  press(copy(kSums, 1));
  EXPECT_EQ(text(kSums), Text("05,"));
}

TEST_F(FilterCellsTest, AllThenOneClickLeavesTheOthersInOrder) {
  click(named("按钮1"));
  EXPECT_EQ(text(kDigits), Text("0123456789"));
  EXPECT_EQ(text(kCounts), Text("012"));
  EXPECT_EQ(named("标签4").backColor(), kCellRed);
  // After 全, one press removes just that digit and turns only that cell grey.
  press(copy(kDigits, 5));
  EXPECT_EQ(text(kDigits), Text("012346789"));
  EXPECT_EQ(copy(kDigits, 5).backColor(), kCellGrey);
  press(named("标签4"));
  EXPECT_EQ(text(kCounts), Text("02"));

  click(named("按钮2"));
  EXPECT_EQ(text(kDigits), Text());
  EXPECT_EQ(text(kCounts), Text());
  for (int k = 0; k < 10; ++k) EXPECT_EQ(copy(kDigits, k).backColor(), kCellGrey);
  EXPECT_EQ(named("标签3").backColor(), kCellGrey);
  // Clearing a row that is already empty leaves it empty.
  click(named("按钮2"));  // an empty row stays empty
  EXPECT_EQ(text(kDigits), Text());

  // 全 of the sums, then pressing 05, leaves the other five comma-terminated entries in order.
  click(named("按钮7"));
  press(copy(kSums, 5));
  EXPECT_EQ(text(kSums), Text("00,01,02,03,04,"));
}

TEST_F(FilterCellsTest, ACellOfAnotherColourTurnsGreyAndLeavesTheText) {
  // The text already holds 4, and cells 4 and 6 have a colour that is neither grey nor red. A
  // press turns each cell grey and only removes an entry: 4 goes, 6 is never added, leaving "8".
  text(kDigits) = "48";
  copy(kDigits, 4).setBackColor(0x123456);
  copy(kDigits, 6).setBackColor(0x123456);
  press(copy(kDigits, 4));
  press(copy(kDigits, 6));
  EXPECT_EQ(text(kDigits), Text("8"));
  EXPECT_EQ(copy(kDigits, 4).backColor(), kCellGrey);
  EXPECT_EQ(copy(kDigits, 6).backColor(), kCellGrey);
}

TEST_F(FilterCellsTest, BoxRowsHoldEachCaptionOnce) {
  // A second 全 adds no duplicates; the text holds each caption once.
  click(named("按钮3"));
  click(named("按钮3"));
  EXPECT_EQ(text(kShapes), fromUtf8("大大,大小,小大,小小,"));
  EXPECT_EQ(copy(kShapes, 2).checked(), 1);
  tick(copy(kShapes, 1));
  EXPECT_EQ(text(kShapes), fromUtf8("大大,小大,小小,"));
  click(named("按钮4"));
  EXPECT_EQ(text(kShapes), Text());
  EXPECT_EQ(copy(kShapes, 0).checked(), 0);
}

TEST_F(FilterCellsTest, TrendBoxesAreWholeEntriesInCaptionOrder) {
  // Both tick orders must give the same caption-ordered text.
  for (const char* first : {"选择框2", "选择框3"}) {
    SCOPED_TRACE(first);
    text(kTrends) = Text();
    named("选择框2").setChecked(0);
    named("选择框3").setChecked(0);
    tick(named(first));
    tick(named(first == std::string("选择框2") ? "选择框3" : "选择框2"));
    EXPECT_EQ(text(kTrends), fromUtf8("反N型,N型,"));
  }
  tick(named("选择框2"));  // N型 off
  EXPECT_EQ(text(kTrends), fromUtf8("反N型,"));
  click(named("按钮5"));
  EXPECT_EQ(text(kTrends), fromUtf8("反N型,N型,上山,"));
  EXPECT_EQ(named("选择框2").checked(), 1);
}

TEST_F(FilterCellsTest, TemplatesAndCellsWithoutAClickChangeNothing) {
  // Presses on templates and on the no-click ratio cells leave all texts and colours unchanged.
  press(named("标签1"));
  tick(named("选择框1"));
  press(named("标签6"));
  EXPECT_EQ(text(kDigits), Text());
  EXPECT_EQ(text(kShapes), Text());
  EXPECT_EQ(text(kRatios), Text());
  EXPECT_EQ(named("标签6").backColor(), kCellGrey);
  click(named("按钮6"));
  EXPECT_EQ(text(kRatios), Text("0:3,1:2,"));
  EXPECT_EQ(named("标签7").backColor(), kCellRed);
}

// Selections made in the first opening must reappear as cell colours and ticks in the second.
TEST_F(FilterCellsTest, ReopenedWindowShowsWhatTheTextsHold) {
  press(copy(kDigits, 2));
  press(copy(kSums, 3));
  tick(copy(kShapes, 0));
  tick(named("选择框3"));
  press(named("标签5"));
  ui::headless::closeWindow(window);
  window = ui::loadWindow(layout());
  EXPECT_EQ(cellArrays[1].count(), 20);
  EXPECT_EQ(text(kDigits), Text("2"));
  EXPECT_EQ(copy(kDigits, 2).backColor(), kCellRed);
  EXPECT_EQ(copy(kDigits, 3).backColor(), kCellGrey);
  EXPECT_EQ(copy(kSums, 3).backColor(), kCellRed);
  EXPECT_EQ(copy(kShapes, 0).checked(), 1);
  EXPECT_EQ(copy(kShapes, 1).checked(), 0);
  EXPECT_EQ(named("选择框3").checked(), 1);
  EXPECT_EQ(named("选择框2").checked(), 0);
  EXPECT_EQ(named("标签5").backColor(), kCellRed);
  // The shown cell is the selected one: its click deselects.
  press(copy(kDigits, 2));
  // Removes the entry, so the shown red cell matches the text.
  EXPECT_EQ(text(kDigits), Text());
  // 全 still gives each shape once, even though cellArrays also holds the first opening's copies.
  click(named("按钮3"));  // a 全 passes over the copies of the closed opening
  EXPECT_EQ(text(kShapes), fromUtf8("大大,大小,小大,小小,"));
}

// findCellIndex returns the 1-based position of a control's last entry, or 0 when it is absent or
// the array is empty. For {5, 6, 5}, control 5 gives 3.
TEST_F(FilterCellsTest, LookupTakesTheLastEntryOfAControl) {
  CellArray cells;
  EXPECT_EQ(findCellIndex(cells, ui::ControlRef{5}), 0);
  cells = {ui::ControlRef{5}, ui::ControlRef{6}, ui::ControlRef{5}};
  EXPECT_EQ(findCellIndex(cells, ui::ControlRef{5}), 3);
  EXPECT_EQ(findCellIndex(cells, ui::ControlRef{6}), 2);
  EXPECT_EQ(findCellIndex(cells, ui::ControlRef{7}), 0);
}

// Fills every row plus both boxes, so the clear-all check covers each row shape.
TEST_F(FilterCellsTest, ClearAllEmptiesEveryRowAndTheBoxes) {
  click(named("按钮1"));
  click(named("按钮3"));
  click(named("按钮5"));
  click(named("按钮6"));
  press(copy(kSums, 0));
  ui::headless::type(named("编辑框1"), "1234");
  ui::headless::type(named("编辑框2"), "1234 ");
  click(named("按钮9"));
  for (int row = kDigits; row <= kRatios; ++row) EXPECT_EQ(text(static_cast<Row>(row)), Text()) << row;
  EXPECT_EQ(copy(kDigits, 9).backColor(), kCellGrey);
  EXPECT_EQ(copy(kShapes, 0).checked(), 0);
  EXPECT_EQ(named("选择框4").checked(), 0);
  EXPECT_EQ(named("标签6").backColor(), kCellGrey);
  EXPECT_EQ(named("编辑框1").text(), Text());
  EXPECT_EQ(named("编辑框2").text(), Text());
}

TEST_F(FilterCellsTest, GroupSelectionReplacesTheListShowsTheCountAndCopies) {
  // 4312, 1234 and 2143 all turn into 1234, which appears once. With 5678 the list holds 2, and
  // the result is copied to the clipboard.
  ui::headless::type(named("编辑框2"), "4312 1234\r\n2143 5678 ");
  click(named("按钮10"));
  EXPECT_EQ(named("编辑框2").text(), Text("1234 5678 "));
  EXPECT_EQ(named("按钮10").caption(), "转为组选：2注"_gbk);
  EXPECT_EQ(ui::headless::clipboard(), Text("1234 5678 "));
  EXPECT_TRUE(ui::headless::takeMessages().empty());

  // With the clipboard failing, the caption still updates to 0, and exactly one message explains
  // the failure.
  ui::headless::setClipboardFails(true);
  ui::headless::type(named("编辑框2"), "");
  click(named("按钮10"));
  EXPECT_EQ(named("按钮10").caption(), "转为组选：0注"_gbk);
  const auto messages = ui::headless::takeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "复制失败，请重新复制"_gbk);
}

TEST_F(FilterCellsTest, PrizeQueryAnswersOnTheLabel) {
  ui::headless::type(named("编辑框2"), "0123 4567 ");
  // Against the list "0123 4567 ", a short entry and a five-digit entry both return the label to
  // its query state. The listed 4567 wins. 4568 and 3456 match neither listed number.
  struct Step {
    const char* typed;
    const char* caption;
    int colour;
  } steps[] = {{"4", "【中奖查询】", kCellGrey},
               {"4567", "【恭喜中奖】", kCellRed},
               {"4568", "【没有中奖】", 0xFF8800},
               {"3456", "【没有中奖】", 0xFF8800},
               {"45678", "【中奖查询】", kCellGrey}};
  for (const Step& s : steps) {
    ui::headless::type(named("编辑框3"), Text::fromBytes(std::string(s.typed)));
    EXPECT_EQ(named("标签9").caption(), fromUtf8(s.caption)) << s.typed;
    EXPECT_EQ(named("标签9").backColor(), s.colour) << s.typed;
  }
}

}  // namespace
