/*
 * Keeps the history lists and the latest and last-seen draw in the shared globals in step with
 * each other.
 */
#include "draw/DrawHistory.h"

#include <utility>

#include "app/Globals.h"

bool lotteryLoaded() { return !globals().historyNumbers.empty(); }

void replaceDrawHistory(DrawLines lines) {
  Globals& g = globals();
  g.historyNumbers = std::move(lines.numbers);
  g.historyPeriods = std::move(lines.periods);
  g.latestPeriod = g.historyPeriods.last();
  g.latestNumbers = g.historyNumbers.last();
  // Marking the last draw as seen stops the next poll from treating it as new.
  g.lastSeenPeriod = g.latestPeriod;
}

void appendDrawToHistory(const Draw& draw) {
  Globals& g = globals();
  // Only the lists change; the caller sets latestPeriod and latestNumbers.
  g.historyNumbers.append(draw.numbers);
  g.historyPeriods.append(draw.period);
}
