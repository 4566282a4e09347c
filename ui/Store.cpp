/*
 * Keeps the single process-wide control store, the helpers that change it under its mutex, and the
 * model's read side. Each mutating helper bumps a control's version and counts a change against
 * its window. It queues that window once as dirty and hands the listener to the caller's Notice,
 * so the caller can fire it after releasing the mutex. The listener goes out at most once until
 * takeChanges or setChangeListener re-arms it. Readers copy state out under the lock, and
 * takeChanges drains the dirty list.
 */
#include "ui/Store.h"

#include <algorithm>

#include "platform/InternalError.h"
#include "ui/Access.h"

namespace ui::detail {

// A function-local static, built on first call; every caller shares this one instance and its
// mutex.
Store& store() {
  static Store instance;
  return instance;
}

// Id 0 never reaches the map. The pointer stays owned by the map and is valid only until that
// entry is erased.
model::ControlState* find(Store& s, ControlRef ref) {
  if (ref.id == 0) return nullptr;
  auto it = s.controls.find(ref.id);
  return it == s.controls.end() ? nullptr : it->second.get();
}

namespace {
// Passes the listener out once and disarms, so a burst of changes before the next takeChanges
// signals only once; with no listener set it stays armed.
void arm(Store& s, Notice& notice) {
  if (s.listenerArmed && s.listener) {
    s.listenerArmed = false;
    notice.listener = s.listener;
  }
}

// The count grows on every change, while the dirty flag keeps dirtyWindows free of duplicates:
// three touches on window 5 add 3 to its count but queue 5 once.
void markWindow(Store& s, ControlRef window) {
  WindowChanges& changes = s.windowChanges[window.id];
  ++changes.count;
  if (!changes.dirty) {
    changes.dirty = true;
    s.dirtyWindows.push_back(window);
  }
}
}  // namespace

void touch(Store& s, model::ControlState& c, Notice& notice) {
  ++c.version;
  markWindow(s, c.window);
  arm(s, notice);
}

void touchWindowList(Store& s, ControlRef window, Notice& notice) {
  s.windowListChanged = true;
  markWindow(s, window);
  arm(s, notice);
}

ControlRef newId(Store& s) { return ControlRef{s.nextId++}; }

// Unlinks the control from its parent first, touching the parent, then erases the control and its
// descendants with an explicit stack instead of recursion.
void removeSubtree(Store& s, ControlRef ref, Notice& notice) {
  model::ControlState* c = find(s, ref);
  if (!c) return;
  if (model::ControlState* parent = find(s, c->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), ref), siblings.end());
    touch(s, *parent, notice);
  }
  std::vector<ControlRef> pending{ref};
  // Copied before the loop because the erase below frees the state that c points to.
  const ControlRef window = c->window;
  while (!pending.empty()) {
    ControlRef next = pending.back();
    pending.pop_back();
    auto it = s.controls.find(next.id);
    if (it == s.controls.end()) continue;
    for (ControlRef child : it->second->children) pending.push_back(child);
    s.controls.erase(it);
  }
  // Removing a window also drops it from the open list and flags the list change; its
  // windowChanges entry stays so takeChanges can still report it.
  if (window == ref) {
    s.windows.erase(std::remove(s.windows.begin(), s.windows.end(), ref), s.windows.end());
    touchWindowList(s, window, notice);
  } else {
    markWindow(s, window);
    arm(s, notice);
  }
}

