#pragma once
// Writes the parts of row 1 of a trend grid, the row just below the header, from the pure
// rules of TrendRowCells.h and TrendKills.h.

#include "trend/TrendKills.h"
#include "ui/Ui.h"

// Columns 1 to 6, 9, 10 and 11 to 20 of a draw; columns 0, 7 and 8 are not written.
void writeTrendDrawCells(ui::Control grid, const Text& numbers, int p);
// Columns 21, 23, 25 and 27.
void writeTrendPredictions(ui::Control grid, const TrendPredictions& predicted);
TrendPredictions readTrendPredictions(ui::Control grid);
// Columns 22, 24, 26 and 28: "错" on red or "对" on blue.
void writeTrendMarks(ui::Control grid, const TrendMarks& marks);
// The kill bases of first triple position p from the live draw history, read under uiLock.
TrendKillBases liveTrendKillBases(int p);
