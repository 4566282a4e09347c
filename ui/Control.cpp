// Properties and structure of every control kind but the grid.
#include <algorithm>

#include "ui/Access.h"
#include "ui/Ui.h"

namespace ui {

using detail::bit;
using detail::kAnyKind;
using detail::readControl;
using detail::writeControl;
using model::ControlState;

namespace {
// Kinds that show a caption; caption and setCaption raise the wrong-kind error on any other kind
// and give an empty text for a missing control.
constexpr detail::KindMask kCaptionKinds = bit(Kind::Window) | bit(Kind::Label) | bit(Kind::Button) |
                                           bit(Kind::ImageButton) | bit(Kind::CheckBox) |
                                           bit(Kind::TransparentLabel) | bit(Kind::BalloonTip);
// setText on a ComboBox selects an item instead of storing any text it is given.
constexpr detail::KindMask kTextKinds = bit(Kind::EditBox) | bit(Kind::RichEditBox) | bit(Kind::ComboBox);
constexpr detail::KindMask kPictureKinds = bit(Kind::PictureBox) | bit(Kind::ImageButton) | bit(Kind::Window);

// The selected item's text, or an empty text when selectedIndex is -1 or past the end, e.g. index
// 3 with three items gives ""; it runs inside the callers' locked lambdas.
Text shownItem(const ControlState& c) {
  if (c.selectedIndex < 0 || c.selectedIndex >= static_cast<int>(c.items.size())) return Text();
  return c.items[static_cast<std::size_t>(c.selectedIndex)];
}
}  // namespace

// Unlike the other reads this never raises: any kind counts, and a removed control just gives
// false.
bool Control::exists() const {
  auto& s = detail::store();
  std::lock_guard<std::mutex> hold(s.mutex);
  return detail::find(s, ref_) != nullptr;
}

Kind Control::kind() const { return readControl(ref_, kAnyKind, "kind", Kind::None, [](const ControlState& c) { return c.kind; }); }

// Each expansion gives a getter that returns missing for an absent control and a setter that
// signals only when the value differs, so setting the same number twice signals once.
#define VX_INT_PROPERTY(getter, setter, field, kinds, missing)                                              \
  int Control::getter() const {                                                                            \
    return readControl(ref_, kinds, "Control." #getter, missing, [](const ControlState& c) { return c.field; }); \
  }                                                                                                        \
  void Control::setter(int v) {                                                                            \
    writeControl(ref_, kinds, "Control." #setter, [&](ControlState& c) {                                   \
      if (c.field == v) return false;                                                                      \
      c.field = v;                                                                                         \
      return true;                                                                                         \
    });                                                                                                    \
  }

VX_INT_PROPERTY(left, setLeft, left, kAnyKind, 0)
VX_INT_PROPERTY(top, setTop, top, kAnyKind, 0)
VX_INT_PROPERTY(width, setWidth, width, kAnyKind, 0)
VX_INT_PROPERTY(height, setHeight, height, kAnyKind, 0)
VX_INT_PROPERTY(textColor, setTextColor, textColor, kAnyKind, -1)
VX_INT_PROPERTY(fontHeight, setFontHeight, fontHeight, kAnyKind, 0)
VX_INT_PROPERTY(tag, setTag, tag, kAnyKind, 0)
#undef VX_INT_PROPERTY

// A grid's own background is the area outside its cells, the colour Grid.clear resets.
int Control::backColor() const {
  return readControl(ref_, kAnyKind, "Control.backColor", -1,
                     [](const ControlState& c) { return c.kind == Kind::Grid ? c.grid.gridBackColor : c.backColor; });
}
void Control::setBackColor(int v) {
  writeControl(ref_, kAnyKind, "Control.setBackColor", [&](ControlState& c) {
    // A reference to whichever field backColor reads, so grids and other controls share one
    // compare-and-set path.
    int& field = c.kind == Kind::Grid ? c.grid.gridBackColor : c.backColor;
    if (field == v) return false;
    field = v;
    return true;
  });
}

// The lambda returns nothing, so every move signals a change even when all four values are
// unchanged.
void Control::move(int left, int top, int width, int height) {
  writeControl(ref_, kAnyKind, "Control.move", [&](ControlState& c) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
  });
}

