#pragma once
// DrawHistory: the loaded lottery's draws, oldest first, in the program-wide data.
// Callers hold uiLock.

#include "draw/DrawFiles.h"

// A lottery is loaded exactly when the history holds a draw.
bool lotteryLoaded();
// Replaces the history whole and makes its last draw the latest and the last seen one.
// lines holds at least one draw.
void replaceDrawHistory(DrawLines lines);
// Appends the newest draw to both lists.
void appendDrawToHistory(const Draw& draw);
