// The grid control: cells, per-cell attributes that move with their rows, merges,
// check-box columns, read-only ranges and the current cell.
#include <algorithm>
#include <atomic>

#include "ui/Access.h"
#include "ui/Ui.h"

namespace ui {

using detail::bit;
using model::Cell;
using model::CellRange;
using model::ControlState;
using model::GridState;
using model::Row;

namespace {

// Width given to each column that fitColumns adds.
constexpr int kDefaultColumnWidth = 64;
// Grid background colour that clear() restores.
constexpr int kWhite = 0xFFFFFF;

int rowCountOf(const GridState& g) { return static_cast<int>(g.rows.size()); }

// Bounds check for single-cell reads and writes; any negative index fails.
bool inside(const GridState& g, int row, int column) {
  return row >= 0 && column >= 0 && row < rowCountOf(g) && column < g.columns;
}

// One row object that callers store in many slots, which mutableRow copies on the first write.
// Example: initGrid with 3 rows leaves all three slots on one Row, and writing to row 1 gives only
// that slot its own copy.
std::shared_ptr<const Row> emptyRow(int columns) { return std::make_shared<const Row>(static_cast<std::size_t>(columns)); }

// Rows handed out in snapshots stay as they were: a shared row is copied before a write.
Row& mutableRow(GridState& g, int row) {
  auto& shared = g.rows[static_cast<std::size_t>(row)];
  // A count above one means another slot or a snapshot still holds the row. With sole ownership,
  // the acquire fence orders this write after whatever former holders did before they released
  // their references.
  if (shared.use_count() != 1) {
    shared = std::make_shared<const Row>(*shared);
  } else {
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return const_cast<Row&>(*shared);  // created non-const by make_shared
}

Cell& mutableCell(GridState& g, int row, int column) {
  return mutableRow(g, row)[static_cast<std::size_t>(column)];
}

// nullptr outside the grid, which the getters turn into their missing value.
const Cell* cellAt(const GridState& g, int row, int column) {
  if (!inside(g, row, column)) return nullptr;
  return &(*g.rows[static_cast<std::size_t>(row)])[static_cast<std::size_t>(column)];
}

// The part of a rectangle that lies in the grid; false when none does.
bool clampRange(const GridState& g, int& row1, int& column1, int& row2, int& column2) {
  // Corners may come in either order. Example on a 4x4 grid: (5,3)-(2,-1) becomes rows 2..3,
  // columns 0..3. On a grid with no rows, row2 becomes -1 and the result is false.
  if (row1 > row2) std::swap(row1, row2);
  if (column1 > column2) std::swap(column1, column2);
  row1 = std::max(row1, 0);
  column1 = std::max(column1, 0);
  row2 = std::min(row2, rowCountOf(g) - 1);
  column2 = std::min(column2, g.columns - 1);
  return row1 <= row2 && column1 <= column2;
}

// writeControl receives Kind::Grid's bit and the operation name; f works only on the control's
// grid state.
template <class F>
void writeGrid(ControlRef ref, const char* operation, F&& f) {
  detail::writeControl(ref, bit(Kind::Grid), operation, [&](ControlState& c) { return f(c.grid); });
}

// missing goes to readControl unchanged; the getters below also return it for cells outside the
// grid.
template <class R, class F>
R readGrid(ControlRef ref, const char* operation, R missing, F&& f) {
  return detail::readControl(ref, bit(Kind::Grid), operation, missing, [&](const ControlState& c) { return f(c.grid); });
}

// Applies f to each cell of the clamped rectangle and copies each touched shared row once; a
// rectangle entirely outside the grid changes nothing.
template <class F>
void forRange(ControlRef ref, const char* operation, int row1, int column1, int row2, int column2, F&& f) {
  writeGrid(ref, operation, [&](GridState& g) {
    int r1 = row1, c1 = column1, r2 = row2, c2 = column2;
    if (!clampRange(g, r1, c1, r2, c2)) return false;
    for (int r = r1; r <= r2; ++r) {
      Row& row = mutableRow(g, r);
      for (int c = c1; c <= c2; ++c) f(row[static_cast<std::size_t>(c)]);
    }
    return true;
  });
}

// Grows with defaults or truncates; entries for surviving columns keep their values.
void fitColumns(GridState& g) {
  g.columnWidths.resize(static_cast<std::size_t>(g.columns), kDefaultColumnWidth);
  g.checkColumns.resize(static_cast<std::size_t>(g.columns), false);
}

}  // namespace

namespace detail {
// Sets up a new grid's rows and columns.
void initGrid(GridState& g, int rows, int columns, const std::vector<int>& widths) {
  g.columns = std::max(columns, 0);
  g.rows.assign(static_cast<std::size_t>(std::max(rows, 0)), emptyRow(g.columns));
  fitColumns(g);
  for (std::size_t i = 0; i < widths.size() && i < g.columnWidths.size(); ++i) g.columnWidths[i] = widths[i];
}
}  // namespace detail

int Control::rowCount() const { return readGrid(ref_, "Grid.rowCount", 0, [](const GridState& g) { return rowCountOf(g); }); }

// Shrinking drops merges that reach the removed rows and pulls the current row back. Example:
// going from 10 rows to 4 removes a merge over rows 3..5 and moves current row 7 to 3. Growing
// appends shared empty rows.
void Control::setRowCount(int rows) {
  writeGrid(ref_, "Grid.setRowCount", [&](GridState& g) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(rows, 0));
    if (wanted == g.rows.size()) return false;
    if (wanted < g.rows.size()) {
      g.rows.resize(wanted);
      std::erase_if(g.merges, [&](const CellRange& m) { return m.row2 >= rows; });
      if (g.currentRow >= rows) g.currentRow = rows - 1;
    } else {
      g.rows.resize(wanted, emptyRow(g.columns));
    }
    return true;
  });
}

