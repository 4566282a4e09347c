/*
 * A second set of layout helpers in namespace filter_layout, which take captions already as Text
 * rather than UTF-8. place fills in only the name, kind, parent and rectangle. Every other helper
 * starts from place and adds font, colours and alignment. cellTemplate builds on cell, and
 * actionButton builds on button.
 */
#include "filters/FilterLayoutParts.h"

#include <utility>

#include "assets/Assets.h"

namespace filter_layout {

namespace {

// Must equal FilterCells' kCellGrey, because toggleCell flips a cell by comparing its back colour
// to that value; a different grey would make the first click deselect.
constexpr int kCellGrey = 0xECECEC;

ui::ControlSpec withFont(ui::ControlSpec c) {
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = 13;
  return c;
}

}  // namespace

ui::ControlSpec place(std::string name, ui::Kind kind, std::string parent, int left, int top, int width, int height) {
  ui::ControlSpec c;
  c.name = std::move(name);
  c.kind = kind;
  c.parent = std::move(parent);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

ui::ControlSpec cell(std::string name, std::string parent, int left, int top, int width, int height, Text caption) {
  ui::ControlSpec c = withFont(place(std::move(name), ui::Kind::Label, std::move(parent), left, top, width, height));
  c.caption = std::move(caption);
  c.backColor = kCellGrey;
  c.alignment = 2;
  return c;
}

ui::ControlSpec cellTemplate(std::string name, std::string parent, int left, int top, int width, int height) {
  // The template keeps an empty caption and stays hidden; buildCellRow gives each copy its caption
  // and shows it.
  ui::ControlSpec c = cell(std::move(name), std::move(parent), left, top, width, height, Text());
  c.visible = false;
  return c;
}

ui::ControlSpec heading(std::string name, std::string parent, int left, int top, int width, int height, Text caption,
                        int back, int text) {
  ui::ControlSpec c = withFont(place(std::move(name), ui::Kind::Label, std::move(parent), left, top, width, height));
  c.caption = std::move(caption);
  c.backColor = back;
  c.textColor = text;
  c.alignment = 2;
  return c;
}

ui::ControlSpec text(std::string name, std::string parent, int left, int top, int width, int height, Text caption) {
  ui::ControlSpec c = withFont(place(std::move(name), ui::Kind::Label, std::move(parent), left, top, width, height));
  c.caption = std::move(caption);
  return c;
}

ui::ControlSpec button(std::string name, std::string parent, int left, int top, int width, int height, Text caption) {
  ui::ControlSpec c = withFont(place(std::move(name), ui::Kind::Button, std::move(parent), left, top, width, height));
  c.caption = std::move(caption);
  return c;
}

ui::ControlSpec actionButton(std::string name, std::string parent, int left, int top, int width, int height,
                             Text caption) {
  // Built as a Button, then switched to an ImageButton with the action pictures, and font 15
  // overrides withFont's 13.
  ui::ControlSpec c = button(std::move(name), std::move(parent), left, top, width, height, std::move(caption));
  c.kind = ui::Kind::ImageButton;
  c.picture = asset("button-action");
  c.pressedPicture = asset("button-action-pressed");
  c.fontHeight = 15;
  return c;
}

ui::ControlSpec checkBox(std::string name, std::string parent, int left, int top, int width, int height, Text caption) {
  ui::ControlSpec c = withFont(place(std::move(name), ui::Kind::CheckBox, std::move(parent), left, top, width, height));
  c.caption = std::move(caption);
  return c;
}

ui::ControlSpec editBox(std::string name, std::string parent, int left, int top, int width, int height,
                        bool multiLine) {
  // No withFont here, so an edit box keeps the font a ControlSpec starts with.
  ui::ControlSpec c = place(std::move(name), ui::Kind::EditBox, std::move(parent), left, top, width, height);
  c.multiLine = multiLine;
  return c;
}

ui::ControlSpec numberCombo(std::string name, std::string parent, int left, int top, int width, int height, int first,
                            int last) {
  ui::ControlSpec c = withFont(place(std::move(name), ui::Kind::ComboBox, std::move(parent), left, top, width, height));
  // Items run from first to last inclusive: first 1 and last 5 give five items, shown on "1".
  for (int n = first; n <= last; ++n) c.items.push_back(toText(n));
  c.selectedIndex = 0;
  return c;
}

ui::ControlSpec panel(std::string name, int left, int top, int width, int height) {
  // No back colour is set here, unlike the white one of filterPanel in FilterLayout.
  return place(std::move(name), ui::Kind::ShapeBox, "", left, top, width, height);
}

}  // namespace filter_layout
