#include "platform/Clock.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

class RealClock final : public Clock {
 public:
  std::int64_t nowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void sleepMs(std::int64_t ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

std::mutex installedMutex;
std::shared_ptr<Clock> installed;

std::shared_ptr<Clock> currentClock() {
  std::lock_guard<std::mutex> hold(installedMutex);
  return installed;
}

// Forwards to whichever clock is installed at the moment of each call, holding a share of
// it for the call's length: a thread asleep in a test clock keeps that clock alive even
// when the test installs another one meanwhile.
class ClockFacade final : public Clock {
 public:
  std::int64_t nowMs() override {
    const auto c = currentClock();
    return c ? c->nowMs() : real_.nowMs();
  }
  void sleepMs(std::int64_t ms) override {
    const auto c = currentClock();
    if (c) {
      c->sleepMs(ms);
    } else {
      real_.sleepMs(ms);
    }
  }

 private:
  RealClock real_;
};

}  // namespace

Clock& programClock() {
  static ClockFacade facade;
  return facade;
}

void setClock(std::shared_ptr<Clock> clock) {
  std::lock_guard<std::mutex> hold(installedMutex);
  installed = std::move(clock);
}
