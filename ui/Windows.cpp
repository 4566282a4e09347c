// Windows from layout tables, finding controls, and user actions.
#include <algorithm>
#include <map>

#include "ui/Access.h"
#include "ui/Dispatcher.h"
#include "ui/Ui.h"

namespace ui::detail {
void initGrid(model::GridState& g, int rows, int columns, const std::vector<int>& widths);
}

namespace ui {

using detail::find;
using detail::store;
using model::ControlState;

namespace {

// Copies one layout row into fresh state; parent and page are left for attach. A nonzero checked
// becomes 1, and a picture is shared only when it has bytes.
std::unique_ptr<ControlState> stateFromSpec(const ControlSpec& design, ControlRef ref, ControlRef window) {
  auto c = std::make_unique<ControlState>();
  c->ref = ref;
  c->kind = design.kind;
  c->window = window;
  c->name = design.name;
  c->left = design.left;
  c->top = design.top;
  c->width = design.width;
  c->height = design.height;
  c->visible = design.visible;
  c->enabled = design.enabled;
  c->tag = design.tag;
  c->checked = design.checked != 0 ? 1 : 0;
  c->fontName = design.fontName;
  c->fontHeight = design.fontHeight;
  c->bold = design.bold;
  c->textColor = design.textColor;
  c->backColor = design.backColor;
  c->alignment = design.alignment;
  if (!design.picture.empty()) c->picture = std::make_shared<const Bytes>(design.picture);
  if (!design.pressedPicture.empty()) c->pressedPicture = std::make_shared<const Bytes>(design.pressedPicture);
  c->multiLine = design.multiLine;
  c->readOnly = design.readOnly;
  c->inputFilter = design.inputFilter;
  c->on = design.on;
  switch (design.kind) {
    case Kind::EditBox:
    case Kind::RichEditBox:
      // For edit boxes the designed caption is the initial text, not a caption.
      c->text = design.caption;
      break;
    case Kind::ComboBox:
      c->items = design.items;
      // An out-of-range selection becomes -1: with 3 items, selectedIndex 3 gives -1. The shown
      // text follows a valid selection.
      c->selectedIndex = design.selectedIndex >= 0 && design.selectedIndex < static_cast<int>(design.items.size())
                             ? design.selectedIndex
                             : -1;
      if (c->selectedIndex >= 0) c->text = c->items[static_cast<std::size_t>(c->selectedIndex)];
      break;
    case Kind::TabControl:
      for (const Text& t : design.tabs) c->tabs.push_back(model::TabState{t, false});
      // The first tab is current whenever there is a tab.
      c->currentTab = c->tabs.empty() ? -1 : 0;
      break;
    case Kind::Grid:
      detail::initGrid(c->grid, design.rows, design.columns, design.columnWidths);
      c->grid.fixedRows = design.fixedRows;
      c->grid.fixedColumns = design.fixedColumns;
      c->grid.rowHeight = design.rowHeight;
      c->grid.cellBackColor = design.cellBackColor;
      c->grid.fixedBackColor = design.fixedBackColor;
      // The row's backColor only replaces the grid's outside colour when it is not the default.
      if (design.backColor != kDefaultColor) c->grid.gridBackColor = design.backColor;
      break;
    default:
      c->caption = design.caption;
      break;
  }
  return c;
}

// The open window with this title that is not closing; none when there is none.
ControlState* openWindowTitled(detail::Store& s, const Text& title) {
  // Looks in load order and returns the first match; a window whose closing has begun is passed
  // over, so loading that title again creates a new one.
  for (ControlRef w : s.windows) {
    ControlState* c = find(s, w);
    if (c && c->caption == title && !s.closingWindows.contains(w.id)) return c;
  }
  return nullptr;
}

// Every control of a window, depth first in z-order, the window excluded.
std::vector<const ControlState*> descendants(detail::Store& s, ControlRef window) {
  std::vector<const ControlState*> out;
  const ControlState* w = find(s, window);
  if (!w) return out;
  // Seeded in reverse and popped from the back, so a container comes before its contents and
  // siblings keep their order in children.
  std::vector<ControlRef> pending(w->children.rbegin(), w->children.rend());
  while (!pending.empty()) {
    const ControlState* c = find(s, pending.back());
    pending.pop_back();
    if (!c) continue;
    out.push_back(c);
    for (auto it = c->children.rbegin(); it != c->children.rend(); ++it) pending.push_back(*it);
  }
  return out;
}

}  // namespace

// The first locked pass looks for an open window with this title. If one exists, it is restored
// and activated and its created handler does not run again. Otherwise the second pass builds the
// window and all its controls.
Control loadWindow(const WindowLayout& layout) {
  detail::claimWindowThreadIfUnset();
  auto& s = store();
  detail::Notice notice;
  ControlRef window;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    if (ControlState* open = openWindowTitled(s, layout.title)) {
      // Position 2 (minimised) goes back to 0 (normal).
      if (open->position == 2) open->position = 0;
      ++open->activateSerial;
      detail::touch(s, *open, notice);
      window = open->ref;
    }
  }
  if (window.id != 0) {
    notice.fire();
    return Control(window);
  }
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    window = detail::newId(s);
    auto w = std::make_unique<ControlState>();
    w->ref = window;
    w->kind = Kind::Window;
    w->window = window;
    w->caption = layout.title;
    w->left = layout.left;
    w->top = layout.top;
    w->width = layout.width;
    w->height = layout.height;
    w->drawsOwnTitleBand = layout.drawsOwnTitleBand;
    w->backColor = layout.backColor;
    if (!layout.icon.empty()) w->picture = std::make_shared<const Bytes>(layout.icon);
    w->on = layout.on;
    ControlState& windowState = *w;
    // windowState stays valid after the move because the state lives on the heap owned by the
    // unique_ptr.
    s.controls.emplace(window.id, std::move(w));
    // Created first, attached second, so a parent may follow its children in the table.
    std::map<std::string, ControlState*> byName;
    std::vector<ControlState*> created;
    for (const ControlSpec& design : layout.controls) {
      auto c = stateFromSpec(design, detail::newId(s), window);
      created.push_back(c.get());
      // With duplicate names the later row wins here, so children naming that parent attach to the
      // last one.
      byName[design.name] = c.get();
      s.controls.emplace(c->ref.id, std::move(c));
    }
    for (std::size_t i = 0; i < created.size(); ++i) {
      const ControlSpec& design = layout.controls[i];
      auto parent = byName.find(design.parent);
      // An empty or unknown parent name falls back to the window itself.
      ControlState* container = design.parent.empty() || parent == byName.end() ? &windowState : parent->second;
      // Attached in table order, so each container's later rows end up on top of earlier ones.
      detail::attach(s, *created[i], *container, design.parentPage, notice);
    }
    // Listed as open only once every control is attached.
    s.windows.push_back(window);
    detail::touchWindowList(s, window, notice);
  }
  // Fired after the lock is released; the created handler then runs inline or queued on the window
  // thread.
  notice.fire();
  detail::runHandlerOnWindowThread(layout.on.created, window);
  return Control(window);
}

