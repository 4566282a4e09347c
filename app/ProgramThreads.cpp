/*
 * Keeps a mutex-guarded list of stopper routines and runs them all on request.
 */
#include "app/ProgramThreads.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
std::mutex stoppersMutex;
std::vector<ThreadStopper> stoppers;
}  // namespace

void addThreadStopper(ThreadStopper stopper) {
  std::lock_guard<std::mutex> hold(stoppersMutex);
  if (std::find(stoppers.begin(), stoppers.end(), stopper) == stoppers.end()) stoppers.push_back(stopper);
}

void stopProgramThreads() {
  std::vector<ThreadStopper> toRun;
  {
    std::lock_guard<std::mutex> hold(stoppersMutex);
    // Copied so the stoppers run with the mutex released.
    toRun = stoppers;
  }
  for (ThreadStopper stop : toRun) stop();
}
