#pragma once
// The extension of a built trend table with a new draw: the prediction row on top is
// completed with the draw and its marks, a new prediction row made from the draw goes above
// it, and the table keeps at most 510 rows. The caller holds uiLock.

#include "trend/TrendGrid.h"
#include "ui/Ui.h"

inline constexpr int kTrendMaxRows = 510;  // header, prediction row and 508 draws

// One draw into the table shown by control.
void appendTrendRow(TrendGrid grid, ui::Control control, const Text& period, const Text& numbers);
// The newest draw (latestPeriod, latestNumbers) into the open window's table.
void appendTrendDraw(TrendGrid grid);

// The draw-poll worker's per-draw hooks.
void appendFrontTrendDraw();
void appendMiddleTrendDraw();
void appendBackTrendDraw();
