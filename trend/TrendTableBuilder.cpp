#include "trend/TrendTableBuilder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <time.h>

#include "app/Globals.h"
#include "app/ProgramThreads.h"
#include "trend/TrendRowCells.h"
#include "trend/TrendRowWriter.h"
#include "trend/TrendTableUpdater.h"
#include "trend/TrendWindow.h"

namespace {

constexpr int kBuiltDraws = 500;

// Guarded by uiLock. Odd while the window is open; every opening and every closing moves it
// on, so that no builder of an earlier opening matches it again.
TrendOpening currentOpening = 0;
std::atomic<bool> stopping{false};

// Builder threads are detached and counted: one that has ended leaves nothing to join,
// however the program ends.
std::mutex buildersMutex;
std::condition_variable builderEnded;
int runningBuilders = 0;
thread_local bool onBuilderThread = false;

// The caller holds uiLock.
bool stillCurrent(TrendOpening opening) { return !stopping.load() && currentOpening == opening; }

std::chrono::nanoseconds threadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// One of the builder's holds of uiLock, timed for trendBuildHooks().held when that is set.
class BuilderHold {
 public:
  explicit BuilderHold(TrendGrid grid) : grid_(grid), hold_(*globals().uiLock) {
    if (trendBuildHooks().held) {
      timed_ = true;
      wall_ = std::chrono::steady_clock::now();
      cpu_ = threadCpuTime();
    }
  }
  ~BuilderHold() {
    if (timed_) trendBuildHooks().held(grid_, {std::chrono::steady_clock::now() - wall_, threadCpuTime() - cpu_});
  }
  BuilderHold(const BuilderHold&) = delete;
  BuilderHold& operator=(const BuilderHold&) = delete;

 private:
  TrendGrid grid_;
  LockHold hold_;
  bool timed_ = false;
  std::chrono::steady_clock::time_point wall_;
  std::chrono::nanoseconds cpu_{};
};

void setReady(TrendGrid grid, int value) { (globals().*trendGridSpec(grid).ready) = value; }

// Brings the table up to the draws stored after the copy, oldest first, each judged by the
// predictions made from the draw before it. The caller holds uiLock.
void catchUp(TrendGrid grid, ui::Control control, const List<Text>& numbers, const List<Text>& periods) {
  const Globals& g = globals();
  const int copied = numbers.count();
  const int live = std::min(g.historyNumbers.count(), g.historyPeriods.count());
  if (live >= copied && g.historyPeriods[copied] == periods[copied] && g.historyNumbers[copied] == numbers[copied]) {
    for (int j = copied + 1; j <= live; ++j) appendTrendRow(grid, control, g.historyPeriods[j], g.historyNumbers[j]);
    return;
  }
  // Another lottery was loaded meanwhile: its history is not a continuation of the copy, and
  // only its newest draw can follow the table.
  if (compareTexts(periods[copied], g.latestPeriod) != 0) appendTrendRow(grid, control, g.latestPeriod, g.latestNumbers);
}

void runBuilder(TrendGrid grid, ui::Control control, TrendOpening opening) {
  onBuilderThread = true;
  buildTrendTable(grid, control, opening);
  if (const auto& ended = trendBuildHooks().ended) ended(grid);
  std::lock_guard<std::mutex> hold(buildersMutex);
  --runningBuilders;
  builderEnded.notify_all();
}

}  // namespace

TrendOpening beginTrendOpening() {
  currentOpening += currentOpening % 2 == 0 ? 1 : 2;
  for (TrendGrid grid : kTrendGrids) setReady(grid, 0);
  return currentOpening;
}

void endTrendOpening() {
  if (currentOpening % 2 == 1) ++currentOpening;
}

void buildTrendTable(TrendGrid grid, ui::Control control, TrendOpening opening) {
  Globals& g = globals();
  const int p = trendGridSpec(grid).p;
  List<Text> numbers;
  List<Text> periods;
  {
    BuilderHold hold(grid);
    if (!stillCurrent(opening)) return;
    numbers = g.historyNumbers;
    periods = g.historyPeriods;
    setReady(grid, 0);
  }
  if (const auto& copied = trendBuildHooks().copied) copied(grid);
  // The two lists are kept parallel; should they ever differ, the shorter one counts.
  while (periods.count() > numbers.count()) periods.remove(periods.count());
  while (numbers.count() > periods.count()) numbers.remove(numbers.count());
  const int n = numbers.count();
  if (n == 0) return;  // no draw to predict from: the header row alone, never extended

  for (int j = std::max(2, n - kBuiltDraws + 1); j <= n; ++j) {
    // Three builders take the lock row after row: uiLock hands itself on in turn, so a worker
    // or window thread waiting for it gets it before this builder's next row.
    BuilderHold hold(grid);
    if (!stillCurrent(opening)) return;
    control.insertRow(1, periods[j]);
    writeTrendDrawCells(control, numbers[j], p);
    const TrendPredictions predicted = trendPredictions(liveTrendKillBases(p), numbers[j - 1], p);
    writeTrendPredictions(control, predicted);
    writeTrendMarks(control, trendMarks(predicted, numbers[j], p));
  }
  {
    BuilderHold hold(grid);
    if (!stillCurrent(opening)) return;
    control.insertRow(1, trendNextPeriod(periods[n]));
    writeTrendPredictions(control, trendPredictions(liveTrendKillBases(p), numbers[n], p));
  }
  {
    BuilderHold hold(grid);
    if (!stillCurrent(opening)) return;
    const int rows = control.rowCount();
    const int columns = control.columnCount();
    control.setCellFontName(1, 1, rows - 1, 5, "宋体"_gbk);
    control.setCellFontHeight(1, 1, rows - 1, 5, 30);
    control.setAlignment(0, 0, rows - 1, columns - 1, 2);
  }
  BuilderHold hold(grid);
  if (!stillCurrent(opening)) return;
  catchUp(grid, control, numbers, periods);
  setReady(grid, 1);
}

void startTrendBuilders(TrendOpening opening) {
  addThreadStopper(stopTrendBuilders);
  for (TrendGrid grid : kTrendGrids) {
    ui::Control control = trendGridControl(grid);
    std::lock_guard<std::mutex> hold(buildersMutex);
    try {
      std::thread(runBuilder, grid, control, opening).detach();
      ++runningBuilders;
    } catch (const std::system_error&) {
      // No thread: the table keeps its header row alone.
    }
  }
}

void stopTrendBuilders() {
  std::unique_lock<std::mutex> hold(buildersMutex);
  stopping = true;
  // A builder that ends the program cannot wait for itself.
  const int self = onBuilderThread ? 1 : 0;
  builderEnded.wait(hold, [&] { return runningBuilders <= self; });
  stopping = false;
}

TrendBuildHooks& trendBuildHooks() {
  static TrendBuildHooks hooks;
  return hooks;
}