bool Control::visible() const {
  return readControl(ref_, kAnyKind, "Control.visible", false, [](const ControlState& c) { return c.visible; });
}
void Control::setVisible(bool v) {
  writeControl(ref_, kAnyKind, "Control.setVisible", [&](ControlState& c) {
    if (c.visible == v) return false;
    c.visible = v;
    return true;
  });
}
bool Control::enabled() const {
  return readControl(ref_, kAnyKind, "Control.enabled", false, [](const ControlState& c) { return c.enabled; });
}
void Control::setEnabled(bool v) {
  writeControl(ref_, kAnyKind, "Control.setEnabled", [&](ControlState& c) {
    if (c.enabled == v) return false;
    c.enabled = v;
    return true;
  });
}
Text Control::fontName() const {
  return readControl(ref_, kAnyKind, "Control.fontName", Text(), [](const ControlState& c) { return c.fontName; });
}
void Control::setFontName(const Text& name) {
  // Like move, this signals on every call, with no comparison against the current name.
  writeControl(ref_, kAnyKind, "Control.setFontName", [&](ControlState& c) { c.fontName = name; });
}
std::string Control::designedName() const {
  return readControl(ref_, kAnyKind, "Control.designedName", std::string(), [](const ControlState& c) { return c.name; });
}
Control Control::parent() const {
  return readControl(ref_, kAnyKind, "Control.parent", Control(), [](const ControlState& c) { return Control(c.parent); });
}
Control Control::window() const {
  return readControl(ref_, kAnyKind, "Control.window", Control(), [](const ControlState& c) { return Control(c.window); });
}

Text Control::caption() const {
  return readControl(ref_, kCaptionKinds, "Control.caption", Text(), [](const ControlState& c) { return c.caption; });
}
void Control::setCaption(const Text& caption) {
  writeControl(ref_, kCaptionKinds, "Control.setCaption", [&](ControlState& c) {
    if (c.caption == caption) return false;
    c.caption = caption;
    return true;
  });
}

Text Control::text() const {
  return readControl(ref_, kTextKinds, "Control.text", Text(), [](const ControlState& c) { return c.text; });
}
void Control::setText(const Text& text) {
  writeControl(ref_, kTextKinds, "Control.setText", [&](ControlState& c) {
    // A ComboBox keeps its text equal to the shown item: a text found among the items selects its
    // first match, one not found clears selection and text, e.g. items {a, b} and "c" give index
    // -1 and ""; this branch signals on every call.
    if (c.kind == Kind::ComboBox) {
      // A drop-down list shows items only: the text selects the item that has it.
      auto it = std::find(c.items.begin(), c.items.end(), text);
      c.selectedIndex = it == c.items.end() ? -1 : static_cast<int>(it - c.items.begin());
      c.text = shownItem(c);
      return true;
    }
    if (c.text == text) return false;
    c.text = text;
    return true;
  });
}

int Control::checked() const {
  return readControl(ref_, bit(Kind::CheckBox), "CheckBox.checked", 0, [](const ControlState& c) { return c.checked; });
}
void Control::setChecked(int checked) {
  writeControl(ref_, bit(Kind::CheckBox), "CheckBox.setChecked", [&](ControlState& c) {
    // Any nonzero value is stored as 1, so setChecked(5) after setChecked(1) signals nothing.
    const int v = checked != 0 ? 1 : 0;
    if (c.checked == v) return false;
    c.checked = v;
    return true;
  });
}

void Control::setPicture(const Bytes& picture) {
  // The bytes are copied into a shared buffer before the lock is taken; a clone made afterwards
  // copies the shared pointer and so shares that buffer.
  auto shared = std::make_shared<const Bytes>(picture);
  writeControl(ref_, kPictureKinds, "PictureBox.setPicture", [&](ControlState& c) { c.picture = shared; });
}
Bytes Control::picture() const {
  return readControl(ref_, kPictureKinds, "PictureBox.picture", Bytes(),
                     [](const ControlState& c) { return c.picture ? *c.picture : Bytes(); });
}

// ---- ComboBox
void Control::addItem(const Text& item) {
  // Adding an item leaves the selection and the text as they are.
  writeControl(ref_, bit(Kind::ComboBox), "ComboBox.addItem", [&](ControlState& c) { c.items.push_back(item); });
}
void Control::clearItems() {
  writeControl(ref_, bit(Kind::ComboBox), "ComboBox.clear", [&](ControlState& c) {
    // Clearing also resets the selection to -1 and the text to empty, so text() never names an
    // item that is gone.
    c.items.clear();
    c.selectedIndex = -1;
    c.text = Text();
  });
}
int Control::itemCount() const {
  return readControl(ref_, bit(Kind::ComboBox), "ComboBox.itemCount", 0,
                     [](const ControlState& c) { return static_cast<int>(c.items.size()); });
}
Text Control::itemText(int index) const {
  return readControl(ref_, bit(Kind::ComboBox), "ComboBox.itemText", Text(), [&](const ControlState& c) {
    if (index < 0 || index >= static_cast<int>(c.items.size())) return Text();
    return c.items[static_cast<std::size_t>(index)];
  });
}
int Control::selectedIndex() const {
  return readControl(ref_, bit(Kind::ComboBox), "ComboBox.selectedIndex", -1,
                     [](const ControlState& c) { return c.selectedIndex; });
}
void Control::setSelectedIndex(int index) {
  writeControl(ref_, bit(Kind::ComboBox), "ComboBox.setSelectedIndex", [&](ControlState& c) {
    // An out-of-range index, such as 5 with three items, clears the selection instead of being
    // refused, and the text follows through shownItem.
    c.selectedIndex = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
    c.text = shownItem(c);
  });
}

