#pragma once
// The window thread's queue, shared by the toolkit's own source files only.

#include <functional>
#include <optional>

#include "ui/Ui.h"

namespace ui::detail {

// Thrown by endProgram when the end is made observable (tests, the script driver);
// the dispatcher catches it and stops.
struct ProgramEnd {
  int code = 0;
};

void postTask(std::function<void()> task);
// Runs a handler on the calling thread (the window thread) with source as eventSource.
void invokeHandler(Handler handler, ControlRef source);
// Makes the calling thread the window thread.
void becomeWindowThread();
void claimWindowThreadIfUnset();
// Runs queued work on the calling thread until nothing is left.
void pumpUntilIdle();
void resetDispatcher();
void setEndObservable(bool observable);
std::optional<int> programExitCode();
void closeWindowNow(ControlRef window);
// Marks the start routine's first load as running, so waitUntilIdle waits for it.
void setStarting(bool starting);

}  // namespace ui::detail
