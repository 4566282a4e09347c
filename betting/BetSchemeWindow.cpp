/*
 * Handlers of the scheme editor window. Every control is looked up by name under the window whose
 * id onBetSchemeWindowCreated stores. globals().savedSchemeNames mirrors the names list on disk as
 * joined text, and currentSchemeName is the name last loaded or added. The names grid shows only
 * names that pass the check. In the rows grid, row 0 is the header and rows 1 onward hold the
 * label, the multiple and the two targets shown as "第N局". Saving checks the rows and the current
 * name, then storeScheme writes the scheme file before the names list.
 */
#include "betting/BetSchemeWindow.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Globals.h"
#include "betting/BetScheme.h"
#include "betting/BetSchemeName.h"
#include "betting/BetSchemeStore.h"

namespace {

// Stays 0 until the window is created, and each control lookup reads it.
std::atomic<std::uint64_t> windowId{0};

ui::Control window() { return ui::Control(ui::ControlRef{windowId.load()}); }
ui::Control control(std::string_view name) { return ui::controlByName(window(), name); }
ui::Control namesGrid() { return control("高级倍投高级表格1"); }
ui::Control rowsGrid() { return control("高级倍投高级表格2"); }
ui::Control nameBox() { return control("高级倍投编辑框10"); }
ui::Control roundBox() { return control("高级倍投编辑框1"); }
ui::Control multipleBox() { return control("高级倍投编辑框2"); }
ui::Control afterHitBox() { return control("高级倍投编辑框3"); }
ui::Control afterMissBox() { return control("高级倍投编辑框4"); }
ui::Control scaleOperatorCombo() { return control("高级倍投组合框1"); }
ui::Control scaleOperandBox() { return control("高级倍投编辑框5"); }

constexpr int kRowHeight = 26;
// Above this row count the names column is narrowed to 173. deleteBetScheme restores 180 once the
// count falls back to it.
constexpr int kNamesShownWithoutScrolling = 18;  // header included

// Applies alignment 2 to every cell, from (0,0) to the last row and column.
void centreAll(ui::Control grid) { grid.setAlignment(0, 0, grid.rowCount() - 1, grid.columnCount() - 1, 2); }

// Leaves only the header row. Loading, clearing and deleting all start from here.
void headRowsGrid() {
  ui::Control grid = rowsGrid();
  grid.clear();
  grid.setRowCount(1);
  grid.setGridBackColor(rgbColor(238, 243, 251));
  const char* headers[] = {"局数", "倍数", "中后", "挂后"};
  for (int c = 0; c < 4; ++c) grid.setCellText(0, c, fromUtf8(headers[c]));
}

// "3" becomes "第3局". rowsOfGrid strips it again with bareSchemeRound.
Text roundLabel(const Text& number) { return "第"_gbk + number + "局"_gbk; }

void appendRow(ui::Control grid, const BetSchemeRow& row) {
  // insertRow puts the label in column 0, and the other cells are filled after it.
  grid.insertRow(grid.rowCount(), row.label);
  const int r = grid.rowCount() - 1;
  grid.setCellText(r, 1, row.multiple);
  grid.setCellText(r, 2, roundLabel(row.afterHit));
  grid.setCellText(r, 3, roundLabel(row.afterMiss));
}

// Overwrites an existing row in place, used when a round number falls inside the rows already
// shown.
void writeRow(ui::Control grid, int r, const BetSchemeRow& row) {
  grid.setCellText(r, 0, row.label);
  grid.setCellText(r, 1, row.multiple);
  grid.setCellText(r, 2, roundLabel(row.afterHit));
  grid.setCellText(r, 3, roundLabel(row.afterMiss));
}

// Column 0 keeps its "第N局" label, while columns 2 and 3 are reduced to bare numbers. The header
// row 0 is skipped.
std::vector<BetSchemeRow> rowsOfGrid() {
  ui::Control grid = rowsGrid();
  std::vector<BetSchemeRow> rows;
  for (int r = 1; r < grid.rowCount(); ++r) {
    rows.push_back({grid.cellValue(r, 0), grid.cellValue(r, 1), bareSchemeRound(grid.cellValue(r, 2)),
                    bareSchemeRound(grid.cellValue(r, 3))});
  }
  return rows;
}

// The names grid's row showing that name, or 0.
int namesGridRowOf(const Text& name) {
  ui::Control grid = namesGrid();
  for (int r = 1; r < grid.rowCount(); ++r) {
    if (grid.cellValue(r, 0) == name) return r;
  }
  return 0;
}

bool listsName(const List<Text>& names, const Text& name) {
  for (const Text& n : names) {
    if (n == name) return true;
  }
  return false;
}

// None and Blank both fall through to the prompt to enter a name.
Text nameFaultMessage(BetSchemeNameFault fault) {
  switch (fault) {
    case BetSchemeNameFault::None:
    case BetSchemeNameFault::Blank:
      break;
    case BetSchemeNameFault::ForbiddenCharacter:
      return "方案名称不能含有 | / \\ : * ? \" < > 或控制字符，请先重新输入"_gbk;
    case BetSchemeNameFault::BadEnds:
      return "方案名称不能是.或..，也不能以空格或点开头或结尾，请先重新输入"_gbk;
    case BetSchemeNameFault::Reserved:
      return "方案名称不能是gjbtfamc，请先重新输入"_gbk;
    case BetSchemeNameFault::TooLong:
      return "方案名称太长，请先重新输入"_gbk;
  }
  return "请先输入高级倍投方案名称后再添加"_gbk;
}

const Text& saveFailedMessage() { return "保存失败，方案文件无法写入，请检查程序目录下的gjbtfaq文件夹"_gbk; }

// Writes the scheme file and, for a name not yet in the names list, the list rebuilt with
// it. On any failure what was on disk before is put back and nothing is reported saved.
std::optional<Text> storeScheme(const Text& name, const Text& rowsText) {
  // The list is read from disk rather than from the globals, so whether the name is appended
  // depends on the file itself.
  const List<Text> stored = readStoredSchemeNames();
  if (listsName(stored, name)) {
    if (!writeBetSchemeText(name, rowsText)) return std::nullopt;
    // An empty text tells saveBetScheme that the names list did not change.
    return Text();
  }
  // Kept so a failed list write can restore the old file. With no old file, the restore deletes
  // the new one instead.
  const std::optional<Text> before = readBetSchemeText(name);
  if (!writeBetSchemeText(name, rowsText)) return std::nullopt;
  List<Text> names = stored;
  names.append(name);
  // Stored names that fail the check are written back too. Only names ending in half a character
  // drop out.
  const Text joined = joinSchemeNames(names);
  if (!writeSchemeNames(joined)) {
    if (before) {
      writeBetSchemeText(name, *before);
    } else {
      deleteBetSchemeFile(name);
    }
    return std::nullopt;
  }
  // Never empty, since it holds at least the name and its "|".
  return joined;
}

}  // namespace