int Control::columnCount() const { return readGrid(ref_, "Grid.columnCount", 0, [](const GridState& g) { return g.columns; }); }

// Every row is resized, so each shared row gets its own copy here. Merges past the new last column
// are dropped, and the current column is pulled back, to -1 when no column is left.
void Control::setColumnCount(int columns) {
  writeGrid(ref_, "Grid.setColumnCount", [&](GridState& g) {
    columns = std::max(columns, 0);
    if (columns == g.columns) return false;
    g.columns = columns;
    for (int r = 0; r < rowCountOf(g); ++r) mutableRow(g, r).resize(static_cast<std::size_t>(columns));
    fitColumns(g);
    std::erase_if(g.merges, [&](const CellRange& m) { return m.column2 >= columns; });
    if (g.currentColumn >= columns) g.currentColumn = columns - 1;
    return true;
  });
}

int Control::fixedRows() const { return readGrid(ref_, "Grid.fixedRows", 0, [](const GridState& g) { return g.fixedRows; }); }
// Clamped at 0 but not checked against the row count; setFixedColumns does the same for columns.
void Control::setFixedRows(int rows) {
  writeGrid(ref_, "Grid.setFixedRows", [&](GridState& g) { g.fixedRows = std::max(rows, 0); });
}
int Control::fixedColumns() const {
  return readGrid(ref_, "Grid.fixedColumns", 0, [](const GridState& g) { return g.fixedColumns; });
}
void Control::setFixedColumns(int columns) {
  writeGrid(ref_, "Grid.setFixedColumns", [&](GridState& g) { g.fixedColumns = std::max(columns, 0); });
}

// Resets the text, attributes and check state of every cell by sharing one empty row, and drops
// merges. Counts, widths, check columns, the current cell and the cell and fixed colours stay.
void Control::clear() {
  writeGrid(ref_, "Grid.clear", [&](GridState& g) {
    std::fill(g.rows.begin(), g.rows.end(), emptyRow(g.columns));
    g.merges.clear();
    g.gridBackColor = kWhite;
  });
}

