#pragma once
// The controls the two betting windows lay out alike: panels on the page colour, and
// labels, edit boxes and action buttons in the windows' font, placed in a panel.

#include <string>

#include "ui/Ui.h"

namespace betting_layout {

ui::ControlSpec panel(std::string name, int left, int top, int width, int height);
ui::ControlSpec placed(std::string name, ui::Kind kind, std::string parent, int left, int top, int width, int height);
ui::ControlSpec label(std::string name, std::string parent, int left, int top, int width, Text text);
ui::ControlSpec box(std::string name, std::string parent, int left, int top, int width, Text initial);
ui::ControlSpec button(std::string name, std::string parent, int left, int top, int width, Text text,
                       ui::Handler clicked);

}  // namespace betting_layout
