#pragma once
// MainWindow's history grid: the draws newest first.

#include "ui/Ui.h"

// At most this many draws are shown by a switch; new draws add rows beyond it.
inline constexpr int kHistoryGridDraws = 500;

// Rebuilds the grid from DrawHistory: header row, the newest draws, fonts and centring.
void showHistoryInGrid(ui::Control grid);
// Puts the latest draw in as row 1.
void insertLatestDrawRow(ui::Control grid);
