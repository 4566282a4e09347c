#include "betting/SchemeSearchThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "app/Globals.h"
#include "app/ProgramThreads.h"
#include "betting/BetSchemeStore.h"
#include "betting/SchemeSearchWindow.h"

namespace {

std::mutex threadMutex;
std::thread searchThread;
std::atomic<bool> stopRequested{false};

// Shows the kept trials, when the window the search was started for is still open, and
// ends its busy state; the rows and their seeds are all there before the state ends.
void finishSchemeSearch(int generation, const std::vector<SchemeTrial>& kept) {
  Globals& g = globals();
  LockHold hold(*g.uiLock);
  if (generation != g.schemeSearchGeneration || g.schemeSearchOpen.load() != 1) return;
  ui::Control grid = scheme_search_window::resultGrid();
  for (const SchemeTrial& trial : kept) {
    appendSchemeResultRow(grid, trial);
    g.searchResultSeeds.append(toText(trial.seed));
  }
  showSchemeSearchBusy(false);
  grid.setReadOnly(0, 0, grid.rowCount() - 1, 5);
  g.schemeSearchBusy = 0;
}

void schemeSearchThreadEntry(SchemeSearchJob job) { runSchemeSearchThread(job); }

}  // namespace

std::optional<std::vector<SchemeStep>> readSchemeSteps(const Text& name) {
  // The way back to row 1 is the editor's rule for a finished scheme; the search only needs
  // every target to be a row.
  const std::optional<std::vector<BetSchemeRow>> rows = readCheckedBetScheme(name, false);
  if (!rows) return std::nullopt;
  std::vector<SchemeStep> steps;
  for (const BetSchemeRow& row : *rows) {
    steps.push_back({toNumber(row.multiple), toInteger(toNumber(row.afterHit)), toInteger(toNumber(row.afterMiss))});
  }
  if (!schemeStepsRunnable(steps)) return std::nullopt;
  return steps;
}

void runSchemeSearchThread(const SchemeSearchJob& job) {
  Globals& g = globals();
  SearchCondition condition = job.condition;
  bool runnable = true;
  if (!condition.straightOn && condition.schemeOn) {
    // Read again here: the file may have changed since the start checked it.
    std::optional<std::vector<SchemeStep>> steps = readSchemeSteps(job.schemeName);
    runnable = steps.has_value();
    if (steps) condition.schemeSteps = std::move(*steps);
  }
  PlayDigitHistory draws;
  {
    LockHold hold(*g.uiLock);
    draws = playDigitHistory(g.historyNumbers, condition.a, condition.b);
  }
  std::vector<SchemeTrial> kept;
  // A lottery switched since the start may have left too few draws: then nothing is shown.
  if (runnable && searchCanRun(condition, draws)) {
    kept = searchSchemes(condition, draws, takeSearchSeeds(g.searchSeedCounter), 0, &stopRequested);
  }
  finishSchemeSearch(job.generation, kept);
}

void startSchemeSearchThread(SchemeSearchJob job) {
  std::lock_guard<std::mutex> hold(threadMutex);
  addThreadStopper(stopSchemeSearchThread);
  if (searchThread.joinable()) searchThread.join();
  stopRequested = false;
  searchThread = std::thread(schemeSearchThreadEntry, std::move(job));
}

void stopSchemeSearchThread() {
  std::lock_guard<std::mutex> hold(threadMutex);
  stopRequested = true;
  if (!searchThread.joinable()) return;
  if (searchThread.get_id() == std::this_thread::get_id()) {
    searchThread.detach();
    return;
  }
  searchThread.join();
}

void abandonSchemeSearch() { stopRequested = true; }
