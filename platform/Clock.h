#pragma once
// Time as the program sees it. The real clock sleeps; a test installs a stepped clock
// so that a worker's ticks advance only when the test says so.

#include <cstdint>
#include <memory>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() = 0;
  virtual void sleepMs(std::int64_t ms) = 0;
};

// Not named clock(): that would collide with the C library's clock() from <ctime>.
Clock& programClock();
// Installs a clock for the whole process (tests); nullptr restores the real one.
void setClock(std::shared_ptr<Clock> clock);

inline void sleepMs(std::int64_t ms) { programClock().sleepMs(ms); }
