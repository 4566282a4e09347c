// The window thread: its queue, handler invocation, deferred window closing, the message
// loop and the end of the program.
#include "ui/Dispatcher.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/Store.h"

namespace ui::detail {

namespace {

// Queue state shared by posting threads and the window thread; every field but windowThread is
// used under mutex. busy marks a running task or the start load, so an empty queue counts as idle
// only while busy is false.
struct Dispatcher {
  std::mutex mutex;  // a leaf like the model's; never held while a task runs
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> tasks;
  bool busy = false;
  // Atomic so onWindowThread can read it without the mutex. The default id names no thread, so
  // until one is claimed no caller counts as the window thread.
  std::atomic<std::thread::id> windowThread{};
  // When true, endProgram throws ProgramEnd for runTask to catch; when false, it exits the
  // process.
  bool observableEnd = false;
  std::optional<int> exitCode;
  std::vector<void (*)()> endRoutines;
  bool endRoutinesRan = false;
};

// Never destroyed: the process may exit while the window thread still waits on it.
Dispatcher& dispatcher() {
  static Dispatcher& instance = *new Dispatcher;
  return instance;
}

// Window-thread state.
thread_local std::vector<ControlRef> sources;
std::vector<ControlRef> pendingCloses;

// The copied list runs with the lock released so a routine may call back into the dispatcher. The
// flag is set first, so a second call, such as runMessageLoop's after endProgram, returns at once.
void runEndRoutinesOnce() {
  auto& d = dispatcher();
  std::vector<void (*)()> routines;
  {
    std::lock_guard<std::mutex> hold(d.mutex);
    if (d.endRoutinesRan) return;
    d.endRoutinesRan = true;
    routines = d.endRoutines;
  }
  for (auto routine : routines) routine();
}

// Does nothing while any handler is on the stack. Each window leaves the queue before it closes,
// because its closing handler drains the queue again through invokeHandler.
void closePendingWindows() {
  while (!pendingCloses.empty() && sources.empty()) {
    ControlRef w = pendingCloses.front();
    pendingCloses.erase(pendingCloses.begin());
    closeWindowNow(w);
  }
}

// Runs one task; false when the program ended.
bool runTask(std::function<void()>& task) {
  auto& d = dispatcher();
  try {
    task();
    closePendingWindows();
  } catch (const ProgramEnd& end) {
    // The end unwound every running handler, so their sources and deferred closes are dropped.
    sources.clear();
    pendingCloses.clear();
    std::lock_guard<std::mutex> hold(d.mutex);
    d.exitCode = end.code;
    d.busy = false;
    d.idle.notify_all();
    return false;
  } catch (...) {
    // busy is still cleared before rethrowing, so waitUntilIdle is not left waiting on this task.
    sources.clear();
    std::lock_guard<std::mutex> hold(d.mutex);
    d.busy = false;
    d.idle.notify_all();
    throw;
  }
  return true;
}

// runMessageLoop calls this with the dispatcher's mutex released, so that lock and the store's are
// never held together.
bool noWindowLeft() {
  auto& s = store();
  std::lock_guard<std::mutex> hold(s.mutex);
  return s.windows.empty();
}

}  // namespace

bool onWindowThread() { return dispatcher().windowThread.load() == std::this_thread::get_id(); }

void becomeWindowThread() { dispatcher().windowThread.store(std::this_thread::get_id()); }

// Replaces only the default id, so the first caller wins and later calls change nothing.
void claimWindowThreadIfUnset() {
  std::thread::id none{};
  dispatcher().windowThread.compare_exchange_strong(none, std::this_thread::get_id());
}

void postTask(std::function<void()> task) {
  auto& d = dispatcher();
  {
    std::lock_guard<std::mutex> hold(d.mutex);
    d.tasks.push_back(std::move(task));
  }
  d.wake.notify_all();
}

// If the handler throws, its source is popped but deferred closes stay queued for a later drain.
void invokeHandler(Handler handler, ControlRef source) {
  if (!handler) return;
  sources.push_back(source);
  try {
    handler();
  } catch (...) {
    sources.pop_back();
    throw;
  }
  sources.pop_back();
  closePendingWindows();
}

void setStarting(bool starting) {
  auto& d = dispatcher();
  std::lock_guard<std::mutex> hold(d.mutex);
  d.busy = starting;
  if (!starting) d.idle.notify_all();
}

// Off the window thread this returns before the handler runs; the task holds its own copies of
// handler and source.
void runHandlerOnWindowThread(Handler handler, ControlRef source) {
  if (!handler) return;
  if (onWindowThread()) {
    invokeHandler(handler, source);
  } else {
    postTask([handler, source] { invokeHandler(handler, source); });
  }
}

// closingWindows stops a repeat request, such as one from the window's own closing handler, from
// closing it twice. The handler runs unlocked and cannot keep the window, which is removed
// afterwards; the notice fires after the lock is released.
void closeWindowNow(ControlRef window) {
  auto& s = store();
  Handler closing = nullptr;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    model::ControlState* w = find(s, window);
    if (!w || w->kind != Kind::Window || s.closingWindows.contains(window.id)) return;
    s.closingWindows.insert(window.id);
    closing = w->on.closing;
  }
  invokeHandler(closing, window);
  Notice notice;
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    removeSubtree(s, window, notice);
    s.closingWindows.erase(window.id);
  }
  notice.fire();
}