// The starting flag is cleared on both paths; an exception from loadWindow is rethrown after
// clearing it.
void loadStartupWindow(const WindowLayout& layout) {
  detail::becomeWindowThread();
  detail::setStarting(true);
  try {
    loadWindow(layout);
  } catch (...) {
    detail::setStarting(false);
    throw;
  }
  detail::setStarting(false);
}

Control findWindow(const Text& title) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  ControlState* w = openWindowTitled(s, title);
  return w ? Control(w->ref) : Control();
}

std::vector<Control> openWindows() {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  std::vector<Control> out;
  for (ControlRef w : s.windows) out.emplace_back(w);
  return out;
}

Control controlByName(const Control& window, std::string_view designedName, int copy) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  std::vector<ControlRef> matches;
  for (const ControlState* c : descendants(s, window.ref())) {
    if (c->name == designedName) matches.push_back(c->ref);
  }
  // Ids only grow, so sorting by id gives creation order: if template 7 is gone and copies 12 and
  // 15 live, copy 1 gives 12.
  std::sort(matches.begin(), matches.end(), [](ControlRef a, ControlRef b) { return a.id < b.id; });
  // A copy number below 1 or past the matches gives an empty Control.
  if (copy < 1 || copy > static_cast<int>(matches.size())) return Control();
  return Control(matches[static_cast<std::size_t>(copy - 1)]);
}

