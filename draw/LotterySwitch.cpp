#include "draw/LotterySwitch.h"

#include <utility>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "draw/DataServerClient.h"
#include "draw/DrawHistory.h"
#include "draw/DrawSeparator.h"
#include "draw/HistoryGrid.h"

void switchLottery() {
  const int selected = main_window::lotteryCombo().selectedIndex();
  if (selected == -1) {
    ui::messageBox("请先选择彩种后再刷新数据"_gbk);
    return;
  }
  main_window::homeCover().setVisible(false);

  Globals& g = globals();
  const int lottery = selected + 1;
  bool loaded = false;
  {
    LockHold hold(*g.uiLock);
    DrawLines lines = parseHistoryFile(fetchText(lotteryUrl(g.historyUrls, lottery)), drawSeparator(lottery));
    if (!lines.numbers.empty()) {
      g.currentLottery = lottery;
      replaceDrawHistory(std::move(lines));
      showHistoryInGrid(main_window::historyGrid());
      showLatestDraw();
      loaded = true;
    }
  }
  // The message comes after the lock is left: a modal box must not hold up the worker.
  if (!loaded) ui::messageBox("没有获取到号码，请联系管人员"_gbk);
}

void showLatestDraw() {
  const Globals& g = globals();
  main_window::latestPeriodLabel().setCaption("第"_gbk + g.latestPeriod + "期"_gbk);
  for (int k = 1; k <= 5; ++k) {
    // A single byte: a digit reads as itself, anything else (or nothing) as 0.
    const int digit = toInteger(midText(g.latestNumbers, k, 1));
    main_window::digitBallBox(k).setPicture(g.digitPictures[digit + 1]);
  }
}
