#pragma once
// Rows of selectable cells and check boxes, shared by the three filter windows.
//
// A window describes its panel as data, a FilterPanel: one FilterRow per ConditionString
// (a row with value cells and count cells is two rows), the "全" / "清" buttons with the
// rows each covers, its "清空条件" button and the boxes that it empties. The window then
//   - binds the handlers in its layout table:  bindFilterPanel<myPanel>(layout.controls);
//   - builds the copied cells in its created handler:  buildFilterRows(window, myPanel());
// and everything else (clicks, 全, 清, 清空条件) runs here on the row table.
//
// A row's cells are copies of a template control, kept in a program-wide CellArray (one
// per copied row; it grows by one set of copies at each opening), or controls placed in the
// layout (fixed cells), or both. A cell is a Label, red when selected; a box is a
// CheckBox, ticked when selected. A cell is selected exactly when its caption is an entry
// of the row's ConditionString (ConditionString.h), also after the window is opened again.

#include <optional>
#include <string>
#include <vector>

#include "platform/List.h"
#include "platform/Text.h"
#include "ui/Ui.h"

inline constexpr int kCellGrey = 0xECECEC;  // not selected, as every cell is laid out
inline constexpr int kCellRed = 255;        // selected

using CellArray = List<ui::ControlRef>;

// `count` copies from (left, top), each the next one dx, dy further on.
struct CellRun {
  int count;
  int left, top;
  int dx, dy;
};
// Lines of perLine copies going right by dx, each line lineDy below the last, all from left.
std::vector<CellRun> cellLines(int copies, int perLine, int left, int top, int dx, int lineDy);
// Columns of perColumn copies going down by dy, each column columnDx right of the last.
std::vector<CellRun> cellColumns(int copies, int perColumn, int left, int top, int dy, int columnDx);

// Captions "0".."n-1", "00".."n-1" (two characters), or a list given as UTF-8 joined by ",".
std::vector<Text> indexCaptions(int n);
std::vector<Text> paddedIndexCaptions(int n);
std::vector<Text> listCaptions(std::string_view utf8Joined);

struct CopiedCells {
  int cellArray = 0;         // 1-based in the window's CellArrays
  std::string templateName;  // a Label or CheckBox of the layout, under the first copy
  std::string container;     // the ShapeBox or PictureBox the copies go into
  std::vector<CellRun> runs;
  int width = 0, height = 0;
};

struct FilterRow {
  int condition = 0;  // 1-based in the window's ConditionStrings
  bool withComma = false;  // a comma row; every row of boxes is one
  // The caption order: every entry the row can hold, as its "全" stores them. Copy k of a
  // copied row is captioned captions[k - 1].
  std::vector<Text> captions;
  std::optional<CopiedCells> copies;
  std::vector<std::string> fixedCells;  // designed Labels or CheckBoxes of the layout
  bool fixedCellsClick = true;          // false: they change only with the row's buttons
};

// A row of copies, and a row of cells placed in the layout.
FilterRow copiedRow(int condition, bool withComma, std::vector<Text> captions, CopiedCells copies);
FilterRow fixedRow(int condition, bool withComma, std::vector<Text> captions, std::vector<std::string> cells,
                   bool click = true);

struct RowButton {
  enum class Action { SelectAll, Clear };
  std::string name;       // designed name
  Action action = Action::Clear;
  std::vector<int> rows;  // indexes into FilterPanel::rows
};

struct FilterPanel {
  List<Text>& (*conditions)() = nullptr;       // the window's ConditionStrings
  List<CellArray>& (*cellArrays)() = nullptr;  // the window's CellArrays
  std::vector<FilterRow> rows;                 // copied rows are built in this order
  std::vector<RowButton> buttons;
  std::string clearAllButton;              // "清空条件": clears every row, then empties...
  std::vector<std::string> clearedBoxes;   // ...these edit boxes
};

// ---- building, on the window's created handler

// Copies the row's template once per caption into its container and CellArray.
void buildCellRow(ui::Control window, const FilterPanel& panel, const FilterRow& row);
// Every copied row in table order; then every cell whose entry is selected shows it.
void buildFilterRows(ui::Control window, const FilterPanel& panel);

// ---- the toggles and the lookup

// The index from 1 of the last entry naming control, or 0.
int findCellIndex(const CellArray& cells, ui::ControlRef control);
// Flips a cell (grey becomes red, any other colour grey) and brings the text in line.
Text toggleCell(ui::Control cell, Text& condition, bool withComma, const std::vector<Text>& captionOrder);
// Brings the text in line with a box the user has just ticked or unticked.
void toggleCheckBox(ui::Control box, Text& condition, const std::vector<Text>& captionOrder);

// ---- whole rows
void selectRowAll(ui::Control window, const FilterPanel& panel, int row);
void clearRow(ui::Control window, const FilterPanel& panel, int row);
void clearAllConditions(ui::Control window, const FilterPanel& panel);

// ---- the handler families: each reads the event source and acts on the panel's rows
void onRowCellClicked(const FilterPanel& panel);     // a copied Label pressed
void onPatternBoxClicked(const FilterPanel& panel);  // a copied CheckBox clicked
void onFixedCellClicked(const FilterPanel& panel);   // a fixed Label pressed
void onTagBoxClicked(const FilterPanel& panel);      // a fixed CheckBox clicked
void onRowButtonClicked(const FilterPanel& panel);   // a "全" or "清"
void onClearAllConditions(const FilterPanel& panel);

struct FilterPanelHandlers {
  ui::Handler rowCell, patternBox, fixedCell, tagBox, rowButton, clearAll;
};
void bindFilterPanel(std::vector<ui::ControlSpec>& controls, const FilterPanel& panel,
                     const FilterPanelHandlers& handlers);

// Sets the handlers of the panel's templates, fixed cells and buttons in a layout table.
template <const FilterPanel& (*panel)()>
void bindFilterPanel(std::vector<ui::ControlSpec>& controls) {
  bindFilterPanel(controls, panel(),
                  {[] { onRowCellClicked(panel()); }, [] { onPatternBoxClicked(panel()); },
                   [] { onFixedCellClicked(panel()); }, [] { onTagBoxClicked(panel()); },
                   [] { onRowButtonClicked(panel()); }, [] { onClearAllConditions(panel()); }});
}
