#pragma once
// The model's storage, shared by the toolkit's own source files only.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/Model.h"

namespace ui::detail {

struct WindowChanges {
  std::uint64_t count = 0;
  bool dirty = false;
};

struct Store {
  std::mutex mutex;  // the leaf: held for one operation, never while calling out
  std::unordered_map<std::uint64_t, std::unique_ptr<model::ControlState>> controls;
  std::vector<ControlRef> windows;  // open, in load order
  std::unordered_set<std::uint64_t> closingWindows;  // closing handler running or done
  std::uint64_t nextId = 1;
  std::unordered_map<std::uint64_t, WindowChanges> windowChanges;
  std::vector<ControlRef> dirtyWindows;
  bool windowListChanged = false;
  bool listenerArmed = true;
  std::shared_ptr<const model::ChangeListener> listener;
};

Store& store();

// Set under the mutex when a change must be signalled; fire() after the mutex is released.
struct Notice {
  std::shared_ptr<const model::ChangeListener> listener;
  void fire() const {
    if (listener && *listener) (*listener)();
  }
};

// Under the mutex.
model::ControlState* find(Store& s, ControlRef ref);
void touch(Store& s, model::ControlState& c, Notice& notice);
void touchWindowList(Store& s, ControlRef window, Notice& notice);
ControlRef newId(Store& s);
// Removes a control and everything in it from the store and from its parent.
void removeSubtree(Store& s, ControlRef ref, Notice& notice);
void attach(Store& s, model::ControlState& child, model::ControlState& parent, int page, Notice& notice);

// The dispatcher side, for the model's operations.
bool onWindowThread();
void runHandlerOnWindowThread(Handler handler, ControlRef source);  // inline or queued
void requestWindowClose(ControlRef window);

}  // namespace ui::detail
