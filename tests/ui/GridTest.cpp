/*
 * Drives a grid control through row, column, cell-text and format calls and compares what reads
 * back. Most tests start from freshGrid, the fixture's 3 x 3 grid with header texts in row 0 and
 * "a" and "b" in column 0 of rows 1 and 2. GridSequence runs each kGridCases entry's steps on such
 * a grid and compares fixture::dump with the expected text. The other tests check that colours,
 * formats and merges move with inserted and deleted rows, what clear keeps, and how user clicks
 * and edits treat check columns and read-only cells.
 */
#include <functional>

#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"
#include "ui/Model.h"

namespace {

// Resets the toolkit on each call, so every test gets its own window and grid.
ui::Control freshGrid() {
  ui::headless::reset();
  ui::Control w = ui::loadWindow(fixture::everyKindWindow());
  ui::Control g = ui::controlByName(w, "高级表格1");
  g.setCellText(0, 0, "h0");
  g.setCellText(0, 1, "h1");
  g.setCellText(0, 2, "h2");
  g.setCellText(1, 0, "a");
  g.setCellText(2, 0, "b");
  return g;
}

// The layout row of a grid named "t", to adjust before loadLoneGrid.
ui::ControlSpec gridRow() {
  ui::ControlSpec s;
  s.name = "t";
  s.kind = ui::Kind::Grid;
  return s;
}

// A fresh toolkit with one window holding only the given grid.
ui::Control loadLoneGrid(const ui::ControlSpec& grid) {
  ui::headless::reset();
  ui::WindowLayout l;
  l.title = "g";
  l.controls.push_back(grid);
  return ui::controlByName(ui::loadWindow(l), grid.name);
}

// name becomes the instantiated test's name, so each must be unique and usable as a test name;
// cells is the expected dump text.
struct GridCase {
  const char* name;
  std::function<void(ui::Control&)> steps;
  const char* cells;
};

class GridSequence : public testing::TestWithParam<GridCase> {};

TEST_P(GridSequence, LeavesTheCells) {
  ui::Control g = freshGrid();
  GetParam().steps(g);
  EXPECT_EQ(fixture::dump(g), GetParam().cells);
}

// Expected texts use dump's format, rows split by newline and cells by bar.
const GridCase kGridCases[] = {
    {"start", [](ui::Control&) {}, "h0|h1|h2\na||\nb||"},
    {"rowCountOneKeepsHeader", [](ui::Control& g) { g.setRowCount(1); }, "h0|h1|h2"},
    {"rowCountShrinksThenGrowsEmpty", [](ui::Control& g) { g.setRowCount(2); g.setRowCount(3); }, "h0|h1|h2\na||\n||"},
    {"insertAtOne", [](ui::Control& g) { g.insertRow(1, "new"); }, "h0|h1|h2\nnew||\na||\nb||"},
    {"insertAtCountAppends", [](ui::Control& g) { g.insertRow(3, "z"); }, "h0|h1|h2\na||\nb||\nz||"},
    {"insertPastEndAppends", [](ui::Control& g) { g.insertRow(99, "z"); }, "h0|h1|h2\na||\nb||\nz||"},
    {"deleteRowMovesUp", [](ui::Control& g) { g.deleteRow(1); }, "h0|h1|h2\nb||"},
    {"deleteOutsideIgnored", [](ui::Control& g) { g.deleteRow(3); g.deleteRow(-1); }, "h0|h1|h2\na||\nb||"},
    {"cellTextOutsideIgnored",
     [](ui::Control& g) {
       // Row 3 and column 3 lie one past the 3 x 3 grid and row -1 before it; the expected text
       // shows all three writes change nothing.
       g.setCellText(3, 0, "x");
       g.setCellText(0, 3, "x");
       g.setCellText(-1, 0, "x");
     },
     "h0|h1|h2\na||\nb||"},
    {"clearEmptiesAndKeepsCounts", [](ui::Control& g) { g.clear(); }, "||\n||\n||"},
    {"columnsShrinkThenGrowEmpty", [](ui::Control& g) { g.setColumnCount(1); g.setColumnCount(2); }, "h0|\na|\nb|"},
    {"clearThenHeadThenInsert",
     [](ui::Control& g) {
       // clear keeps 3 x 3, setRowCount(1) leaves row 0, and each insert at 1 pushes earlier
       // inserts down, so "2" ends above "1".
       g.clear();
       g.setRowCount(1);
       g.setCellText(0, 0, "n");
       g.insertRow(1, "1");
       g.insertRow(1, "2");
     },
     "n||\n2||\n1||"},
    {"rowCountZeroThenGrow", [](ui::Control& g) { g.setRowCount(0); g.setRowCount(2); }, "||\n||"},
};

// The name generator gives each instantiated test its case's name.
INSTANTIATE_TEST_SUITE_P(Grid, GridSequence, testing::ValuesIn(kGridCases),
                         [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(Grid, CellAttributesMoveWithTheirRows) {
  ui::Control g = freshGrid();
  // Row 1, columns 0 to 2, get colour 255; cell (2, 1) gets a text colour. After the insert at 1
  // they sit on rows 2 and 3, and the delete of row 1 brings them back.
  g.setCellColor(1, 0, 1, 2, 255);
  g.setCellTextColor(2, 1, 2, 1, 0x00FF00);
  g.insertRow(1, "new");
  EXPECT_EQ(g.cellColor(1, 0), ui::kDefaultColor);
  EXPECT_EQ(g.cellColor(2, 2), 255);
  EXPECT_EQ(g.cellTextColor(3, 1), 0x00FF00);
  g.deleteRow(1);
  EXPECT_EQ(g.cellColor(1, 0), 255);
  EXPECT_EQ(g.cellTextColor(2, 1), 0x00FF00);
}

TEST(Grid, ClearDropsCellAttributesAndResetsOutsideColourOnly) {
  ui::Control g = freshGrid();
  // Width 0 is written before clear; the expectations show clear keeps counts, widths, cell and
  // fixed back colours and check columns, but drops cell colours, checks, read-only marks and
  // merges and sets the grid back colour to 0xFFFFFF.
  g.setColumnWidth(1, 0);
  g.setCellColor(0, 0, 2, 2, 255);
  g.setCheckColumn(2);
  g.setCellChecked(1, 2, 1);
  g.setReadOnly(1, 0, 2, 2);
  g.mergeCells(1, 0, 1, 1);
  g.setGridBackColor(0x123456);
  g.setCellBackColor(0x111111);
  g.setFixedBackColor(0x222222);
  g.clear();
  EXPECT_EQ(g.cellBackColor(), 0x111111);
  EXPECT_EQ(g.fixedBackColor(), 0x222222);
  EXPECT_EQ(g.rowCount(), 3);
  EXPECT_EQ(g.columnCount(), 3);
  EXPECT_EQ(g.columnWidth(0), 50);
  EXPECT_EQ(g.columnWidth(1), 0);
  EXPECT_EQ(g.cellColor(0, 0), ui::kDefaultColor);
  EXPECT_EQ(g.cellChecked(1, 2), 0);
  EXPECT_EQ(g.gridBackColor(), 0xFFFFFF);
  auto state = ui::model::snapshotControl(g.ref());
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->grid.merges.empty());
  EXPECT_EQ(state->grid.cellBackColor, 0x111111);
  EXPECT_TRUE(state->grid.checkColumns[2]);
  EXPECT_FALSE((*state->grid.rows[1])[0].style.readOnly);
}

// The trend tables' pattern: format rectangles, then insert at 1. Formats stay with the
// cells they were given to; an inserted row comes plain; a rectangle reaching past the grid
// formats only the part inside it.
TEST(Grid, RectangleFormatsReadBackPerCellAndStayWithTheirRows) {
  ui::Control g = freshGrid();
  g.setCellFontName(1, 1, 2, 5, "宋体"_gbk);
  g.setCellFontHeight(1, 1, 2, 5, 30);
  g.setAlignment(0, 0, 2, 2, 2);
  // Rows 2 to 9 clip to row 2 of the 3-row grid, which the insert moves to row 3.
  g.setCellBold(2, 0, 9, 0, true);
  // Rows -3 to 1 clip to rows 0 and 1 of column 2; after the insert those are rows 0 and 2.
  g.setReadOnly(-3, 2, 1, 2);
  g.insertRow(1, "p");
  struct Expect {
    int row, column;
    const char* font;
    int height, alignment;
    bool bold, readOnly;
  };
  // Row 1 is the inserted plain row; row 4 lies past the 4-row grid and reads the defaults.
  const Expect cases[] = {
      {0, 0, "", 0, 2, false, false},      {0, 2, "", 0, 2, false, true},
      {1, 0, "", 0, -1, false, false},     {1, 1, "", 0, -1, false, false},
      {1, 2, "", 0, -1, false, false},     {2, 1, "宋体", 30, 2, false, false},
      {2, 2, "宋体", 30, 2, false, true},  {3, 0, "", 0, 2, true, false},
      {3, 2, "宋体", 30, 2, false, false}, {4, 0, "", 0, -1, false, false},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << e.row << "," << e.column);
    EXPECT_EQ(g.cellFontName(e.row, e.column), fromUtf8(e.font));
    EXPECT_EQ(g.cellFontHeight(e.row, e.column), e.height);
    EXPECT_EQ(g.cellAlignment(e.row, e.column), e.alignment);
    EXPECT_EQ(g.cellBold(e.row, e.column), e.bold);
    EXPECT_EQ(g.cellReadOnly(e.row, e.column), e.readOnly);
  }
  EXPECT_EQ(g.rowCount(), 4);
}

// A grid's back colour, from its layout or written, is the area outside the cells.
TEST(Grid, BackColorIsTheOutsideColour) {
  ui::ControlSpec s = gridRow();
  // A layout back colour becomes the grid back colour and is what backColor reads.
  s.backColor = 0xFBF3EE;
  ui::Control g = loadLoneGrid(s);
  EXPECT_EQ(g.gridBackColor(), 0xFBF3EE);
  EXPECT_EQ(g.backColor(), 0xFBF3EE);
  g.setBackColor(0x123456);
  EXPECT_EQ(g.gridBackColor(), 0x123456);
  // The cell back colour is left at the default by the back colour write.
  EXPECT_EQ(g.cellBackColor(), ui::kDefaultColor);
  g.clear();
  EXPECT_EQ(g.backColor(), 0xFFFFFF);
}

TEST(Grid, AllColumnWidthsSetsEveryColumn) {
  ui::Control g = freshGrid();
  g.setColumnCount(4);
  g.setAllColumnWidths(173);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.columnWidth(c), 173) << c;
  // A negative width reads back as 0.
  g.setAllColumnWidths(-5);
  EXPECT_EQ(g.columnWidth(3), 0);
}