// Moves child under parent: unlinks it from any old parent, appends it on top of the new parent's
// children, and keeps page only when the parent is a TabControl.
void attach(Store& s, model::ControlState& child, model::ControlState& parent, int page, Notice& notice) {
  if (model::ControlState* old = find(s, child.parent)) {
    auto& siblings = old->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), child.ref), siblings.end());
    touch(s, *old, notice);
  }
  child.parent = parent.ref;
  child.page = parent.kind == Kind::TabControl ? page : -1;
  parent.children.push_back(child.ref);
  touch(s, parent, notice);
  // A child entering another window drags its whole subtree along, so every window field below it
  // is rewritten.
  if (child.window != parent.window) {
    // Moving into another window takes the whole subtree along.
    std::vector<ControlRef> pending{child.ref};
    while (!pending.empty()) {
      model::ControlState* c = find(s, pending.back());
      pending.pop_back();
      if (!c) continue;
      c->window = parent.window;
      for (ControlRef grandchild : c->children) pending.push_back(grandchild);
    }
  }
  // Touched last, so the child's change is counted against its new window.
  touch(s, child, notice);
}

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::None: return "None";
    case Kind::Window: return "Window";
    case Kind::Label: return "Label";
    case Kind::Button: return "Button";
    case Kind::ImageButton: return "ImageButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::EditBox: return "EditBox";
    case Kind::RichEditBox: return "RichEditBox";
    case Kind::ComboBox: return "ComboBox";
    case Kind::PictureBox: return "PictureBox";
    case Kind::ShapeBox: return "ShapeBox";
    case Kind::TransparentLabel: return "TransparentLabel";
    case Kind::BalloonTip: return "BalloonTip";
    case Kind::Grid: return "Grid";
    case Kind::TabControl: return "TabControl";
  }
  return "?";
}

// Builds a message such as the operation's name followed by "on a control of kind Grid".
void raiseWrongKind(const char* operation, Kind actual) {
  raiseInternalError(internal_error_codes::kWrongControlKind,
                     std::string(operation) + " on a control of kind " + kindName(actual));
}

}  // namespace ui::detail

namespace ui::model {

using detail::store;

std::vector<ControlRef> windows() {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  return s.windows;
}

// Only a window reference gives a snapshot. Children are pushed in reverse, so the first child is
// popped first and containers precede their contents.
std::optional<WindowSnapshot> snapshot(ControlRef window) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  const ControlState* w = detail::find(s, window);
  if (!w || w->kind != Kind::Window) return std::nullopt;
  WindowSnapshot shot;
  // operator[] creates a zero entry when the window has none yet.
  shot.changeCount = s.windowChanges[window.id].count;
  // Depth first, each container before its children, children bottom to top.
  std::vector<ControlRef> pending{window};
  while (!pending.empty()) {
    const ControlState* c = detail::find(s, pending.back());
    pending.pop_back();
    if (!c) continue;
    shot.controls.push_back(*c);
    for (auto it = c->children.rbegin(); it != c->children.rend(); ++it) pending.push_back(*it);
  }
  return shot;
}

std::optional<ControlState> snapshotControl(ControlRef control) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  const ControlState* c = detail::find(s, control);
  if (!c) return std::nullopt;
  return *c;
}

// A missing or removed window gives 0.
std::uint64_t changeCount(ControlRef window) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  if (!detail::find(s, window)) return 0;
  return s.windowChanges[window.id].count;
}

void setChangeListener(ChangeListener listener) {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  // An empty function is stored as no listener; re-arming lets the next change signal the new one.
  s.listener = listener ? std::make_shared<const ChangeListener>(std::move(listener)) : nullptr;
  s.listenerArmed = true;
}

// The swap leaves dirtyWindows empty. Live windows get their dirty flag cleared so their next
// change queues them again; counts are not reset, so callers compare them with earlier values.
Changes takeChanges() {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  Changes changes;
  changes.changedWindows.swap(s.dirtyWindows);
  for (ControlRef w : changes.changedWindows) {
    auto it = s.windowChanges.find(w.id);
    if (it == s.windowChanges.end()) continue;
    if (detail::find(s, w)) {
      it->second.dirty = false;
    } else {
      s.windowChanges.erase(it);  // closed: nobody asks for it again
    }
  }
  changes.windowListChanged = s.windowListChanged;
  s.windowListChanged = false;
  // Re-arms so the next change after this drain notifies again.
  s.listenerArmed = true;
  return changes;
}

}  // namespace ui::model
