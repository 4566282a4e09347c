#pragma once
// The nine tool buttons of MainWindow's home tab and the opening of their windows. A tool
// window exists at most once: its button loads it, or brings back the open one. A button
// whose window is not built yet has no handler and does nothing.

#include <array>
#include <string_view>

#include "ui/Ui.h"

struct ToolButton {
  std::string_view name;     // designed name, e.g. "超级按钮13"
  std::string_view caption;  // UTF-8 source text
  int left, top;
  ui::Handler open;  // openToolWindow for this button's window; nullptr until it is built
};

const std::array<ToolButton, 9>& toolButtons();

// "拼接交集": brings SpliceWindow back when open, else loads it.
void openSpliceWindowFromHome();

// Minimises the open window of that title, then restores it centred on the screen.
void bringBackCentred(const Text& title);
