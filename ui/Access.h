#pragma once
// Locked access to one control for the toolkit's operations: a missing control is passed
// over (reads give the stated default), a control of the wrong kind is the internal error,
// raised after the mutex is released.

#include <cstdint>
#include <mutex>
#include <type_traits>

#include "ui/Store.h"

namespace ui::detail {

using KindMask = std::uint32_t;
constexpr KindMask bit(Kind k) { return 1u << static_cast<unsigned>(k); }
constexpr KindMask kAnyKind = ~bit(Kind::None);
constexpr KindMask kContainers = bit(Kind::Window) | bit(Kind::PictureBox) | bit(Kind::ShapeBox) | bit(Kind::TabControl);

const char* kindName(Kind kind);
[[noreturn]] void raiseWrongKind(const char* operation, Kind actual);

// f(ControlState&) may return bool: false means nothing changed (no change is signalled).
template <class F>
void writeControl(ControlRef ref, KindMask kinds, const char* operation, F&& f) {
  Store& s = store();
  Notice notice;
  Kind wrong = Kind::None;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    model::ControlState* c = find(s, ref);
    if (!c) return;
    if (!(kinds & bit(c->kind))) {
      wrong = c->kind;
    } else if constexpr (std::is_same_v<decltype(f(*c)), bool>) {
      if (f(*c)) touch(s, *c, notice);
    } else {
      f(*c);
      touch(s, *c, notice);
    }
  }
  if (wrong != Kind::None) raiseWrongKind(operation, wrong);
  notice.fire();
}

template <class R, class F>
R readControl(ControlRef ref, KindMask kinds, const char* operation, R missing, F&& f) {
  Store& s = store();
  Kind wrong = Kind::None;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    const model::ControlState* c = find(s, ref);
    if (!c) return missing;
    if (kinds & bit(c->kind)) return f(*c);
    wrong = c->kind;
  }
  raiseWrongKind(operation, wrong);
}

}  // namespace ui::detail
