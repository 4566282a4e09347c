#pragma once
// The builders of the trend tables: at each opening of TrendWindow one thread per table
// copies the draw history, writes a row for each of the newest 500 draws that has a draw
// before it, opens the prediction row, brings the table up to the draws that came during
// the build and only then sets the table's ready flag.
//
// Each opening has a number of its own. A builder checks it, holding uiLock, before each
// step that writes, and writes that step under the same hold: once the window has closed,
// or opened again, an earlier opening's builder writes nothing more, calls no update and
// sets no flag. The end of the program stops every builder (addThreadStopper).

#include <chrono>
#include <cstdint>
#include <functional>

#include "trend/TrendGrid.h"
#include "ui/Ui.h"

using TrendOpening = std::uint64_t;

// The caller holds uiLock. A new opening makes every earlier one stale and clears the three
// ready flags; ending it makes it stale too.
TrendOpening beginTrendOpening();
void endTrendOpening();

// Starts the three builders of an opening on threads of their own. A thread that does not
// start leaves its table with the header row alone and its ready flag at 0.
void startTrendBuilders(TrendOpening opening);
// Fills one headed grid; returns when the table is built, or as soon as its opening is over.
void buildTrendTable(TrendGrid grid, ui::Control control, TrendOpening opening);
// Stops every builder and waits for it; the thread stopper of the end of the program.
void stopTrendBuilders();

// Where tests watch the builder threads: `copied` runs right after a builder copied the
// history, outside uiLock (a test holds the build there to let draws arrive or the window
// close meanwhile); `ended` runs when its build has returned, for whatever reason; `held`
// runs, still under uiLock, after each of a builder's own holds of uiLock with how long it held
// it, on the clock and on the builder thread's processor time (a benchmark watches the longest).
struct TrendLockHold {
  std::chrono::nanoseconds wall;
  std::chrono::nanoseconds cpu;
};
struct TrendBuildHooks {
  std::function<void(TrendGrid)> copied;
  std::function<void(TrendGrid)> ended;
  std::function<void(TrendGrid, TrendLockHold)> held;
};
TrendBuildHooks& trendBuildHooks();
