/*
 * Fills the main window's history grid from the shared lists. A lottery switch rebuilds it fully,
 * and each new draw inserts a single row in the same font.
 */
#include "draw/HistoryGrid.h"

#include <algorithm>

#include "app/Globals.h"

namespace {
const Text& gridFont() { return "微软雅黑"_gbk; }
}  // namespace

void showHistoryInGrid(ui::Control grid) {
  const Globals& g = globals();
  grid.clear();
  grid.setRowCount(1);
  const int background = rgbColor(238, 243, 251);
  grid.setCellBackColor(background);
  grid.setFixedBackColor(background);
  grid.setGridBackColor(background);
  grid.setColumnWidth(0, 135);
  grid.setColumnWidth(1, 80);
  grid.setCellText(0, 0, "开奖期数"_gbk);
  grid.setCellText(0, 1, "开奖号码"_gbk);

  const int count = g.historyPeriods.count();
  // Only the newest kHistoryGridDraws draws are shown.
  const int shown = std::min(count, kHistoryGridDraws);
  for (int j = 1; j <= shown; ++j) {
    // Lists count from 1, so row j takes draw count + 1 - j: with 3 draws, row 1 is draw 3 and row
    // 3 is draw 1.
    grid.insertRow(j, g.historyPeriods[count + 1 - j]);
    grid.setCellText(j, 1, g.historyNumbers[count + 1 - j]);
  }

  const int lastRow = grid.rowCount() - 1;
  const int lastColumn = grid.columnCount() - 1;
  grid.setCellFontName(0, 0, lastRow, lastColumn, gridFont());
  // The header row and the two data columns get their own font heights, matching those
  // insertLatestDrawRow uses.
  grid.setCellFontHeight(0, 0, 0, 1, 19);
  grid.setCellFontHeight(1, 0, lastRow, 0, 20);
  grid.setCellFontHeight(1, 1, lastRow, 1, 22);
  grid.setAlignment(0, 0, lastRow, lastColumn, 2);
}

void insertLatestDrawRow(ui::Control grid) {
  const Globals& g = globals();
  // Row 1 sits just below the header, so the newest draw stays on top and older rows shift down.
  grid.insertRow(1, g.latestPeriod);
  grid.setCellText(1, 1, g.latestNumbers);
  grid.setCellFontName(1, 0, 1, grid.columnCount() - 1, gridFont());
  grid.setCellFontHeight(1, 0, 1, 0, 20);
  grid.setCellFontHeight(1, 1, 1, 1, 22);
}
