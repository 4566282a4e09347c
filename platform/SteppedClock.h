#pragma once
// A clock for tests: time stands still until the test advances it, so a worker that
// sleeps through the clock can be stepped one tick at a time.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

#include "platform/Clock.h"

class SteppedClock final : public Clock {
 public:
  std::int64_t nowMs() override;
  // Blocks until the time reaches now + ms, or until shutdown().
  void sleepMs(std::int64_t ms) override;

  // Moves time forward and wakes every sleeper whose time has come.
  void advance(std::int64_t ms);
  // Waits until at least `count` threads are asleep in this clock (and not yet due).
  void waitForSleepers(int count);
  int sleeperCount();
  // Releases every sleeper; every later sleep returns at once. Lets worker threads stop.
  void shutdown();

 private:
  int sleepersLocked() const;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t now_ = 0;
  // Wake-up times of the threads inside sleepMs. A sleeper whose time has come may not have
  // left yet; it no longer counts as asleep, so a test never mistakes it for the next sleep.
  std::multiset<std::int64_t> wakeTimes_;
  bool shutDown_ = false;
};