TEST(Grid, ColumnTypeFiveMakesCheckCellsAndAnyOtherTypeUndoesIt) {
  ui::Control g = freshGrid();
  // Type 5 marks column 2 only; column 3 lies past the grid and reads false.
  g.setColumnType(2, 5);
  EXPECT_TRUE(g.isCheckColumn(2));
  EXPECT_FALSE(g.isCheckColumn(1));
  EXPECT_FALSE(g.isCheckColumn(3));
  EXPECT_TRUE(ui::headless::clickCell(g, 1, 2));
  EXPECT_EQ(g.cellChecked(1, 2), 1);
  g.setColumnType(2, 0);
  EXPECT_FALSE(g.isCheckColumn(2));
  // With the column's type reset, a click no longer ticks the cell.
  EXPECT_TRUE(ui::headless::clickCell(g, 2, 2));
  EXPECT_EQ(g.cellChecked(2, 2), 0);
}

TEST(Grid, MergesFollowInsertedAndDeletedRows) {
  ui::Control g = freshGrid();
  g.mergeCells(2, 0, 2, 1);
  g.insertRow(1, "new");
  // The merge on row 2 moves to row 3 with the insert at 1, and deleting row 3 drops it.
  EXPECT_EQ(ui::model::snapshotControl(g.ref())->grid.merges, (std::vector<ui::model::CellRange>{{3, 0, 3, 1}}));
  g.deleteRow(3);
  EXPECT_TRUE(ui::model::snapshotControl(g.ref())->grid.merges.empty());
}

