/*
 * Simulated time held under one mutex and condition variable: sleepMs records its wake time and
 * blocks until advance reaches it or shutdown runs, while waitForSleepers and sleeperCount count
 * only recorded times still ahead of now.
 */
#include "platform/SteppedClock.h"

#include <iterator>

std::int64_t SteppedClock::nowMs() {
  std::lock_guard<std::mutex> hold(mutex_);
  return now_;
}

void SteppedClock::sleepMs(std::int64_t ms) {
  std::unique_lock<std::mutex> hold(mutex_);
  const std::int64_t wakeAt = now_ + (ms > 0 ? ms : 0);
  if (shutDown_ || now_ >= wakeAt) return;
  const auto entry = wakeTimes_.insert(wakeAt);
  // Wakes any thread in waitForSleepers so it recounts the sleepers.
  changed_.notify_all();  // for waitForSleepers
  changed_.wait(hold, [&] { return shutDown_ || now_ >= wakeAt; });
  wakeTimes_.erase(entry);
}

void SteppedClock::advance(std::int64_t ms) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (ms > 0) now_ += ms;
  changed_.notify_all();
}

int SteppedClock::sleepersLocked() const {
  if (shutDown_) return 0;
  // upper_bound skips sleepers that are already due: with now 10 and wake times {10, 15}, only one
  // counts.
  return static_cast<int>(std::distance(wakeTimes_.upper_bound(now_), wakeTimes_.end()));
}

void SteppedClock::waitForSleepers(int count) {
  std::unique_lock<std::mutex> hold(mutex_);
  changed_.wait(hold, [&] { return shutDown_ || sleepersLocked() >= count; });
}

int SteppedClock::sleeperCount() {
  std::lock_guard<std::mutex> hold(mutex_);
  return sleepersLocked();
}

void SteppedClock::shutdown() {
  std::lock_guard<std::mutex> hold(mutex_);
  shutDown_ = true;
  changed_.notify_all();
}
