// Building the three trend tables of 500 rows, as TrendWindow's builders do when it opens:
// the builders' time in total, the longest another thread waits for uiLock meanwhile (the
// worker and the window thread must not wait more than a moment) and the longest a builder
// holds it at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/Globals.h"
#include "trend/TrendTableBuilder.h"
#include "trend/TrendWindow.h"
#include "ui/Headless.h"

namespace {

using Clock = std::chrono::steady_clock;

// A headless TrendWindow without its handlers and the program data of a 501-draw history.
ui::Control setUpWindow() {
  ui::headless::reset();
  allocateGlobals();
  Globals& g = globals();
  g.uiLock = std::make_unique<Lock>();
  for (int i = 1; i <= 501; ++i) {
    char period[16];
    char numbers[8];
    std::snprintf(period, sizeof period, "20261214%03d", i);
    std::snprintf(numbers, sizeof numbers, "%05d", (i * 12347) % 100000);
    g.historyPeriods.append(Text::fromBytes(std::string(period)));
    g.historyNumbers.append(Text::fromBytes(std::string(numbers)));
  }
  g.latestNumbers = g.historyNumbers.last();
  g.latestPeriod = g.historyPeriods.last();
  ui::WindowLayout layout = trendWindowLayout();
  layout.on = {};
  for (ui::ControlSpec& c : layout.controls) c.on = {};
  return ui::loadWindow(layout);
}

std::vector<ui::Control> headedGrids(ui::Control window, TrendOpening& opening) {
  {
    LockHold hold(*globals().uiLock);
    opening = beginTrendOpening();
  }
  std::vector<ui::Control> grids;
  for (TrendGrid grid : kTrendGrids) {
    ui::Control control = ui::controlByName(window, trendGridSpec(grid).gridName);
    headTrendGrid(grid, control);
    grids.push_back(control);
  }
  return grids;
}

// The three builds one after another on this thread: their time in total.
void BuildThreeTables(benchmark::State& state) {
  ui::Control window = setUpWindow();
  for (auto _ : state) {
    state.PauseTiming();
    TrendOpening opening = 0;
    const std::vector<ui::Control> grids = headedGrids(window, opening);
    state.ResumeTiming();
    for (std::size_t i = 0; i < grids.size(); ++i) buildTrendTable(kTrendGrids[i], grids[i], opening);
  }
  if (ui::controlByName(window, "高级表格8").rowCount() != 502) state.SkipWithError("the table is not complete");
  releaseGlobals();
}
BENCHMARK(BuildThreeTables)->Unit(benchmark::kMillisecond);

// The three builds side by side, as at an opening, while a probe takes uiLock over and over:
// the longest it had to wait, and the wait that 99 in 100 of its takes stayed within. Each wait
// covers at least one builder step under the lock; on a busy machine a step that loses its
// processor while it holds the lock shows in the longest wait.
void LongestUiLockWait(benchmark::State& state) {
  ui::Control window = setUpWindow();
  Lock& uiLock = *globals().uiLock;
  std::vector<double> waits;
  for (auto _ : state) {
    TrendOpening opening = 0;
    const std::vector<ui::Control> grids = headedGrids(window, opening);
    std::atomic<int> running{3};
    std::vector<std::thread> builders;
    for (std::size_t i = 0; i < grids.size(); ++i) {
      builders.emplace_back([&, i] {
        buildTrendTable(kTrendGrids[i], grids[i], opening);
        --running;
      });
    }
    while (running.load() > 0) {
      const auto asked = Clock::now();
      uiLock.enter();
      const auto got = Clock::now();
      uiLock.leave();
      waits.push_back(std::chrono::duration<double, std::milli>(got - asked).count());
      std::this_thread::yield();
    }
    for (std::thread& t : builders) t.join();
  }
  std::sort(waits.begin(), waits.end());
  if (!waits.empty()) {
    state.counters["max_wait_ms"] = waits.back();
    state.counters["p99_wait_ms"] = waits[waits.size() * 99 / 100];
  }
  releaseGlobals();
}
BENCHMARK(LongestUiLockWait)->Unit(benchmark::kMillisecond)->Iterations(20);

// The three builds side by side, each of their holds of uiLock timed from inside the builder:
// the longest single hold on the clock, the hold that 99 in 100 stayed within, and the longest
// in processor time of the holding thread, which leaves out the time a loaded machine took the
// processor away from a builder while it held the lock.
void LongestUiLockHold(benchmark::State& state) {
  ui::Control window = setUpWindow();
  std::mutex heldMutex;
  std::vector<double> wall;
  double longestCpu = 0;
  trendBuildHooks().held = [&](TrendGrid, TrendLockHold hold) {
    std::lock_guard<std::mutex> guard(heldMutex);
    wall.push_back(std::chrono::duration<double, std::milli>(hold.wall).count());
    longestCpu = std::max(longestCpu, std::chrono::duration<double, std::milli>(hold.cpu).count());
  };
  for (auto _ : state) {
    TrendOpening opening = 0;
    const std::vector<ui::Control> grids = headedGrids(window, opening);
    std::vector<std::thread> builders;
    for (std::size_t i = 0; i < grids.size(); ++i) {
      builders.emplace_back([&, i] { buildTrendTable(kTrendGrids[i], grids[i], opening); });
    }
    for (std::thread& t : builders) t.join();
  }
  trendBuildHooks().held = nullptr;
  std::sort(wall.begin(), wall.end());
  if (!wall.empty()) {
    state.counters["max_hold_ms"] = wall.back();
    state.counters["p99_hold_ms"] = wall[wall.size() * 99 / 100];
    state.counters["max_hold_cpu_ms"] = longestCpu;
  }
  releaseGlobals();
}
BENCHMARK(LongestUiLockHold)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