TEST(Grid, SnapshotKeepsItsRowsWhenTheGridChangesAfterwards) {
  ui::Control g = freshGrid();
  // The snapshot holds its own rows; the later write and insert show in the grid but not in it.
  auto before = ui::model::snapshotControl(g.ref());
  g.setCellText(1, 0, "changed");
  g.insertRow(1, "new");
  EXPECT_EQ((*before->grid.rows[1])[0].text, Text("a"));
  EXPECT_EQ(before->grid.rows.size(), 3u);
  EXPECT_EQ(g.cellValue(2, 0), Text("changed"));
}

TEST(Grid, UserClickOnCheckCellTicksUnlessReadOnly) {
  ui::Control g = freshGrid();
  g.setCheckColumn(2);
  g.setReadOnly(2, 0, 2, 2);
  fixture::events.clear();
  EXPECT_TRUE(ui::headless::clickCell(g, 1, 2));
  EXPECT_EQ(g.cellChecked(1, 2), 1);
  EXPECT_TRUE(ui::headless::clickCell(g, 2, 2));
  EXPECT_EQ(g.cellChecked(2, 2), 0);
  EXPECT_TRUE(ui::headless::clickCell(g, 0, 2));  // the header is no check cell
  EXPECT_EQ(g.cellChecked(0, 2), 0);
  // All three clicks log an event, including the two that ticked nothing.
  EXPECT_EQ(fixture::events.size(), 3u);
}

TEST(Grid, UserEditsOnlyWritableCells) {
  ui::Control g = freshGrid();
  g.setReadOnly(1, 0, 1, 2);
  // Row 1 is read-only and row 0 is the header, so only the edit in row 2 is taken.
  EXPECT_TRUE(ui::headless::editCell(g, 2, 1, "typed"));
  EXPECT_FALSE(ui::headless::editCell(g, 1, 1, "typed"));
  EXPECT_FALSE(ui::headless::editCell(g, 0, 1, "typed"));
  EXPECT_EQ(fixture::dump(g), "h0|h1|h2\na||\nb|typed|");
}

TEST(Grid, CurrentCellIsSetBeforeTheHandlerRuns) {
  // Static so the handler lambda, which captures nothing, can write it; -2 marks that it never
  // ran.
  static int seenRow = -2;
  seenRow = -2;
  ui::ControlSpec s = gridRow();
  s.rows = 5;
  s.columns = 2;
  s.on.doubleClicked = [] { seenRow = ui::eventSource().currentRow(); };
  ui::Control g = loadLoneGrid(s);
  EXPECT_TRUE(ui::headless::doubleClickCell(g, 3, 1));
  EXPECT_EQ(seenRow, 3);
  EXPECT_EQ(g.currentColumn(), 1);
  // Row 5 is past the last row 4, so the double-click is refused and row 3 stays current.
  EXPECT_FALSE(ui::headless::doubleClickCell(g, 5, 0));
  EXPECT_EQ(g.currentRow(), 3);
}

}  // namespace
