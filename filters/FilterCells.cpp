/*
 * Runs every filter row a FilterPanel describes: it builds copied cells from a template, keeps
 * each row's ConditionString in step with clicks, and handles the whole-row buttons. Control
 * arrives through the handlers that bindFilterPanel puts in a layout table. Each handler reads
 * ui::eventSource, finds its FilterRow by designed name with rowOf, and changes the cell's look
 * and the row's text together through toggleCell or toggleCheckBox. The texts and CellArrays are
 * the window's lists, reached through the panel's function pointers, and they outlive a window. So
 * buildFilterRows must run once the cells exist on each opening, to show the stored selection
 * again.
 */
#include "filters/FilterCells.h"

#include <algorithm>

#include "filters/ConditionString.h"

namespace {

// Cuts copies into runs of perRun each, the last one shorter; run j starts runDx*j, runDy*j from
// (left, top). perRun must be above zero, since first grows only by it. Example: 10 copies with
// perRun 4 give counts 4, 4, 2 at j = 0, 1, 2.
std::vector<CellRun> runsOf(int copies, int perRun, int left, int top, int dx, int dy, int runDx, int runDy) {
  std::vector<CellRun> runs;
  for (int first = 0, j = 0; first < copies; first += perRun, ++j) {
    runs.push_back({std::min(perRun, copies - first), left + runDx * j, top + runDy * j, dx, dy});
  }
  return runs;
}

bool isBox(const ui::Control& c) { return c.kind() == ui::Kind::CheckBox; }

// A box shows selection by its tick, and any other cell by the red or grey back colour that
// toggleCell later reads to decide its flip.
void showSelected(ui::Control c, bool selected) {
  if (isBox(c)) {
    c.setChecked(selected ? 1 : 0);
  } else {
    c.setBackColor(selected ? kCellRed : kCellGrey);
  }
}

// Every cell of the row: its copies of every opening (stale ones are passed over), then
// its fixed cells in this window.
template <typename F>
void forEachCell(ui::Control window, const FilterPanel& panel, const FilterRow& row, F&& f) {
  if (row.copies) {
    for (ui::ControlRef ref : panel.cellArrays()[row.copies->cellArray]) {
      ui::Control cell(ref);
      if (cell.exists()) f(cell);
    }
  }
  for (const std::string& name : row.fixedCells) {
    ui::Control cell = ui::controlByName(window, name);
    if (cell.exists()) f(cell);
  }
}

// The row whose template (for copies) or fixed cell (otherwise) has this designed name.
const FilterRow* rowOf(const FilterPanel& panel, const std::string& name, bool copied) {
  // The first matching row wins. copied looks only at template names, otherwise only at fixed cell
  // names, so one name can match a different row in each mode.
  for (const FilterRow& row : panel.rows) {
    if (copied) {
      if (row.copies && row.copies->templateName == name) return &row;
    } else if (std::find(row.fixedCells.begin(), row.fixedCells.end(), name) != row.fixedCells.end()) {
      return &row;
    }
  }
  return nullptr;
}

// The copy that raised the event, when it is of the kind and one of its row's cells.
void onCopyClicked(const FilterPanel& panel, ui::Kind kind) {
  ui::Control source = ui::eventSource();
  // Both handler families of a kind share this path; the kind check drops a source of the other
  // kind, such as a Label reaching the CheckBox handler.
  if (source.kind() != kind) return;
  // The source's designed name is matched against the row's template name, which is how a copy
  // finds its row.
  const FilterRow* row = rowOf(panel, source.designedName(), true);
  if (!row) return;
  const CellArray& cells = panel.cellArrays()[row->copies->cellArray];
  const int index = findCellIndex(cells, source.ref());
  // Index 0 means the source is not in the row's CellArray, so the click changes nothing.
  if (index == 0) return;
  Text& condition = panel.conditions()[row->condition];
  // A copied box always goes through toggleCheckBox, which treats the text as a comma row whatever
  // withComma says.
  if (kind == ui::Kind::CheckBox) {
    toggleCheckBox(ui::Control(cells[index]), condition, row->captions);
  } else {
    toggleCell(ui::Control(cells[index]), condition, row->withComma, row->captions);
  }
}

void onFixedClicked(const FilterPanel& panel, ui::Kind kind) {
  ui::Control source = ui::eventSource();
  if (source.kind() != kind) return;
  const FilterRow* row = rowOf(panel, source.designedName(), false);
  // This also drops a click on a fixed cell whose row takes no clicks, even if a handler reached
  // it.
  if (!row || !row->fixedCellsClick) return;
  Text& condition = panel.conditions()[row->condition];
  if (kind == ui::Kind::CheckBox) {
    toggleCheckBox(source, condition, row->captions);
  } else {
    toggleCell(source, condition, row->withComma, row->captions);
  }
}

}  // namespace