// An index outside the rows appends and leaves merges alone. Otherwise merges starting at or below
// index move down one, but a merge spanning it does not grow: with a merge over rows 2..4,
// inserting at 2 gives 3..5 and inserting at 3 leaves 2..4. The current row is not moved.
void Control::insertRow(int index, const Text& column0) {
  writeGrid(ref_, "Grid.insertRow", [&](GridState& g) {
    // Built non-const, which keeps the const_cast in mutableRow valid.
    auto row = std::make_shared<Row>(static_cast<std::size_t>(g.columns));
    if (g.columns > 0) (*row)[0].text = column0;
    const int count = rowCountOf(g);
    if (index < 0 || index >= count) {
      g.rows.push_back(std::move(row));
      return;
    }
    g.rows.insert(g.rows.begin() + index, std::move(row));
    for (CellRange& m : g.merges) {
      if (m.row1 >= index) {
        ++m.row1;
        ++m.row2;
      }
    }
  });
}

// Merges covering the row vanish and lower ones move up: with merges 1..2 and 5..6, deleting row 2
// leaves only 4..5. The current row is only clamped to the new last row.
void Control::deleteRow(int index) {
  writeGrid(ref_, "Grid.deleteRow", [&](GridState& g) {
    if (index < 0 || index >= rowCountOf(g)) return false;
    g.rows.erase(g.rows.begin() + index);
    std::erase_if(g.merges, [&](const CellRange& m) { return m.row1 <= index && index <= m.row2; });
    for (CellRange& m : g.merges) {
      if (m.row1 > index) {
        --m.row1;
        --m.row2;
      }
    }
    if (g.currentRow >= rowCountOf(g)) g.currentRow = rowCountOf(g) - 1;
    return true;
  });
}

void Control::setCellText(int row, int column, const Text& text) {
  writeGrid(ref_, "Grid.setCellText", [&](GridState& g) {
    if (!inside(g, row, column)) return false;
    mutableCell(g, row, column).text = text;
    return true;
  });
}

Text Control::cellValue(int row, int column) const {
  return readGrid(ref_, "Grid.cellValue", Text(), [&](const GridState& g) {
    const Cell* cell = cellAt(g, row, column);
    return cell ? cell->text : Text();
  });
}

// 0 for a column outside the grid.
int Control::columnWidth(int column) const {
  return readGrid(ref_, "Grid.columnWidth", 0, [&](const GridState& g) {
    if (column < 0 || column >= g.columns) return 0;
    return g.columnWidths[static_cast<std::size_t>(column)];
  });
}
void Control::setColumnWidth(int column, int width) {
  writeGrid(ref_, "Grid.setColumnWidth", [&](GridState& g) {
    if (column < 0 || column >= g.columns) return false;
    g.columnWidths[static_cast<std::size_t>(column)] = std::max(width, 0);
    return true;
  });
}
// Applies from column 0. Extra values are ignored, uncovered columns keep their widths, and
// negatives become 0.
void Control::setColumnWidths(const std::vector<int>& widths) {
  writeGrid(ref_, "Grid.setColumnWidths", [&](GridState& g) {
    for (std::size_t i = 0; i < widths.size() && i < g.columnWidths.size(); ++i) g.columnWidths[i] = std::max(widths[i], 0);
  });
}
void Control::setAllColumnWidths(int width) {
  writeGrid(ref_, "Grid.setAllColumnWidths", [&](GridState& g) {
    std::fill(g.columnWidths.begin(), g.columnWidths.end(), std::max(width, 0));
  });
}
int Control::rowHeight() const { return readGrid(ref_, "Grid.rowHeight", 0, [](const GridState& g) { return g.rowHeight; }); }
void Control::setRowHeight(int height) {
  writeGrid(ref_, "Grid.setRowHeight", [&](GridState& g) { g.rowHeight = std::max(height, 0); });
}

