#pragma once
// Building blocks of the filter windows' layout tables: the look of cells, boxes, row
// buttons, tolerance combo boxes and panel titles, shared so the three windows match.
// Captions are UTF-8 source text here; they become GBK in the table.

#include <string>
#include <string_view>

#include "ui/Ui.h"

// A filter window's layout with nothing in it yet: a framed window first placed at (50, 50)
// on the tool windows' page colour, with its created handler. width and height are its designed
// size on screen, the frame included.
ui::WindowLayout filterWindowLayout(const Text& title, int width, int height, ui::Handler created);

ui::ControlSpec placed(std::string name, ui::Kind kind, std::string parent, int left, int top, int width, int height);
// A group of rows on the window: a white shape box.
ui::ControlSpec filterPanel(std::string name, int left, int top, int width, int height);
// The control with its caption centred.
ui::ControlSpec centredCaption(ui::ControlSpec c);
// The same on a page of a tab control.
ui::ControlSpec onPage(ui::ControlSpec c, std::string tabs, int page);

ui::ControlSpec filterLabel(std::string name, std::string parent, int left, int top, int width, int height,
                            std::string_view caption);
// White on blue, for a panel's title band and its row names.
ui::ControlSpec filterTitle(std::string name, std::string parent, int left, int top, int width, int height,
                            std::string_view caption);
// A selectable cell: grey until selected, caption centred.
ui::ControlSpec filterCell(std::string name, std::string parent, int left, int top, int width, int height,
                           std::string_view caption);
ui::ControlSpec filterBox(std::string name, std::string parent, int left, int top, int width, int height,
                          std::string_view caption);
// A "全" or "清" and the like.
ui::ControlSpec filterButton(std::string name, std::string parent, int left, int top, int width, int height,
                             std::string_view caption);
// Items "0" to last, item 0 selected.
ui::ControlSpec numberCombo(std::string name, std::string parent, int left, int top, int width, int height, int last);
ui::ControlSpec filterEditBox(std::string name, std::string parent, int left, int top, int width, int height,
                              bool multiLine);
// "开始缩水", "转为组选", "清空条件": an image button with the action face.
ui::ControlSpec actionImageButton(std::string name, std::string parent, int left, int top, int width, int height,
                                  std::string_view caption);
