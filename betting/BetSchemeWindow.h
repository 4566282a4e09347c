#pragma once
// BetSchemeWindow "Vorlix-高级倍投": the editor of the stored bet schemes. The names grid
// lists the schemes; the rows grid shows and edits the rows of the current one.

#include "ui/Ui.h"

const ui::WindowLayout& betSchemeWindowLayout();
// The home-tab button "高级倍投": loads the window, or brings back the open one.
void openBetSchemeWindow();

// Handlers, on the window thread.
void onBetSchemeWindowCreated();
void loadBetScheme();
void addBetSchemeName();
void deleteBetScheme();
void addBetSchemeRow();
void scaleBetSchemeMultiples();
void saveBetScheme();
void deleteBetSchemeRow();
void clearBetSchemeRows();
void minimiseBetSchemeWindow();
void closeBetSchemeWindow();
