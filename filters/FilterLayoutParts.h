#pragma once
// The kinds of control the filter windows' layout tables are made of, with the looks those
// windows share: cells grey until selected, headings white on blue, "微软雅黑" throughout.

#include <string>

#include "ui/Ui.h"

namespace filter_layout {

inline constexpr int kHeadingBlue = 0xC06000;  // RGB(0, 96, 192)
inline constexpr int kHeadingGreen = 0x008000;  // RGB(0, 128, 0)
inline constexpr int kHintGreen = 0x00FF00;     // RGB(0, 255, 0)
inline constexpr int kWhite = 0xFFFFFF;

ui::ControlSpec place(std::string name, ui::Kind kind, std::string parent, int left, int top, int width, int height);

// A selectable cell: centred caption on the unselected grey.
ui::ControlSpec cell(std::string name, std::string parent, int left, int top, int width, int height, Text caption);
// The hidden template of a row of copied cells, where its first copy goes.
ui::ControlSpec cellTemplate(std::string name, std::string parent, int left, int top, int width, int height);
// A panel's title or a row's name: centred white on the heading colour.
ui::ControlSpec heading(std::string name, std::string parent, int left, int top, int width, int height, Text caption,
                        int back = kHeadingBlue, int text = kWhite);
// Plain text on the panel's own background.
ui::ControlSpec text(std::string name, std::string parent, int left, int top, int width, int height, Text caption);
ui::ControlSpec button(std::string name, std::string parent, int left, int top, int width, int height, Text caption);
ui::ControlSpec actionButton(std::string name, std::string parent, int left, int top, int width, int height,
                             Text caption);
ui::ControlSpec checkBox(std::string name, std::string parent, int left, int top, int width, int height, Text caption);
ui::ControlSpec editBox(std::string name, std::string parent, int left, int top, int width, int height,
                        bool multiLine = true);
// A combo box of the numbers first to last as items, on its first item.
ui::ControlSpec numberCombo(std::string name, std::string parent, int left, int top, int width, int height, int first,
                            int last);
ui::ControlSpec panel(std::string name, int left, int top, int width, int height);

}  // namespace filter_layout