// ---- structure
Control Control::clone() const {
  // Copies one control's state under the store mutex, gives it a new id and attaches it to the
  // original's parent on the original's page; a window, a missing control or one without a parent
  // gives an empty Control.
  auto& s = detail::store();
  detail::Notice notice;
  ControlRef copy;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    const ControlState* original = detail::find(s, ref_);
    if (!original || original->kind == Kind::Window) return Control();
    ControlState* parent = detail::find(s, original->parent);
    if (!parent) return Control();
    auto state = std::make_unique<ControlState>(*original);
    state->ref = detail::newId(s);
    state->children.clear();  // shallow
    state->version = 0;
    copy = state->ref;
    ControlState& placed = *state;
    // placed stays valid after the move into the map, because the unique_ptr keeps the object at
    // the same address.
    s.controls.emplace(copy.id, std::move(state));
    // The parent link copied from the original is dropped first; attach then links the clone under
    // that parent.
    placed.parent = ControlRef();
    detail::attach(s, placed, *parent, original->page, notice);
  }
  notice.fire();
  return Control(copy);
}

void Control::setParent(const Control& container, int page) {
  auto& s = detail::store();
  detail::Notice notice;
  Kind wrong = Kind::None;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    ControlState* c = detail::find(s, ref_);
    ControlState* parent = detail::find(s, container.ref());
    // A missing control or container, or a window being moved, does nothing and raises nothing;
    // only a container of the wrong kind raises.
    if (!c || !parent || c->kind == Kind::Window) return;
    if (!(detail::kContainers & bit(parent->kind))) {
      wrong = parent->kind;
    } else {
      // A control cannot go inside itself.
      for (ControlState* up = parent; up; up = detail::find(s, up->parent)) {
        if (up == c) return;
      }
      detail::attach(s, *c, *parent, page, notice);
    }
  }
  if (wrong != Kind::None) detail::raiseWrongKind("Control.setParent", wrong);
  notice.fire();
}

void Control::bringToFront() {
  auto& s = detail::store();
  detail::Notice notice;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    ControlState* c = detail::find(s, ref_);
    if (!c) return;
    // A child moves to the last place in its parent's child list, and the parent, not the child,
    // is signalled.
    if (ControlState* parent = detail::find(s, c->parent)) {
      auto& siblings = parent->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), ref_), siblings.end());
      siblings.push_back(ref_);
      detail::touch(s, *parent, notice);
    } else if (c->kind == Kind::Window) {
      ++c->activateSerial;
      detail::touch(s, *c, notice);
    }
  }
  notice.fire();
}

void Control::destroy() {
  auto& s = detail::store();
  detail::Notice notice;
  bool isWindow = false;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    ControlState* c = detail::find(s, ref_);
    if (!c) return;
    isWindow = c->kind == Kind::Window;
    // Only a non-window control is removed here; a window is handed to requestWindowClose after
    // the lock is released and the notices have fired.
    if (!isWindow) detail::removeSubtree(s, ref_, notice);
  }
  notice.fire();
  if (isWindow) detail::requestWindowClose(ref_);
}

// ---- Window
int Control::position() const {
  return readControl(ref_, bit(Kind::Window), "Window.position", 0, [](const ControlState& c) { return c.position; });
}
void Control::setPosition(int position) {
  writeControl(ref_, bit(Kind::Window), "Window.setPosition", [&](ControlState& c) {
    // Position 2 is stored and signals only when it changes; 1 stores 0 and bumps centreSerial and
    // activateSerial, so it signals on every call; any other value stores 0 and always signals.
    if (position == 2) {
      if (c.position == 2) return false;
      c.position = 2;
    } else if (position == 1) {
      c.position = 0;
      ++c.centreSerial;
      ++c.activateSerial;
    } else {
      c.position = 0;
    }
    return true;
  });
}

