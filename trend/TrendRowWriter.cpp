/*
 * Writes the parts of one trend-table row, always row 1, into a grid control: the draw cells from
 * trendDrawCells, the four kill predictions, and a right-or-wrong mark in the column just after
 * each prediction. readTrendPredictions reads those four prediction cells back, so a prediction
 * row written now can be judged when its draw arrives.
 */
#include "trend/TrendRowWriter.h"

#include "app/Globals.h"
#include "trend/TrendRowCells.h"

namespace {

constexpr int kRow = 1;

enum Column {
  kFormColumn = 6,
  kRunColumn = 9,
  kRoadColumn = 10,
  kFirstKillColumn = 21,
  kSecondKillColumn = 23,
  kSumKillColumn = 25,
  kRoadKillColumn = 27,
};

// setCellTextColor is called only for a cell with a colour of its own; kNoTrendColor leaves the
// grid's text colour untouched.
void writeColoured(ui::Control grid, int column, const TrendCell& cell) {
  grid.setCellText(kRow, column, cell.text);
  if (cell.color != kNoTrendColor) grid.setCellTextColor(kRow, column, kRow, column, cell.color);
}

void writeMark(ui::Control grid, int column, bool wrong) {
  grid.setCellText(kRow, column, trendMarkText(wrong));
  grid.setCellColor(kRow, column, kRow, column, trendMarkColor(wrong));
}

}  // namespace

void writeTrendDrawCells(ui::Control grid, const Text& numbers, int p) {
  const TrendDrawCells cells = trendDrawCells(numbers, p);
  for (int k = 1; k <= 5; ++k) grid.setCellText(kRow, k, cells.digits[static_cast<std::size_t>(k - 1)]);
  writeColoured(grid, kFormColumn, cells.form);
  writeColoured(grid, kRunColumn, cells.run);
  grid.setCellText(kRow, kRoadColumn, cells.road);
  // All ten band digits are written on every call, because a prediction row being completed has
  // none yet; only the span's column is coloured, and none is when span is -1.
  for (int d = 0; d <= 9; ++d) grid.setCellText(kRow, kSpanBandFirstColumn + d, toText(d));
  if (cells.span >= 0) {
    const int column = kSpanBandFirstColumn + cells.span;
    grid.setCellColor(kRow, column, kRow, column, kTrendBlue);
  }
}

void writeTrendPredictions(ui::Control grid, const TrendPredictions& predicted) {
  grid.setCellText(kRow, kFirstKillColumn, predicted.firstDigit);
  grid.setCellText(kRow, kSecondKillColumn, predicted.secondDigit);
  grid.setCellText(kRow, kSumKillColumn, predicted.sum);
  grid.setCellText(kRow, kRoadKillColumn, predicted.road);
}

TrendPredictions readTrendPredictions(ui::Control grid) {
  return {grid.cellValue(kRow, kFirstKillColumn), grid.cellValue(kRow, kSecondKillColumn),
          grid.cellValue(kRow, kSumKillColumn), grid.cellValue(kRow, kRoadKillColumn)};
}

void writeTrendMarks(ui::Control grid, const TrendMarks& marks) {
  // Each mark sits one column right of its prediction: 22, 24, 26 and 28.
  writeMark(grid, kFirstKillColumn + 1, marks.firstWrong);
  writeMark(grid, kSecondKillColumn + 1, marks.secondWrong);
  writeMark(grid, kSumKillColumn + 1, marks.sumWrong);
  writeMark(grid, kRoadKillColumn + 1, marks.roadWrong);
}

TrendKillBases liveTrendKillBases(int p) {
  Globals& g = globals();
  LockHold hold(*g.uiLock);
  return trendKillBases(g.historyNumbers, g.latestNumbers, p);
}
