#include "FuzzProgram.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "draw/DataServerClient.h"
#include "draw/DrawPollWorker.h"
#include "draw/DrawUpdateHooks.h"
#include "platform/Clock.h"
#include "platform/InternalError.h"
#include "ui/Headless.h"

namespace {

// The window thread's pauses pass at once; any other thread sleeps until the program ends.
class FuzzClock final : public Clock {
 public:
  explicit FuzzClock(std::thread::id windowThread) : windowThread_(windowThread) {}
  std::int64_t nowMs() override { return 0; }
  void sleepMs(std::int64_t) override {
    if (std::this_thread::get_id() == windowThread_) return;
    std::unique_lock<std::mutex> hold(mutex_);
    woken_.wait(hold, [&] { return released_; });
  }
  void release() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      released_ = true;
    }
    woken_.notify_all();
  }

 private:
  std::thread::id windowThread_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool released_ = false;
};

std::shared_ptr<FuzzClock> fuzzClock;

// The worker thread is made once and sleeps from one input to the next: a thread per input
// would cost more than the input. At the end it wakes to program data on which its ticks
// find nothing to do, and is stopped.
void stopWorkerAtExit() {
  allocateGlobals();
  globals().uiLock = std::make_unique<Lock>();
  fuzzClock->release();
  stopDrawPollWorker();
  releaseGlobals();
}

void installClockOnce() {
  if (fuzzClock) return;
  fuzzClock = std::make_shared<FuzzClock>(std::this_thread::get_id());
  setClock(fuzzClock);
  // Exit handlers run in reverse: the clock the worker sleeps in must outlast the one that stops it.
  programClock();
  std::atexit(stopWorkerAtExit);
}

}  // namespace

void fuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

std::vector<Bytes> splitFuzzInput(const std::uint8_t* data, std::size_t size, std::size_t parts) {
  static constexpr std::string_view kMarker = "\n--8<--\n";
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<Bytes> out;
  std::size_t from = 0;
  while (out.size() + 1 < parts) {
    const std::size_t at = all.find(kMarker, from);
    if (at == std::string_view::npos) break;
    out.emplace_back(all.substr(from, at - from));
    from = at + kMarker.size();
  }
  out.emplace_back(all.substr(std::min(from, all.size())));
  out.resize(parts);
  return out;
}

FuzzProgram::FuzzProgram(std::map<std::string, Bytes> files) : files_(std::move(files)) {
  ui::headless::reset();
  // An internal error raised by an input is a finding: abort so that the fuzzer keeps the input.
  setInternalErrorHandler([](int code, const std::string& message) {
    std::fprintf(stderr, "internal error %d: %s\n", code, message.c_str());
    std::abort();
  });
  installClockOnce();
  setFetcher([this](const Text& url) -> Bytes {
    auto found = files_.find(url.str());
    return found == files_.end() ? Bytes() : found->second;
  });
  ProgramSettings settings;
  settings.dataServerBase = kFuzzServer;
  setProgramSettings(settings);
  drawUpdateHooks() = programDrawUpdates();
  allocateGlobals();
  globals().dataServerBase = Text::fromBytes(std::string_view(kFuzzServer));
}

FuzzProgram::~FuzzProgram() {
  ui::headless::reset();
  releaseGlobals();
  setFetcher(nullptr);
  setInternalErrorHandler(nullptr);
}

ui::Control FuzzProgram::start() {
  ui::loadWindow(splashWindowLayout());
  ui::headless::pump();
  return mainWindow();
}

ui::Control FuzzProgram::control(std::string_view name) const { return ui::controlByName(mainWindow(), name); }

void FuzzProgram::switchTo(int index) {
  ui::headless::selectItem(control("组合框3"), index);
  ui::headless::click(control("超级按钮44"));
}
