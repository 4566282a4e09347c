#pragma once
// Runs the program headless against a FileServer: the test thread is the window thread,
// its one-second start-up pauses are recorded and pass at once, and the draw-poll worker
// sleeps in a stepped clock that the test advances tick by tick.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FileServer.h"
#include "platform/Clock.h"
#include "platform/SteppedClock.h"
#include "ui/Ui.h"

class TestClock final : public Clock {
 public:
  explicit TestClock(std::thread::id windowThread) : windowThread_(windowThread) {}
  std::int64_t nowMs() override { return stepped.nowMs(); }
  void sleepMs(std::int64_t ms) override;

  SteppedClock stepped;
  // Every sleep of the window thread, with what onWindowSleep said at that moment.
  std::vector<std::int64_t> windowSleeps;
  std::function<void()> onWindowSleep;

 private:
  std::thread::id windowThread_;
};

class ProgramHarness {
 public:
  static constexpr int kTickMs = 200;

  ProgramHarness();
  ~ProgramHarness();

  FileServer& server() { return server_; }
  TestClock& clock() { return *clock_; }

  // Three lotteries, each with a history and a latest-draw file on the server, an empty
  // banner list and a short announcement.
  void serveDefaultStartupFiles();
  // Loads SplashWindow, which loads MainWindow; returns MainWindow.
  ui::Control start();
  ui::Control window() const;
  ui::Control control(std::string_view name) const;

  // n full worker ticks: each returns once the worker sleeps again.
  void ticks(int n);
  // Selects lottery item index (from 0) and presses "彩种切换".
  void switchTo(int index);
  // Runs the worker up to and including its next poll of the lottery's latest-draw file.
  void nextPoll(int lottery = 1);

  // "/h1.txt", "/l1.txt" … for lottery 1 ….
  static std::string historyPath(int lottery) { return "/h" + std::to_string(lottery) + ".txt"; }
  static std::string latestPath(int lottery) { return "/l" + std::to_string(lottery) + ".txt"; }

 private:
  FileServer server_;
  std::shared_ptr<TestClock> clock_;
};

// History text of `count` draws "P0001Tavrino01234" …, oldest first, CR LF after each.
Text historyText(int count, const Text& separator = "Tavrino", int firstPeriod = 1);

// Message boxes that note whether another thread could take uiLock while each was shown: a
// box shown under the lock would hold up every new draw until the user answered it.
class MessageLockWatch {
 public:
  // Takes over the message-box service; call it once the program has started.
  void install();
  ~MessageLockWatch();  // once each lock taker has had its turn

  std::vector<bool> lockFree;  // one per box, in order

 private:
  std::vector<std::thread> takers_;
};
