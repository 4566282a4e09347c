#pragma once
// TrendWindow "Vorlix-号码走势": one trend table per digit triple on a tab of its own, built
// by three threads each time the window opens (TrendTableBuilder.h) and extended with every
// new draw while it is open (TrendTableUpdater.h).

#include "trend/TrendGrid.h"
#include "ui/Ui.h"

const ui::WindowLayout& trendWindowLayout();
// The home-tab button "号码走势": loads the window, or brings back the open one.
void openTrendWindow();
// The window while it exists; a stale reference otherwise.
ui::Control trendWindow();
// The grid of a table in the open window.
ui::Control trendGridControl(TrendGrid grid);

// Handlers, on the window thread.
void onTrendWindowCreated();
void onTrendWindowClosing();
void minimiseTrendWindow();
void closeTrendWindow();

// Empties the grid and writes the header row of the table.
void headTrendGrid(TrendGrid grid, ui::Control control);