// From another thread the close is posted. Inside a handler it waits for the outermost handler to
// return. Otherwise it happens now, followed by any closes queued meanwhile.
void requestWindowClose(ControlRef window) {
  if (!onWindowThread()) {
    postTask([window] { closeWindowNow(window); });
  } else if (!sources.empty()) {
    pendingCloses.push_back(window);  // after the running handler returns
  } else {
    closeWindowNow(window);
    closePendingWindows();
  }
}

// Never sleeps and ignores whether windows remain. Returns when the queue is empty or a task ends
// the program, leaving later tasks queued.
void pumpUntilIdle() {
  auto& d = dispatcher();
  becomeWindowThread();
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> hold(d.mutex);
      if (d.tasks.empty()) {
        d.busy = false;
        d.idle.notify_all();
        return;
      }
      task = std::move(d.tasks.front());
      d.tasks.pop_front();
      d.busy = true;
    }
    if (!runTask(task)) return;
  }
}

// Makes the end observable, so endProgram throws instead of exiting, and makes the caller the
// window thread.
void resetDispatcher() {
  auto& d = dispatcher();
  {
    std::lock_guard<std::mutex> hold(d.mutex);
    d.tasks.clear();
    d.busy = false;
    d.exitCode.reset();
    d.endRoutines.clear();
    d.endRoutinesRan = false;
    d.observableEnd = true;
  }
  sources.clear();
  pendingCloses.clear();
  becomeWindowThread();
}

void setEndObservable(bool observable) {
  auto& d = dispatcher();
  std::lock_guard<std::mutex> hold(d.mutex);
  d.observableEnd = observable;
}

std::optional<int> programExitCode() {
  auto& d = dispatcher();
  std::lock_guard<std::mutex> hold(d.mutex);
  return d.exitCode;
}

}  // namespace ui::detail

namespace ui {

using namespace detail;

// Empty outside a handler or off the window thread; with nested handlers the innermost source is
// returned.
Control eventSource() {
  if (!onWindowThread() || sources.empty()) return Control();
  return Control(sources.back());
}

// Stops on an exit code already set, on an empty queue with no window left, or when a task ends
// the program. Returns 0 unless a ProgramEnd supplied a code.
int runMessageLoop() {
  auto& d = dispatcher();
  becomeWindowThread();
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> hold(d.mutex);
      if (d.exitCode) break;
      if (d.tasks.empty()) {
        d.busy = false;
        d.idle.notify_all();
        hold.unlock();
        if (noWindowLeft()) break;
        hold.lock();
        // Windows close only on this thread, so waiting for a task cannot miss the last one.
        d.wake.wait(hold, [&] { return !d.tasks.empty(); });
      }
      task = std::move(d.tasks.front());
      d.tasks.pop_front();
      d.busy = true;
    }
    if (!runTask(task)) break;
  }
  runEndRoutinesOnce();
  std::lock_guard<std::mutex> hold(d.mutex);
  d.busy = false;
  d.idle.notify_all();
  return d.exitCode.value_or(0);
}

// std::_Exit skips static destructors and atexit handlers, so stdio buffers are flushed first.
void endProgram(int exitCode) {
  runEndRoutinesOnce();
  bool observable;
  {
    auto& d = dispatcher();
    std::lock_guard<std::mutex> hold(d.mutex);
    observable = d.observableEnd;
  }
  if (observable) throw ProgramEnd{exitCode};
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

// A routine added after the end routines have run is not called; resetDispatcher clears both the
// list and the flag.
void atProgramEnd(void (*routine)()) {
  auto& d = dispatcher();
  std::lock_guard<std::mutex> hold(d.mutex);
  d.endRoutines.push_back(routine);
}

}  // namespace ui

namespace ui::model {

// Posted rather than called, so the ProgramEnd it may throw is raised and caught inside runTask on
// the window thread.
void endProgramForView(int exitCode) {
  detail::postTask([exitCode] { endProgram(exitCode); });
}

// On the window thread it pumps instead of blocking, since no other thread would run the queue.
// Elsewhere it returns false when the time limit passes, and true once nothing is queued or
// running or the program has ended.
bool waitUntilIdle(int timeLimitMs) {
  if (detail::onWindowThread()) {
    detail::pumpUntilIdle();
    return true;
  }
  auto& d = detail::dispatcher();
  std::unique_lock<std::mutex> hold(d.mutex);
  return d.idle.wait_for(hold, std::chrono::milliseconds(timeLimitMs),
                         [&] { return (d.tasks.empty() && !d.busy) || d.exitCode.has_value(); });
}

}  // namespace ui::model
