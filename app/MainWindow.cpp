#include "app/MainWindow.h"

#include "app/Globals.h"

ui::Control mainWindow() { return ui::findWindow(mainWindowLayout().title); }

void onMainWindowCreated() {}

void onMainWindowClosing() {}

void closeMainWindow() { ui::endProgram(0); }

void minimiseMainWindow() { mainWindow().setPosition(2); }
