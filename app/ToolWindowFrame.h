#pragma once
// The frame every tool window draws for itself: a title band with the window's icon and
// title picture, minimise and close image buttons at its right end, and three thin edges.
// Designed names as the tool windows share them: "标签1" band, "标签2" left edge, "标签4"
// right edge, "标签3" bottom edge, "图片框8" icon, "图片框10" title picture, "超级按钮1"
// minimise, "超级按钮2" close.

#include <string_view>
#include <vector>

#include "ui/Ui.h"

// The band and edges' colour, RGB(0, 136, 255).
int toolFrameColor();

struct ToolFrameButtons {
  int minimiseLeft;  // the windows place them a little differently
  int closeLeft;
  ui::Handler minimise;
  ui::Handler close;
};

// The frame's eight controls for a window of width x height, in the layout's order.
std::vector<ui::ControlSpec> toolWindowFrame(int width, int height, const ToolFrameButtons& buttons);

// The tool windows' page colour, RGB(238, 243, 251).
int toolPageColor();
// A tool window's layout with its frame and nothing else yet: first placed at (50, 50),
// frameless, on the page colour, with the program's icon.
ui::WindowLayout toolWindowLayout(const Text& title, int width, int height, const ToolFrameButtons& buttons);

// A layout row with its kind, container ("" for the window) and place.
ui::ControlSpec placedControl(std::string_view name, ui::Kind kind, std::string_view parent, int left, int top,
                              int width, int height);
// The panel "外形框2" on the page colour that holds the plan windows' controls below the band.
ui::ControlSpec toolPanel(int left, int top, int width, int height);
// A control of that panel, placed relative to it.
ui::ControlSpec inToolPanel(std::string_view name, ui::Kind kind, int left, int top, int width, int height);
// The control with the tool windows' text font, "微软雅黑" at the given pixel height.
ui::ControlSpec withToolFont(ui::ControlSpec c, int height);