// Grid-wide colours, separate from the per-cell colours that setCellColor writes.
void Control::setCellBackColor(int color) {
  writeGrid(ref_, "Grid.setCellBackColor", [&](GridState& g) { g.cellBackColor = color; });
}
void Control::setFixedBackColor(int color) {
  writeGrid(ref_, "Grid.setFixedBackColor", [&](GridState& g) { g.fixedBackColor = color; });
}
void Control::setGridBackColor(int color) {
  writeGrid(ref_, "Grid.setGridBackColor", [&](GridState& g) { g.gridBackColor = color; });
}
int Control::gridBackColor() const {
  return readGrid(ref_, "Grid.gridBackColor", -1, [](const GridState& g) { return g.gridBackColor; });
}

int Control::cellBackColor() const {
  return readGrid(ref_, "Grid.cellBackColor", -1, [](const GridState& g) { return g.cellBackColor; });
}
int Control::fixedBackColor() const {
  return readGrid(ref_, "Grid.fixedBackColor", -1, [](const GridState& g) { return g.fixedBackColor; });
}

// Range setters store attributes in the cells themselves, so the attributes move with their rows
// on insert and delete.
void Control::setCellTextColor(int row1, int column1, int row2, int column2, int color) {
  forRange(ref_, "Grid.setTextColor", row1, column1, row2, column2, [&](Cell& c) { c.style.textColor = color; });
}
void Control::setCellColor(int row1, int column1, int row2, int column2, int color) {
  forRange(ref_, "Grid.setBackColor", row1, column1, row2, column2, [&](Cell& c) { c.style.backColor = color; });
}
void Control::setAlignment(int row1, int column1, int row2, int column2, int alignment) {
  forRange(ref_, "Grid.setAlignment", row1, column1, row2, column2, [&](Cell& c) { c.style.alignment = alignment; });
}
void Control::setCellFontName(int row1, int column1, int row2, int column2, const Text& name) {
  forRange(ref_, "Grid.setFontName", row1, column1, row2, column2, [&](Cell& c) { c.style.fontName = name; });
}
void Control::setCellFontHeight(int row1, int column1, int row2, int column2, int height) {
  forRange(ref_, "Grid.setFontHeight", row1, column1, row2, column2, [&](Cell& c) { c.style.fontHeight = height; });
}
void Control::setCellBold(int row1, int column1, int row2, int column2, bool bold) {
  // Stored as 1 or 0; cellBold reads true only for 1.
  forRange(ref_, "Grid.setBold", row1, column1, row2, column2, [&](Cell& c) { c.style.bold = bold ? 1 : 0; });
}
int Control::cellTextColor(int row, int column) const {
  return readGrid(ref_, "Grid.cellTextColor", -1, [&](const GridState& g) {
    const Cell* cell = cellAt(g, row, column);
    return cell ? cell->style.textColor : -1;
  });
}
int Control::cellColor(int row, int column) const {
  return readGrid(ref_, "Grid.cellColor", -1, [&](const GridState& g) {
    const Cell* cell = cellAt(g, row, column);
    return cell ? cell->style.backColor : -1;
  });
}

namespace {
// Like readGrid, but f sees only an existing cell; outside the grid, missing is returned.
template <class R, class F>
R readCell(ControlRef ref, const char* operation, int row, int column, R missing, F&& f) {
  return readGrid(ref, operation, missing, [&](const GridState& g) {
    const Cell* cell = cellAt(g, row, column);
    return cell ? f(*cell) : missing;
  });
}
}  // namespace