// Picks the lowest id among matches at any depth. With no match best stays 0, which is an empty
// Control.
Control findByTag(const Control& window, int tag) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  ControlRef best;
  for (const ControlState* c : descendants(s, window.ref())) {
    if (c->tag == tag && (best.id == 0 || c->ref.id < best.id)) best = c->ref;
  }
  return Control(best);
}

}  // namespace ui

namespace ui::model {

namespace {

// Works on bytes: the Integer filter keeps digits and '-', and Decimal also keeps '.'. For example
// "-1a2.5" gives "-125" or "-12.5"; other bytes are dropped.
Text filtered(const Text& text, InputFilter filter) {
  if (filter == InputFilter::Any) return text;
  std::string out;
  for (char ch : text.bytes()) {
    const bool digit = ch >= '0' && ch <= '9';
    if (digit || ch == '-' || (filter == InputFilter::Decimal && ch == '.')) out.push_back(ch);
  }
  return Text::fromBytes(std::move(out));
}

// Walks up to the root. Any hidden or disabled ancestor fails, as does sitting on a tab page other
// than the current one; page -1 passes.
bool shownAndEnabled(detail::Store& s, const ControlState& c) {
  for (const ControlState* up = &c; up; up = detail::find(s, up->parent)) {
    if (!up->visible || !up->enabled) return false;
    const ControlState* parent = detail::find(s, up->parent);
    if (parent && parent->kind == Kind::TabControl && up->page >= 0 && up->page != parent->currentTab) return false;
  }
  return true;
}

struct Place {
  int left = 0, top = 0;
};
// Sums offsets up to but excluding the window: a button at 10,5 inside a panel at 100,50 is at
// 110,55.
Place placeInWindow(detail::Store& s, const ControlState& c) {
  Place p;
  for (const ControlState* up = &c; up && up->kind != Kind::Window; up = detail::find(s, up->parent)) {
    p.left += up->left;
    p.top += up->top;
  }
  return p;
}

// A shown transparent label above the control's centre takes the click instead.
const ControlState* coverOver(detail::Store& s, const ControlState& target) {
  const Place at = placeInWindow(s, target);
  const int x = at.left + target.width / 2;
  const int y = at.top + target.height / 2;
  for (const ControlState* level = &target;;) {
    const ControlState* parent = detail::find(s, level->parent);
    if (!parent) break;
    const auto& siblings = parent->children;
    // Stops at the level itself, so only siblings drawn above it are checked.
    for (auto it = siblings.rbegin(); it != siblings.rend() && *it != level->ref; ++it) {
      const ControlState* above = detail::find(s, *it);
      if (!above || above->kind != Kind::TransparentLabel || !shownAndEnabled(s, *above)) continue;
      const Place p = placeInWindow(s, *above);
      if (x >= p.left && x < p.left + above->width && y >= p.top && y < p.top + above->height) return above;
    }
    level = parent;
  }
  return nullptr;
}

}  // namespace

// Applies a simulated user action. It returns false when the target is gone, the window/non-window
// kind does not fit, the control is not shown and enabled, or a kind check fails. The state
// changes under the lock, and the handler or close is posted afterwards.
bool post(const Action& action) {
  auto& s = store();
  detail::Notice notice;
  Handler handler = nullptr;
  ControlRef source = action.target;
  bool closeWindow = false;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    ControlState* c = detail::find(s, action.target);
    if (!c) return false;
    const bool isWindowAction = action.type == ActionType::CloseWindow || action.type == ActionType::MoveWindow ||
                                action.type == ActionType::MinimiseWindow || action.type == ActionType::RestoreWindow;
    // Window actions need a window target and every other action a non-window one.
    if (isWindowAction != (c->kind == Kind::Window)) return false;
    if (!isWindowAction && !shownAndEnabled(s, *c)) return false;
    if (action.type == ActionType::Click || action.type == ActionType::Press || action.type == ActionType::Tick) {
      if (const ControlState* cover = coverOver(s, *c)) {
        source = cover->ref;
        handler = action.type == ActionType::Press ? cover->on.pressed : cover->on.clicked;
        // Redirected to the cover: the target keeps its state, so a covered check box is not
        // ticked, and nothing is touched.
        c = nullptr;
      }
    }
    if (c) {
      model::GridState& g = c->grid;
      // Bounds are checked against the actual row list, so cell() is only called when this is
      // true.
      const bool inGrid = c->kind == Kind::Grid && action.row >= 0 && action.column >= 0 &&
                          action.row < static_cast<int>(g.rows.size()) && action.column < g.columns;
      auto cell = [&]() -> const Cell& {
        return (*g.rows[static_cast<std::size_t>(action.row)])[static_cast<std::size_t>(action.column)];
      };
      switch (action.type) {
        case ActionType::Click:
          handler = c->on.clicked;
          break;
        case ActionType::Press:
          handler = c->on.pressed;
          break;
        case ActionType::Tick:
          if (c->kind != Kind::CheckBox) return false;
          c->checked = c->checked ? 0 : 1;
          handler = c->on.clicked;
          break;
        case ActionType::SelectItem:
          if (c->kind != Kind::ComboBox || action.index < 0 || action.index >= static_cast<int>(c->items.size())) {
            return false;
          }
          c->selectedIndex = action.index;
          c->text = c->items[static_cast<std::size_t>(action.index)];
          handler = c->on.itemSelected;
          break;
        case ActionType::TypeText:
          if ((c->kind != Kind::EditBox && c->kind != Kind::RichEditBox) || c->readOnly) return false;
          c->text = filtered(action.text, c->inputFilter);
          handler = c->on.textChanged;
          break;
        case ActionType::DoubleClick:
          handler = c->on.doubleClicked;
          break;
        case ActionType::ClickCell:
        case ActionType::DoubleClickCell:
          if (!inGrid) return false;
          g.currentRow = action.row;
          g.currentColumn = action.column;
          // Check cells toggle only below the fixed rows and when not read-only.
          if (action.type == ActionType::ClickCell && g.checkColumns[static_cast<std::size_t>(action.column)] &&
              action.row >= g.fixedRows && !cell().style.readOnly) {
            auto& row = g.rows[static_cast<std::size_t>(action.row)];
            // The row is replaced rather than edited, so any other holder of the old Row pointer
            // keeps seeing the old contents.
            auto copy = std::make_shared<Row>(*row);
            Cell& target = (*copy)[static_cast<std::size_t>(action.column)];
            target.checked = target.checked ? 0 : 1;
            row = std::move(copy);
          }
          handler = action.type == ActionType::ClickCell ? c->on.clicked : c->on.doubleClicked;
          break;
        // An edited cell changes text and raises no handler.
        case ActionType::EditCell: {
          if (!inGrid || cell().style.readOnly || action.row < g.fixedRows) return false;
          auto& row = g.rows[static_cast<std::size_t>(action.row)];
          auto copy = std::make_shared<Row>(*row);
          (*copy)[static_cast<std::size_t>(action.column)].text = action.text;
          row = std::move(copy);
          break;
        }
        case ActionType::SelectTab:
          if (c->kind != Kind::TabControl || action.index < 0 || action.index >= static_cast<int>(c->tabs.size()) ||
              c->tabs[static_cast<std::size_t>(action.index)].hidden) {
            return false;
          }
          // Picking the current tab succeeds without touching anything or raising tabChanged.
          if (action.index == c->currentTab) return true;
          c->currentTab = action.index;
          handler = c->on.tabChanged;
          break;
        case ActionType::CloseWindow:
          closeWindow = true;
          break;
        case ActionType::MoveWindow:
          c->left = action.left;
          c->top = action.top;
          break;
        case ActionType::MinimiseWindow:
          c->position = 2;
          break;
        case ActionType::RestoreWindow:
          c->position = 0;
          break;
      }
      // Touched even for a plain click, so every accepted action counts as a change of its window.
      detail::touch(s, *c, notice);
    }
  }
  notice.fire();
  if (closeWindow) {
    const ControlRef window = action.target;
    // Closing runs later as a task instead of in this call.
    detail::postTask([window] { detail::closeWindowNow(window); });
  } else if (handler) {
    // The control may be gone by the time its turn comes: then nothing runs.
    detail::postTask([handler, source] {
      // Checked when the task runs, so the handler is skipped if the control was destroyed in
      // between.
      if (Control(source).exists()) detail::invokeHandler(handler, source);
    });
  }
  return true;
}

}  // namespace ui::model
