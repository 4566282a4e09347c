/*
 * Runs the program headless for draw tests, with time and data under the test's control. The
 * constructor binds a TestClock to the constructing thread and points the program settings and
 * globals at the FileServer. The destructor releases the server, shuts the stepped clock down and
 * stops the program threads, then undoes the rest. Window-thread sleeps are recorded and return at
 * once; other threads sleep in the stepped clock that ticks() advances. MessageLockWatch replaces
 * the message-box service and records, for each box, whether another thread could take uiLock
 * while it showed.
 */
#include "ProgramHarness.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ProgramThreads.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "draw/DrawPollWorker.h"
#include "draw/DrawUpdateHooks.h"
#include "ui/Headless.h"
#include "ui/Model.h"

// Only the window thread is kept from waiting: its pause is logged and the hook runs. Any other
// thread blocks in the stepped clock until the test advances it.
void TestClock::sleepMs(std::int64_t ms) {
  if (std::this_thread::get_id() == windowThread_) {
    windowSleeps.push_back(ms);
    if (onWindowSleep) onWindowSleep();
    return;
  }
  stepped.sleepMs(ms);
}

ProgramHarness::ProgramHarness() : clock_(std::make_shared<TestClock>(std::this_thread::get_id())) {
  ui::headless::reset();
  setClock(clock_);
  ProgramSettings settings;
  settings.dataServerBase = server_.base();
  settings.workerTickMs = kTickMs;
  setProgramSettings(settings);
  drawUpdateHooks() = programDrawUpdates();
  allocateGlobals();
  globals().dataServerBase = Text::fromBytes(server_.base());
}

ProgramHarness::~ProgramHarness() {
  server_.release();
  clock_->stepped.shutdown();
  stopProgramThreads();
  ui::headless::reset();
  releaseGlobals();
  setClock(nullptr);
  drawUpdateHooks() = programDrawUpdates();
}

// Line i reads the period, the separator, then (i·12347) mod 100000 in five digits. With
// firstPeriod 1, i = 1 gives P0002, the separator and 12347.
Text historyText(int count, const Text& separator, int firstPeriod) {
  TextBuilder out;
  for (int i = 0; i < count; ++i) {
    char period[16];
    std::snprintf(period, sizeof period, "P%04d", firstPeriod + i);
    char numbers[8];
    std::snprintf(numbers, sizeof numbers, "%05d", (i * 12347) % 100000);
    out.append(std::string_view(period)).append(separator).append(std::string_view(numbers)).append("\r\n");
  }
  return out.take();
}

void ProgramHarness::serveDefaultStartupFiles() {
  server_.put("/hftpdz.txt", Text());
  server_.put("/qvxmc3.txt", "一号彩,二号彩,三号彩"_gbk);
  Text history, latest;
  for (int k = 1; k <= 3; ++k) {
    // Each index line holds the full server URL of lottery k's file, so the program fetches the
    // files from this server.
    history += Text::fromBytes(server_.url(historyPath(k))) + "\r\n";
    latest += Text::fromBytes(server_.url(latestPath(k))) + "\r\n";
  }
  server_.put("/qvxlssj3.txt", history);
  server_.put("/qvxzxsj3.txt", latest);
  server_.put("/ggxx.txt", "欢迎使用"_gbk);
}

ui::Control ProgramHarness::start() {
  ui::loadWindow(splashWindowLayout());
  ui::headless::pump();
  return window();
}

ui::Control ProgramHarness::window() const { return mainWindow(); }

ui::Control ProgramHarness::control(std::string_view name) const { return ui::controlByName(window(), name); }

// Each advance waits until a thread is asleep, so a sleeper sees the time move. The final wait
// returns only once one sleeps again: ticks(2) runs wait, +200, wait, +200, wait.
void ProgramHarness::ticks(int n) {
  for (int i = 0; i < n; ++i) {
    clock_->stepped.waitForSleepers(1);
    clock_->stepped.advance(kTickMs);
  }
  clock_->stepped.waitForSleepers(1);
}

void ProgramHarness::switchTo(int index) {
  ui::headless::selectItem(control("组合框3"), index);
  ui::headless::click(control("超级按钮44"));
}

void ProgramHarness::nextPoll(int lottery) {
  // Ticks until the request count for the lottery's latest-draw file changes. If the worker never
  // polls that file, this loop never ends.
  const int polls = server_.requests(latestPath(lottery));
  while (server_.requests(latestPath(lottery)) == polls) ticks(1);
}

void MessageLockWatch::install() {
  ui::model::Services services;
  services.messageBox = [this](const Text&, const Text&) {
    auto taken = std::make_shared<std::promise<void>>();
    std::future<void> done = taken->get_future();
    // Each box starts a thread that takes uiLock for a moment, then waits up to 20 s for that
    // thread. A box shown while uiLock is held times out, and false is recorded for it.
    Lock* lock = globals().uiLock.get();
    takers_.emplace_back([lock, taken] {
      { LockHold hold(*lock); }
      taken->set_value();
    });
    lockFree.push_back(done.wait_for(std::chrono::seconds(20)) == std::future_status::ready);
  };
  ui::model::setServices(services);
}

MessageLockWatch::~MessageLockWatch() {
  // Blocks until every taker has got the lock once, so it can wait as long as some thread keeps
  // uiLock.
  for (std::thread& t : takers_) t.join();
}
