#pragma once
// MainWindow "Vorlix智能系统": its layout table and its own handlers.

#include "ui/Ui.h"

const ui::WindowLayout& mainWindowLayout();
// The window while it exists; a stale reference otherwise.
ui::Control mainWindow();

void onMainWindowCreated();
void onMainWindowClosing();
void closeMainWindow();     // "超级按钮29"
void minimiseMainWindow();  // "超级按钮28"