int Control::cellAlignment(int row, int column) const {
  return readCell(ref_, "Grid.cellAlignment", row, column, -1, [](const Cell& c) { return c.style.alignment; });
}
Text Control::cellFontName(int row, int column) const {
  return readCell(ref_, "Grid.cellFontName", row, column, Text(), [](const Cell& c) { return c.style.fontName; });
}
int Control::cellFontHeight(int row, int column) const {
  return readCell(ref_, "Grid.cellFontHeight", row, column, 0, [](const Cell& c) { return c.style.fontHeight; });
}
bool Control::cellBold(int row, int column) const {
  return readCell(ref_, "Grid.cellBold", row, column, false, [](const Cell& c) { return c.style.bold == 1; });
}
bool Control::cellReadOnly(int row, int column) const {
  return readCell(ref_, "Grid.cellReadOnly", row, column, false, [](const Cell& c) { return c.style.readOnly; });
}

// The rectangle is clamped first, then each existing merge that overlaps it is dropped, so a new
// merge never overlaps an older one. Example: with a merge over rows 0..1 and columns 0..1,
// merging rows 1..2 and columns 1..2 shares cell (1,1) and replaces it.
void Control::mergeCells(int row1, int column1, int row2, int column2) {
  writeGrid(ref_, "Grid.mergeCells", [&](GridState& g) {
    CellRange m{row1, column1, row2, column2};
    if (!clampRange(g, m.row1, m.column1, m.row2, m.column2)) return false;
    std::erase_if(g.merges, [&](const CellRange& o) {
      return o.row1 <= m.row2 && m.row1 <= o.row2 && o.column1 <= m.column2 && m.column1 <= o.column2;
    });
    g.merges.push_back(m);
    return true;
  });
}

void Control::setCheckColumn(int column, bool isCheckColumn) {
  writeGrid(ref_, "Grid.setColumnType", [&](GridState& g) {
    if (column < 0 || column >= g.columns) return false;
    g.checkColumns[static_cast<std::size_t>(column)] = isCheckColumn;
    return true;
  });
}
bool Control::isCheckColumn(int column) const {
  return readGrid(ref_, "Grid.isCheckColumn", false, [&](const GridState& g) {
    return column >= 0 && column < g.columns && g.checkColumns[static_cast<std::size_t>(column)];
  });
}
// 5 makes the column a check column; any other type clears it.
void Control::setColumnType(int column, int type) { setCheckColumn(column, type == 5); }
// Any nonzero value is stored as 1, so 7 becomes 1.
void Control::setCellChecked(int row, int column, int checked) {
  writeGrid(ref_, "Grid.setCellChecked", [&](GridState& g) {
    if (!inside(g, row, column)) return false;
    mutableCell(g, row, column).checked = checked != 0 ? 1 : 0;
    return true;
  });
}
int Control::cellChecked(int row, int column) const {
  return readGrid(ref_, "Grid.cellChecked", 0, [&](const GridState& g) {
    const Cell* cell = cellAt(g, row, column);
    return cell ? cell->checked : 0;
  });
}
void Control::setReadOnly(int row1, int column1, int row2, int column2, bool readOnly) {
  forRange(ref_, "Grid.setReadOnly", row1, column1, row2, column2, [&](Cell& c) { c.style.readOnly = readOnly; });
}

// A cell outside the grid is ignored. Each accepted call bumps scrollSerial, even for the cell
// that is already current.
void Control::setCurrentCell(int row, int column) {
  writeGrid(ref_, "Grid.setCurrentCell", [&](GridState& g) {
    if (!inside(g, row, column)) return false;
    g.currentRow = row;
    g.currentColumn = column;
    ++g.scrollSerial;
    return true;
  });
}
// -1 is also what clamping leaves after every row has been removed.
int Control::currentRow() const {
  return readGrid(ref_, "Grid.currentRow", -1, [](const GridState& g) { return g.currentRow; });
}
int Control::currentColumn() const {
  return readGrid(ref_, "Grid.currentColumn", -1, [](const GridState& g) { return g.currentColumn; });
}

}  // namespace ui