// ---- TabControl
int Control::addTab(const Text& caption) {
  int index = -1;
  writeControl(ref_, bit(Kind::TabControl), "TabControl.addTab", [&](ControlState& c) {
    c.tabs.push_back(model::TabState{caption, false});
    index = static_cast<int>(c.tabs.size()) - 1;
    // The first tab added to a control with no current tab becomes current; later ones leave the
    // current tab as it is.
    if (c.currentTab < 0) c.currentTab = 0;
  });
  return index;
}

void Control::removeTab(int index) {
  auto& s = detail::store();
  detail::Notice notice;
  Kind wrong = Kind::None;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    ControlState* c = detail::find(s, ref_);
    if (!c) return;
    if (c->kind != Kind::TabControl) {
      wrong = c->kind;
    } else if (index >= 0 && index < static_cast<int>(c->tabs.size())) {
      // The page's children go with their tab; later pages move down one.
      std::vector<ControlRef> gone;
      for (ControlRef child : c->children) {
        ControlState* cs = detail::find(s, child);
        if (!cs) continue;
        if (cs->page == index) {
          gone.push_back(child);
        } else if (cs->page > index) {
          --cs->page;
          detail::touch(s, *cs, notice);
        }
      }
      for (ControlRef g : gone) detail::removeSubtree(s, g, notice);
      c = detail::find(s, ref_);
      c->tabs.erase(c->tabs.begin() + index);
      const int count = static_cast<int>(c->tabs.size());
      // Tabs 0 to 3 with current 3: removing 1 leaves current 2, the same page; removing 3 leaves
      // current 2, the new last tab; removing 1 while current is 0 leaves 0; removing the only tab
      // leaves -1.
      if (c->currentTab > index || c->currentTab >= count) --c->currentTab;
      // A control left with tabs but no current one, as when currentTab was still -1, gets tab 0.
      if (count > 0 && c->currentTab < 0) c->currentTab = 0;
      detail::touch(s, *c, notice);
    }
  }
  if (wrong != Kind::None) detail::raiseWrongKind("TabControl.removeTab", wrong);
  notice.fire();
}

void Control::hideTab(int index, bool hidden) {
  writeControl(ref_, bit(Kind::TabControl), "TabControl.hideTab", [&](ControlState& c) {
    // An out-of-range index is ignored without signalling.
    if (index < 0 || index >= static_cast<int>(c.tabs.size())) return false;
    c.tabs[static_cast<std::size_t>(index)].hidden = hidden;
    return true;
  });
}
bool Control::tabHidden(int index) const {
  return readControl(ref_, bit(Kind::TabControl), "TabControl.tabHidden", false, [&](const ControlState& c) {
    return index >= 0 && index < static_cast<int>(c.tabs.size()) && c.tabs[static_cast<std::size_t>(index)].hidden;
  });
}
int Control::tabCount() const {
  return readControl(ref_, bit(Kind::TabControl), "TabControl.tabCount", 0,
                     [](const ControlState& c) { return static_cast<int>(c.tabs.size()); });
}
Text Control::tabCaption(int index) const {
  return readControl(ref_, bit(Kind::TabControl), "TabControl.tabCaption", Text(), [&](const ControlState& c) {
    if (index < 0 || index >= static_cast<int>(c.tabs.size())) return Text();
    return c.tabs[static_cast<std::size_t>(index)].caption;
  });
}
void Control::setTabCaption(int index, const Text& caption) {
  writeControl(ref_, bit(Kind::TabControl), "TabControl.setTabCaption", [&](ControlState& c) {
    if (index < 0 || index >= static_cast<int>(c.tabs.size())) return false;
    c.tabs[static_cast<std::size_t>(index)].caption = caption;
    return true;
  });
}
int Control::currentTab() const {
  return readControl(ref_, bit(Kind::TabControl), "TabControl.currentTab", -1,
                     [](const ControlState& c) { return c.currentTab; });
}
void Control::setCurrentTab(int index) {
  Handler handler = nullptr;
  writeControl(ref_, bit(Kind::TabControl), "TabControl.setCurrentTab", [&](ControlState& c) {
    // An invalid index, or the tab that is already current, changes nothing and leaves handler
    // null.
    if (index < 0 || index >= static_cast<int>(c.tabs.size()) || index == c.currentTab) return false;
    c.currentTab = index;
    handler = c.on.tabChanged;
    return true;
  });
  // The handler was taken inside the lock and is passed on only after writeControl has released
  // the mutex and fired its notice.
  detail::runHandlerOnWindowThread(handler, ref_);
}

}  // namespace ui