std::vector<CellRun> cellLines(int copies, int perLine, int left, int top, int dx, int lineDy) {
  return runsOf(copies, perLine, left, top, dx, 0, 0, lineDy);
}

std::vector<CellRun> cellColumns(int copies, int perColumn, int left, int top, int dy, int columnDx) {
  return runsOf(copies, perColumn, left, top, 0, dy, columnDx, 0);
}

std::vector<Text> indexCaptions(int n) {
  std::vector<Text> out;
  for (int k = 0; k < n; ++k) out.push_back(toText(k));
  return out;
}

std::vector<Text> paddedIndexCaptions(int n) {
  std::vector<Text> out;
  for (int k = 0; k < n; ++k) out.push_back(k < 10 ? Text("0") + toText(k) : toText(k));
  return out;
}

std::vector<Text> listCaptions(std::string_view utf8Joined) {
  std::vector<Text> out;
  for (const Text& item : splitText(fromUtf8(utf8Joined), ",")) out.push_back(item);
  return out;
}

FilterRow copiedRow(int condition, bool withComma, std::vector<Text> captions, CopiedCells copies) {
  FilterRow row;
  row.condition = condition;
  row.withComma = withComma;
  row.captions = std::move(captions);
  row.copies = std::move(copies);
  return row;
}

FilterRow fixedRow(int condition, bool withComma, std::vector<Text> captions, std::vector<std::string> cells,
                   bool click) {
  FilterRow row;
  row.condition = condition;
  row.withComma = withComma;
  row.captions = std::move(captions);
  row.fixedCells = std::move(cells);
  row.fixedCellsClick = click;
  return row;
}

void buildCellRow(ui::Control window, const FilterPanel& panel, const FilterRow& row) {
  const CopiedCells& copies = *row.copies;
  const ui::Control templ = ui::controlByName(window, copies.templateName);
  const ui::Control container = ui::controlByName(window, copies.container);
  CellArray& cells = panel.cellArrays()[copies.cellArray];
  std::size_t k = 0;
  for (const CellRun& run : copies.runs) {
    // k counts captions across all runs, so copying stops at the caption count even when the runs
    // have room for more, and captions beyond the runs' slots get no copy.
    for (int c = 0; c < run.count && k < row.captions.size(); ++c, ++k) {
      ui::Control copy = templ.clone();
      // Appending before placing keeps the CellArray in creation order, which is the order
      // findCellIndex searches from the end.
      cells.append(copy.ref());
      copy.setParent(container);
      copy.move(run.left + run.dx * c, run.top + run.dy * c, copies.width, copies.height);
      copy.setVisible(true);
      copy.setCaption(row.captions[k]);
    }
  }
}

void buildFilterRows(ui::Control window, const FilterPanel& panel) {
  for (const FilterRow& row : panel.rows) {
    if (row.copies) buildCellRow(window, panel, row);
  }
  // The texts outlive the window: what they hold shows again, so that what the user sees
  // is what a filter run uses.
  for (const FilterRow& row : panel.rows) {
    const Text& condition = panel.conditions()[row.condition];
    // An empty text selects nothing, and every cell already starts unselected as laid out.
    if (condition.empty()) continue;
    forEachCell(window, panel, row, [&](ui::Control cell) {
      // Boxes are matched as comma entries, as toggleCheckBox stores them, so a box on a row
      // without withComma is still found.
      if (hasEntry(condition, cell.caption(), row.withComma || isBox(cell))) showSelected(cell, true);
    });
  }
}

int findCellIndex(const CellArray& cells, ui::ControlRef control) {
  // Searches from count down to 1, so the last matching entry wins; a ref not in the array gives
  // 0.
  for (int i = cells.count(); i >= 1; --i) {
    if (cells[i] == control) return i;
  }
  return 0;
}