void openBetSchemeWindow() { ui::loadWindow(betSchemeWindowLayout()); }

void onBetSchemeWindowCreated() {
  ui::Control self = ui::eventSource().window();
  // Uses the event's window when it exists, otherwise the window found by the layout's title.
  windowId = (self.exists() ? self : ui::findWindow(betSchemeWindowLayout().title)).ref().id;
  namesGrid().setRowHeight(kRowHeight);
  rowsGrid().setRowHeight(kRowHeight);

  // Runs before the list is read. A failure is reported only after the grids are built, and
  // loading goes on.
  const bool folderReady = ensureBetSchemeFolder();
  Globals& g = globals();
  // Names that cannot be a file name stay in the list as they are but are not offered.
  const List<Text> stored = readStoredSchemeNames();
  // Rebuilt from disk, so the globals match the file apart from names ending in half a character.
  g.savedSchemeNames = joinSchemeNames(stored);
  ui::Control names = namesGrid();
  names.setCellText(0, 0, "方案名称"_gbk);
  bool skipped = false;
  for (const Text& name : stored) {
    if (isValidBetSchemeName(name)) {
      names.insertRow(names.rowCount(), name);
    } else {
      skipped = true;
    }
  }
  if (names.rowCount() > kNamesShownWithoutScrolling) names.setAllColumnWidths(173);
  headRowsGrid();
  centreAll(names);
  centreAll(rowsGrid());
  if (!folderReady) ui::messageBox("方案文件夹gjbtfaq无法创建，方案将无法保存"_gbk);
  if (skipped) ui::messageBox("方案名称列表中有无法使用的名称，已略过"_gbk);
}

