/*
 * Builds the ui::ControlSpec entries and the window layout that the filter windows' layout tables
 * are made of. Each helper fills in a spec from placed and then sets the shared look. withFont
 * gives every text-bearing kind the same face, at 13, or 15 for action buttons. filterLabel is the
 * base of filterTitle and filterCell, so both inherit its font and caption. The specs are plain
 * values, returned by copy and changed further by centredCaption and onPage.
 */
#include "filters/FilterLayout.h"

#include <utility>

#include "app/ToolWindowFrame.h"
#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"
#include "filters/FilterCells.h"

namespace {

const int kTitleBlue = rgbColor(0, 96, 192);

// A filter window's designed size is its size on screen, as for every window of the program;
// the framed ones were laid out inside a 4-pixel border and a 26-pixel caption, so their
// controls fill the size less that frame.
constexpr int kFrameWidth = 2 * 4;
constexpr int kFrameHeight = 26 + 4;

ui::ControlSpec withFont(ui::ControlSpec c, int height) {
  // The face name is a GBK literal, the encoding the table's texts use, while the captions below
  // arrive as UTF-8 and go through fromUtf8.
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = height;
  return c;
}

}  // namespace

ui::WindowLayout filterWindowLayout(const Text& title, int width, int height, ui::Handler created) {
  ui::WindowLayout l;
  l.title = title;
  l.left = 50;
  l.top = 50;
  // The designed size includes the frame, so the layout gets 8 less in width and 30 less in
  // height; a window designed 800 by 600 gets 792 by 570.
  l.width = width - kFrameWidth;
  l.height = height - kFrameHeight;
  l.backColor = toolPageColor();
  l.on.created = created;
  return l;
}

ui::ControlSpec placed(std::string name, ui::Kind kind, std::string parent, int left, int top, int width, int height) {
  // placed only forwards to placedControl, under the name the windows' tables use.
  return placedControl(name, kind, parent, left, top, width, height);
}

ui::ControlSpec filterPanel(std::string name, int left, int top, int width, int height) {
  ui::ControlSpec c = placed(std::move(name), ui::Kind::ShapeBox, "", left, top, width, height);
  c.backColor = 0xFFFFFF;
  return c;
}

ui::ControlSpec centredCaption(ui::ControlSpec c) {
  c.alignment = 2;
  return c;
}

ui::ControlSpec onPage(ui::ControlSpec c, std::string tabs, int page) {
  c.parent = std::move(tabs);
  c.parentPage = page;
  return c;
}

ui::ControlSpec filterLabel(std::string name, std::string parent, int left, int top, int width, int height,
                            std::string_view caption) {
  ui::ControlSpec c = withFont(placed(std::move(name), ui::Kind::Label, std::move(parent), left, top, width, height), 13);
  c.caption = fromUtf8(caption);
  return c;
}

ui::ControlSpec filterTitle(std::string name, std::string parent, int left, int top, int width, int height,
                            std::string_view caption) {
  ui::ControlSpec c = filterLabel(std::move(name), std::move(parent), left, top, width, height, caption);
  c.backColor = kTitleBlue;
  c.textColor = 0xFFFFFF;
  c.bold = true;
  return c;
}

ui::ControlSpec filterCell(std::string name, std::string parent, int left, int top, int width, int height,
                           std::string_view caption) {
  ui::ControlSpec c = filterLabel(std::move(name), std::move(parent), left, top, width, height, caption);
  // kCellGrey is the exact colour toggleCell tests, so a cell laid out in any other colour would
  // be taken as selected on its first click.
  c.backColor = kCellGrey;
  c.alignment = 2;
  return c;
}

ui::ControlSpec filterBox(std::string name, std::string parent, int left, int top, int width, int height,
                          std::string_view caption) {
  ui::ControlSpec c = withFont(placed(std::move(name), ui::Kind::CheckBox, std::move(parent), left, top, width, height), 13);
  c.caption = fromUtf8(caption);
  return c;
}

ui::ControlSpec filterButton(std::string name, std::string parent, int left, int top, int width, int height,
                             std::string_view caption) {
  ui::ControlSpec c = withFont(placed(std::move(name), ui::Kind::Button, std::move(parent), left, top, width, height), 13);
  c.caption = fromUtf8(caption);
  return c;
}

ui::ControlSpec numberCombo(std::string name, std::string parent, int left, int top, int width, int height, int last) {
  ui::ControlSpec c = withFont(placed(std::move(name), ui::Kind::ComboBox, std::move(parent), left, top, width, height), 13);
  // Items run from 0 to last inclusive, so last 9 gives ten items, with the first one shown.
  for (int i = 0; i <= last; ++i) c.items.push_back(toText(i));
  c.selectedIndex = 0;
  return c;
}

ui::ControlSpec filterEditBox(std::string name, std::string parent, int left, int top, int width, int height,
                              bool multiLine) {
  ui::ControlSpec c = withFont(placed(std::move(name), ui::Kind::EditBox, std::move(parent), left, top, width, height), 13);
  c.multiLine = multiLine;
  return c;
}

ui::ControlSpec actionImageButton(std::string name, std::string parent, int left, int top, int width, int height,
                                  std::string_view caption) {
  ui::ControlSpec c =
      withFont(placed(std::move(name), ui::Kind::ImageButton, std::move(parent), left, top, width, height), 15);
  c.caption = fromUtf8(caption);
  // The normal and pressed faces come from the assets, and font 15 sets these buttons apart from
  // the 13 of the other controls.
  c.picture = asset("button-action");
  c.pressedPicture = asset("button-action-pressed");
  return c;
}
