// uiLock itself: a take that meets no one, a take from inside, two threads taking it back to
// back, and the longest the window thread waits for it while a scheme search runs (the
// waits during the trend builds are in trend_bench).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "GeneratedHistory.h"
#include "app/Globals.h"
#include "betting/SchemeSearchThread.h"
#include "tests/scheme_search/StraightSearch.h"

namespace {

using Clock = std::chrono::steady_clock;

void EnterLeaveAlone(benchmark::State& state) {
  Lock lock;
  for (auto _ : state) {
    lock.enter();
    lock.leave();
  }
}
BENCHMARK(EnterLeaveAlone);

void EnterLeaveFromInside(benchmark::State& state) {
  Lock lock;
  LockHold outer(lock);
  for (auto _ : state) {
    lock.enter();
    lock.leave();
  }
}
BENCHMARK(EnterLeaveFromInside);

// Each thread takes the lock again as soon as it has left it, holding it for a short step:
// the time per take, hand-ons between the threads included.
Lock sharedLock;
void TakenBackToBack(benchmark::State& state) {
  std::int64_t steps = 0;
  for (auto _ : state) {
    LockHold hold(sharedLock);
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(++steps);
  }
}
BENCHMARK(TakenBackToBack)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();

// A straight search over a 10,000-draw history on every core, as "开始搜索" starts it, while a
// probe takes uiLock over and over as the window thread would: the longest it had to wait and
// the wait that 99 in 100 of its takes stayed within. The results are dropped, as for a window
// closed meanwhile.
void LongestUiLockWaitDuringSchemeSearch(benchmark::State& state) {
  allocateGlobals();
  Globals& g = globals();
  g.uiLock = std::make_unique<Lock>();
  g.historyNumbers = generatedHistory(10000);
  SchemeSearchJob job;
  job.condition = straightSearch(9998, 4, 2, -1000000000);
  job.generation = g.schemeSearchGeneration + 1;
  std::vector<double> waits;
  for (auto _ : state) {
    std::atomic<bool> running{true};
    std::thread search([&] {
      runSchemeSearchThread(job);
      running = false;
    });
    while (running.load()) {
      const auto asked = Clock::now();
      g.uiLock->enter();
      const auto got = Clock::now();
      g.uiLock->leave();
      waits.push_back(std::chrono::duration<double, std::milli>(got - asked).count());
      std::this_thread::yield();
    }
    search.join();
  }
  std::sort(waits.begin(), waits.end());
  if (!waits.empty()) {
    state.counters["max_wait_ms"] = waits.back();
    state.counters["p99_wait_ms"] = waits[waits.size() * 99 / 100];
  }
  releaseGlobals();
}
BENCHMARK(LongestUiLockWaitDuringSchemeSearch)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
