#pragma once
// The lottery switch ("彩种切换") and the display of the latest draw.

// Clicked handler of "超级按钮44"; window thread.
void switchLottery();
// latestPeriodLabel and the five digit balls from latestPeriod and latestNumbers.
// Callers hold uiLock.
void showLatestDraw();