void loadBetScheme() {
  ui::Control names = namesGrid();
  const int row = names.currentRow();
  // Row 0 is the header, so it and any out-of-range current row are ignored.
  if (row <= 0 || row >= names.rowCount()) return;
  const Text name = names.cellValue(row, 0);
  if (!isValidBetSchemeName(name)) {
    ui::messageBox("该方案名称无法使用，请重新选择"_gbk);
    return;
  }
  // Set before the read, so a scheme with no file still becomes current and loads with no rows.
  globals().currentSchemeName = name;
  const ParsedBetScheme parsed = parseBetSchemeText(readBetSchemeText(name).value_or(Text()));
  headRowsGrid();
  ui::Control grid = rowsGrid();
  for (const BetSchemeRow& r : parsed.rows) appendRow(grid, r);
  // Makes the target columns 2 and 3 read-only, from the header down to the last row.
  grid.setReadOnly(0, 2, grid.rowCount() - 1, 3);
  centreAll(grid);
  // Saving writes only the rows shown, so the user learns of the others now.
  if (parsed.badLines > 0) ui::messageBox("方案文件中有格式不正确的行，已略过，保存后这些行不再保留"_gbk);
}

void addBetSchemeName() {
  const Text name = nameBox().text();
  const BetSchemeNameFault fault = checkBetSchemeName(name);
  if (fault != BetSchemeNameFault::None) {
    ui::messageBox(nameFaultMessage(fault));
    return;
  }
  Globals& g = globals();
  // Compared only with the saved names.
  if (listsName(splitSchemeNames(g.savedSchemeNames), name)) {
    ui::messageBox("方案名称重复，请先重新输入"_gbk);
    return;
  }
  ui::Control names = namesGrid();
  names.insertRow(names.rowCount(), name);
  // The added name is current at once but reaches the disk only on save.
  g.currentSchemeName = name;
  if (names.rowCount() > kNamesShownWithoutScrolling) names.setAllColumnWidths(173);
  centreAll(names);
}

void deleteBetScheme() {
  Globals& g = globals();
  const Text name = g.currentSchemeName;
  if (name.empty()) {
    ui::messageBox("请先选择一个方案后再删除"_gbk);
    return;
  }
  List<Text> saved = splitSchemeNames(g.savedSchemeNames);
  int entry = 0;
  // List indexes start at 1 here, and List::remove below takes the same index.
  for (int i = 1; i <= saved.count(); ++i) {
    if (saved[i] == name) {
      entry = i;
      break;
    }
  }
  if (entry != 0) {
    // The file goes first: should the list then fail, the file is put back, so a listed
    // name always has its file.
    const std::optional<Text> before = readBetSchemeText(name);
    // Only a copy is changed. savedSchemeNames is updated only after both the delete and the list
    // write succeed.
    saved.remove(entry);
    const Text joined = joinSchemeNames(saved);
    if (!deleteBetSchemeFile(name)) {
      ui::messageBox("删除失败，方案文件无法删除，请检查程序目录下的gjbtfaq文件夹"_gbk);
      return;
    }
    if (!writeSchemeNames(joined)) {
      // With no earlier text there is nothing to put back.
      if (before) writeBetSchemeText(name, *before);
      ui::messageBox("删除失败，方案名称列表无法写入，请检查程序目录下的gjbtfaq文件夹"_gbk);
      return;
    }
    g.savedSchemeNames = joined;
  }
  ui::Control names = namesGrid();
  // A name never saved keeps its place while it still has rows: the rows go first.
  const bool keepListed = entry == 0 && rowsGrid().rowCount() > 1;
  if (const int row = keepListed ? 0 : namesGridRowOf(name); row > 0) {
    names.deleteRow(row);
    if (names.rowCount() <= kNamesShownWithoutScrolling) names.setAllColumnWidths(180);
  }
  headRowsGrid();
  // Re-centres the header cell of the names grid.
  names.setAlignment(0, 0, 0, 0, 2);
  centreAll(rowsGrid());
}

