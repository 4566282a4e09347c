/*
 * Builds the control specs the betting windows share. placed adds the common font to
 * placedControl's result. panel, label, box and button all build on placed. Labels, boxes and
 * buttons get a height of 26 and take their caption from the text given.
 */
#include "betting/BettingControls.h"

#include <utility>

#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"

namespace betting_layout {

// The same value is used as the rows grid's row height in the scheme window.
constexpr int kRowHeight = 26;

ui::ControlSpec placed(std::string name, ui::Kind kind, std::string parent, int left, int top, int width, int height) {
  ui::ControlSpec c = placedControl(name, kind, parent, left, top, width, height);
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = 14;
  return c;
}

ui::ControlSpec panel(std::string name, int left, int top, int width, int height) {
  // Given no parent name, with the tool page colour as its background.
  ui::ControlSpec c = placed(std::move(name), ui::Kind::ShapeBox, "", left, top, width, height);
  c.backColor = toolPageColor();
  return c;
}

ui::ControlSpec label(std::string name, std::string parent, int left, int top, int width, Text text) {
  ui::ControlSpec c = placed(std::move(name), ui::Kind::Label, std::move(parent), left, top, width, kRowHeight);
  c.caption = std::move(text);
  return c;
}

ui::ControlSpec box(std::string name, std::string parent, int left, int top, int width, Text initial) {
  ui::ControlSpec c = placed(std::move(name), ui::Kind::EditBox, std::move(parent), left, top, width, kRowHeight);
  c.caption = std::move(initial);
  return c;
}

ui::ControlSpec button(std::string name, std::string parent, int left, int top, int width, Text text,
                       ui::Handler clicked) {
  ui::ControlSpec c = placed(std::move(name), ui::Kind::ImageButton, std::move(parent), left, top, width, kRowHeight);
  c.caption = std::move(text);
  // Every action button uses the same two pictures, with the click handler attached.
  c.picture = asset("button-action");
  c.pressedPicture = asset("button-action-pressed");
  c.on.clicked = clicked;
  return c;
}

}  // namespace betting_layout
