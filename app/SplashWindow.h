#pragma once
// The first window: its only task is to load MainWindow.

#include "ui/Ui.h"

const ui::WindowLayout& splashWindowLayout();
void onSplashWindowCreated();
