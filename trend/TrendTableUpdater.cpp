/*
 * Turns the top prediction row of a built table into the row of a new draw, judging it by the
 * predictions already in it, then inserts a new prediction row made from that draw above it.
 */
#include "trend/TrendTableUpdater.h"

#include "app/Globals.h"
#include "trend/TrendRowCells.h"
#include "trend/TrendRowWriter.h"
#include "trend/TrendWindow.h"

void appendTrendRow(TrendGrid grid, ui::Control control, const Text& period, const Text& numbers) {
  const int p = trendGridSpec(grid).p;
  // The prediction row becomes the draw's row, judged by the predictions it was opened with.
  control.setCellText(1, 0, period);
  writeTrendDrawCells(control, numbers, p);
  writeTrendMarks(control, trendMarks(readTrendPredictions(control), numbers, p));

  control.insertRow(1, trendNextPeriod(period));
  writeTrendPredictions(control, trendPredictions(liveTrendKillBases(p), numbers, p));

  const int rows = control.rowCount();
  // The bottom row holds the oldest draw; dropping one per call keeps the table at kTrendMaxRows.
  if (rows > kTrendMaxRows) control.deleteRow(rows - 1);
}

void appendTrendDraw(TrendGrid grid) {
  const Globals& g = globals();
  appendTrendRow(grid, trendGridControl(grid), g.latestPeriod, g.latestNumbers);
}

void appendFrontTrendDraw() { appendTrendDraw(TrendGrid::Front); }
void appendMiddleTrendDraw() { appendTrendDraw(TrendGrid::Middle); }
void appendBackTrendDraw() { appendTrendDraw(TrendGrid::Back); }
