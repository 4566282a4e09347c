/*
 * Builds the frame shared by the tool windows, plus small helpers for their layouts.
 * toolWindowLayout fills a layout with the window's basics and the eight frame controls from
 * toolWindowFrame. The placing helpers give each row its name, kind, parent and rectangle. The
 * band is 40 pixels high and the edges 3 thick, and every frame position follows from the window's
 * size.
 */
#include "app/ToolWindowFrame.h"

#include <string>
#include <utility>

#include "assets/Assets.h"

namespace {

constexpr int kBandHeight = 40;
constexpr int kEdge = 3;

// Parent "" makes the control a child of the window itself.
ui::ControlSpec placed(std::string name, ui::Kind kind, int left, int top, int width, int height) {
  return placedControl(name, kind, "", left, top, width, height);
}

ui::ControlSpec filledLabel(std::string name, int left, int top, int width, int height) {
  ui::ControlSpec c = placed(std::move(name), ui::Kind::Label, left, top, width, height);
  c.backColor = toolFrameColor();
  return c;
}

ui::ControlSpec pictureBox(std::string name, int left, int top, int width, int height, std::string_view face) {
  ui::ControlSpec c = placed(std::move(name), ui::Kind::PictureBox, left, top, width, height);
  c.picture = asset(face);
  return c;
}

ui::ControlSpec titleButton(std::string name, int left, std::string_view face, ui::Handler clicked) {
  // Top 6 and 30 high keep the button inside the 40-pixel band, from 6 to 36.
  ui::ControlSpec c = placed(std::move(name), ui::Kind::ImageButton, left, 6, 30, 30);
  c.picture = asset(face);
  c.pressedPicture = asset(std::string(face) + "-pressed");
  c.on.clicked = clicked;
  return c;
}

}  // namespace

int toolFrameColor() { return rgbColor(0, 136, 255); }

int toolPageColor() { return rgbColor(238, 243, 251); }

ui::WindowLayout toolWindowLayout(const Text& title, int width, int height, const ToolFrameButtons& buttons) {
  ui::WindowLayout l;
  l.title = title;
  l.left = 50;
  l.top = 50;
  l.width = width;
  l.height = height;
  l.drawsOwnTitleBand = true;
  l.backColor = toolPageColor();
  l.icon = asset("icon-32");
  l.controls = toolWindowFrame(width, height, buttons);
  return l;
}

std::vector<ui::ControlSpec> toolWindowFrame(int width, int height, const ToolFrameButtons& buttons) {
  // For a 600 by 400 window the right edge sits at 597 and the bottom edge at 397, each 3 thick;
  // the two buttons go wherever the caller's ToolFrameButtons place them.
  return {
      filledLabel("标签1", 0, 0, width, kBandHeight),
      filledLabel("标签2", 0, 0, kEdge, height),
      filledLabel("标签4", width - kEdge, 0, kEdge, height),
      filledLabel("标签3", 0, height - kEdge, width, kEdge),
      pictureBox("图片框8", 2, 2, 36, 36, "logo-tool"),
      pictureBox("图片框10", 40, 5, 150, 30, "title-tool"),
      titleButton("超级按钮1", buttons.minimiseLeft, "minimise", buttons.minimise),
      titleButton("超级按钮2", buttons.closeLeft, "close", buttons.close),
  };
}

ui::ControlSpec placedControl(std::string_view name, ui::Kind kind, std::string_view parent, int left, int top,
                              int width, int height) {
  ui::ControlSpec c;
  // Copies the views into owned strings, so the spec outlives the caller's buffers.
  c.name = std::string(name);
  c.kind = kind;
  c.parent = std::string(parent);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

ui::ControlSpec toolPanel(int left, int top, int width, int height) {
  // Named "外形框2", the same parent that inToolPanel gives its controls.
  ui::ControlSpec c = placed("外形框2", ui::Kind::ShapeBox, left, top, width, height);
  c.backColor = toolPageColor();
  return c;
}

ui::ControlSpec inToolPanel(std::string_view name, ui::Kind kind, int left, int top, int width, int height) {
  return placedControl(name, kind, "外形框2", left, top, width, height);
}

// Sets only the font name and height; bold stays as the spec had it.
ui::ControlSpec withToolFont(ui::ControlSpec c, int height) {
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = height;
  return c;
}