Text toggleCell(ui::Control cell, Text& condition, bool withComma, const std::vector<Text>& captionOrder) {
  // Only the exact grey counts as unselected; red or any other colour is taken as selected and
  // turned grey. Example: a grey cell "3" on a plain row turns red, and "3" joins the text in
  // caption order.
  const bool select = cell.backColor() == kCellGrey;
  cell.setBackColor(select ? kCellRed : kCellGrey);
  condition = conditionWith(condition, cell.caption(), select, captionOrder, withComma);
  return condition;
}

void toggleCheckBox(ui::Control box, Text& condition, const std::vector<Text>& captionOrder) {
  // The box's checked state is read after the click has changed it, so it already holds what the
  // user chose.
  condition = conditionWith(condition, box.caption(), box.checked() == 1, captionOrder, true);
}

void selectRowAll(ui::Control window, const FilterPanel& panel, int row) {
  // row indexes FilterPanel::rows from 0, unlike the 1-based condition and cellArray fields.
  const FilterRow& r = panel.rows[static_cast<std::size_t>(row)];
  forEachCell(window, panel, r, [](ui::Control cell) { showSelected(cell, true); });
  // The text is rebuilt from the caption order, not from the cells, so it comes out the same
  // however many copies exist.
  panel.conditions()[r.condition] = fullCondition(r.captions, r.withComma);
}

void clearRow(ui::Control window, const FilterPanel& panel, int row) {
  const FilterRow& r = panel.rows[static_cast<std::size_t>(row)];
  forEachCell(window, panel, r, [](ui::Control cell) { showSelected(cell, false); });
  panel.conditions()[r.condition] = Text();
}

void clearAllConditions(ui::Control window, const FilterPanel& panel) {
  for (int row = 0; row < static_cast<int>(panel.rows.size()); ++row) clearRow(window, panel, row);
  // The panel's edit boxes are emptied only after every row is cleared.
  for (const std::string& box : panel.clearedBoxes) ui::controlByName(window, box).setText(Text());
}

void onRowCellClicked(const FilterPanel& panel) { onCopyClicked(panel, ui::Kind::Label); }
void onPatternBoxClicked(const FilterPanel& panel) { onCopyClicked(panel, ui::Kind::CheckBox); }
void onFixedCellClicked(const FilterPanel& panel) { onFixedClicked(panel, ui::Kind::Label); }
void onTagBoxClicked(const FilterPanel& panel) { onFixedClicked(panel, ui::Kind::CheckBox); }

void onRowButtonClicked(const FilterPanel& panel) {
  ui::Control source = ui::eventSource();
  const std::string name = source.designedName();
  // Only the first button with this designed name acts, because the loop returns after it; its
  // rows are handled in listed order.
  for (const RowButton& button : panel.buttons) {
    if (button.name != name) continue;
    for (int row : button.rows) {
      if (button.action == RowButton::Action::SelectAll) {
        selectRowAll(source.window(), panel, row);
      } else {
        clearRow(source.window(), panel, row);
      }
    }
    return;
  }
}

void onClearAllConditions(const FilterPanel& panel) { clearAllConditions(ui::eventSource().window(), panel); }

void bindFilterPanel(std::vector<ui::ControlSpec>& controls, const FilterPanel& panel,
                     const FilterPanelHandlers& handlers) {
  for (ui::ControlSpec& c : controls) {
    const bool box = c.kind == ui::Kind::CheckBox;
    // Boxes get a clicked handler and Labels a pressed one. A template gets the copied-cell
    // handlers, and a fixed cell gets the fixed ones only when its row takes clicks.
    if (rowOf(panel, c.name, true)) {
      (box ? c.on.clicked : c.on.pressed) = box ? handlers.patternBox : handlers.rowCell;
    } else if (const FilterRow* row = rowOf(panel, c.name, false); row && row->fixedCellsClick) {
      (box ? c.on.clicked : c.on.pressed) = box ? handlers.tagBox : handlers.fixedCell;
    }
    // Row buttons and the clear-all button are set after the cell handlers, so for a name in both
    // lists the button's clicked handler wins.
    for (const RowButton& button : panel.buttons) {
      if (button.name == c.name) c.on.clicked = handlers.rowButton;
    }
    if (c.name == panel.clearAllButton) c.on.clicked = handlers.clearAll;
  }
}
