#pragma once
// The first window: its only task is to load MainWindow.

#include "ui/Ui.h"

const ui::WindowLayout& splashWindowLayout();
// The splash window while it exists.
ui::Control splashWindow();
void onSplashWindowCreated();