void addBetSchemeRow() {
  const Text round = roundBox().text();
  // The round becomes a label, "5" giving "第5局". The two targets are stored bare, and appendRow
  // and writeRow add "第…局" for display.
  const BetSchemeRow row{roundLabel(round), multipleBox().text(), afterHitBox().text(), afterMissBox().text()};
  if (round.empty() || row.multiple.empty() || row.afterHit.empty() || row.afterMiss.empty()) {
    ui::messageBox("请先设置好参数后在添加"_gbk);
    return;
  }
  if (globals().currentSchemeName.empty()) {
    ui::messageBox("请先选择一个方案后在添加数据"_gbk);
    return;
  }
  const std::optional<int> n = schemeRowNumber(round);
  if (!n) {
    ui::messageBox("局数必须是大于0的整数，请检查后再添加"_gbk);
    return;
  }
  if (!schemeMultipleValue(row.multiple)) {
    ui::messageBox("倍数必须是大于0的数字，请检查后再添加"_gbk);
    return;
  }
  if (!schemeRowNumber(row.afterHit) || !schemeRowNumber(row.afterMiss)) {
    ui::messageBox("中后和挂后必须是大于0的整数，请检查后再添加"_gbk);
    return;
  }
  ui::Control grid = rowsGrid();
  const int rows = grid.rowCount() - 1;
  // With three rows shown, round 2 overwrites row 2, while round 4 or higher is appended at the
  // end.
  if (*n > rows) {
    appendRow(grid, row);
  } else {
    writeRow(grid, *n, row);
  }
  // Moves the round box on to n + 1, so the next add goes to the following round.
  roundBox().setText(toText(static_cast<long long>(*n) + 1));
}

void scaleBetSchemeMultiples() {
  ui::Control grid = rowsGrid();
  if (grid.rowCount() <= 1) return;
  const Text operandText = scaleOperandBox().text();
  if (operandText.empty()) {
    ui::messageBox("请先设置需要修改的倍数后在修改"_gbk);
    return;
  }
  const int op = scaleOperatorCombo().selectedIndex();
  // Indices 0 to 3 follow the combo's items "+", "-", "*", "/".
  if (op < 0 || op > 3) return;
  const double o = toInteger(operandText);
  if (op == 3 && o == 0) {
    ui::messageBox("倍数不能除以0，请重新设置后再修改"_gbk);
    return;
  }
  for (int r = 1; r < grid.rowCount(); ++r) {
    const double v = toInteger(grid.cellValue(r, 1));
    const double result = op == 0 ? v + o : op == 1 ? v - o : op == 2 ? v * o : v / o;
    // A result below 1 (with a tolerance of 1e-7) is shown as "1". For example, 2 - 3 gives -1 and
    // 1 / 2 gives 0.5, and both become "1".
    grid.setCellText(r, 1, result - 1 < -0.0000001 ? Text("1") : toText(result));
  }
}

void saveBetScheme() {
  const std::vector<BetSchemeRow> rows = rowsOfGrid();
  // Row faults are reported before the name is looked at.
  switch (checkBetSchemeRows(rows, SchemeLabels::AsAdded)) {
    case BetSchemeFault::None:
      break;
    case BetSchemeFault::BadText:
      ui::messageBox("方案数据不能含有★或换行，请检查后再保存"_gbk);
      return;
    case BetSchemeFault::BadLabel:
      ui::messageBox("局数必须是第N局，N为大于0的整数，请检查后再保存"_gbk);
      return;
    case BetSchemeFault::BadMultiple:
      ui::messageBox("倍数必须是大于0的数字，请检查后再保存"_gbk);
      return;
    case BetSchemeFault::NoRows:
    case BetSchemeFault::TargetOutOfRange:
    case BetSchemeFault::NoWayBack:
      ui::messageBox("局数设置不足，请检查后再保存"_gbk);
      return;
  }
  Globals& g = globals();
  if (!isValidBetSchemeName(g.currentSchemeName)) {
    ui::messageBox("请先选择一个方案后再保存"_gbk);
    return;
  }
  const std::optional<Text> newNames = storeScheme(g.currentSchemeName, betSchemeText(rows));
  if (!newNames) {
    ui::messageBox(saveFailedMessage());
    return;
  }
  // An empty result means the name was already listed and the list text is unchanged.
  if (!newNames->empty()) g.savedSchemeNames = *newNames;
  ui::messageBox("保存成功"_gbk);
}

void deleteBetSchemeRow() {
  ui::Control grid = rowsGrid();
  const int row = grid.currentRow();
  // The header row can never be deleted.
  if (row >= 1 && row < grid.rowCount()) grid.deleteRow(row);
}

void clearBetSchemeRows() {
  headRowsGrid();
  // Clearing resets the header, so its cell is re-centred.
  rowsGrid().setAlignment(0, 0, 0, 0, 2);
}

void minimiseBetSchemeWindow() { window().setPosition(2); }

void closeBetSchemeWindow() { window().destroy(); }
