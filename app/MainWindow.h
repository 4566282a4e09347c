#pragma once
// MainWindow "Vorlix智能系统": its layout table, its own handlers and the controls other
// code reaches by role.

#include "ui/Ui.h"

const ui::WindowLayout& mainWindowLayout();
// The window while it exists; a stale reference otherwise.
ui::Control mainWindow();

void onMainWindowCreated();
// Closing through the window manager ends the program as the close button does.
void onMainWindowClosing();
void closeMainWindow();     // "超级按钮29"
void minimiseMainWindow();  // "超级按钮28"

// MainWindow's controls by role; stale references once the window is gone.
namespace main_window {
ui::Control noticeMarquee();
ui::Control countdownLabel();
ui::Control bannerBox();
ui::Control historyGrid();
ui::Control latestPeriodLabel();
ui::Control digitBallBox(int position);  // 1 (万) … 5 (个)
ui::Control lotteryCombo();
ui::Control lotterySwitchButton();
ui::Control homeCover();
ui::Control planTabControl();
ui::Control closeTabButton();
}  // namespace main_window
