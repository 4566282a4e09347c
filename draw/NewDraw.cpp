// pollLatestDraw: the poll of the latest-draw file and the new-draw update.

#include <optional>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "draw/DataServerClient.h"
#include "draw/DrawFiles.h"
#include "draw/DrawHistory.h"
#include "draw/DrawPollWorker.h"
#include "draw/DrawSeparator.h"
#include "draw/DrawUpdateHooks.h"
#include "draw/HistoryGrid.h"
#include "draw/LotterySwitch.h"

#if __has_include("ui/ScriptDriver.h")
#include "ui/ScriptDriver.h"
#define VORLIX_HAS_DRAW_NOTICE 1
#endif

namespace {

// Everything a new draw changes, in this order, under uiLock.
void applyNewDraw(const Draw& draw) {
  Globals& g = globals();
  g.latestPeriod = draw.period;
  g.latestNumbers = draw.numbers;
  insertLatestDrawRow(main_window::historyGrid());
  appendDrawToHistory(draw);
  g.lastSeenPeriod = g.latestPeriod;
  main_window::countdownLabel().setCaption("45");
  showLatestDraw();

  const DrawUpdateHooks& hooks = drawUpdateHooks();
  hooks.updatePlanTabs();
  if (g.directPlanOpen.load() == 1) hooks.updateDirectPlan();
  if (g.combinedPlanOpen.load() == 1) hooks.updateCombinedPlans();
  if (g.trendWindowOpen.load() == 1) {
    if (g.frontTrendReady.load() == 1) hooks.appendFrontTrendDraw();
    if (g.middleTrendReady.load() == 1) hooks.appendMiddleTrendDraw();
    if (g.backTrendReady.load() == 1) hooks.appendBackTrendDraw();
  }
}

}  // namespace

void pollLatestDraw() {
  Globals& g = globals();
  int lottery = 0;
  Text url;
  {
    LockHold hold(*g.uiLock);
    if (!lotteryLoaded()) return;
    lottery = g.currentLottery;
    url = lotteryUrl(g.latestUrls, lottery);
  }
  // Never downloads while holding uiLock.
  const std::optional<Draw> draw = parseLatestDrawFile(fetchText(url), drawSeparator(lottery));
  {
    LockHold hold(*g.uiLock);
    // A switch during the download makes the text stale; any other period than the last
    // seen one is new, whatever its order.
    if (g.currentLottery != lottery || !draw || draw->period == g.lastSeenPeriod) return;
    applyNewDraw(*draw);
  }
#ifdef VORLIX_HAS_DRAW_NOTICE
  ui::notifyDrawProcessed();
#endif
}
