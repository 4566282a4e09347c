/*
 * Counts hits and misses over result markers in grid order and formats them as the tab's report.
 * The current runs are the ones at the end of the list.
 */
#include "plan/StreakReport.h"

#include <algorithm>

#include "plan/PlanLabels.h"

StreakFigures streakFigures(const List<Text>& resultMarkers) {
  StreakFigures f;
  for (const Text& marker : resultMarkers) {
    // Any marker without "中" counts as a miss, an empty one included.
    if (isHitMarker(marker)) {
      ++f.hits;
      ++f.currentHitRun;
      f.currentMissRun = 0;
    } else {
      ++f.misses;
      ++f.currentMissRun;
      f.currentHitRun = 0;
    }
    f.longestHitRun = std::max(f.longestHitRun, f.currentHitRun);
    f.longestMissRun = std::max(f.longestMissRun, f.currentMissRun);
  }
  f.total = f.hits + f.misses;
  return f;
}

Text streakReport(const StreakFigures& f) {
  return concatTexts({" 总共 "_gbk, toText(f.total), " 个计划， 中出 "_gbk, toText(f.hits), " 个计划， 挂出 "_gbk,
                      toText(f.misses), " 个计划， \r\n 最大连中 "_gbk, toText(f.longestHitRun),
                      " 个计划，  最大连挂 "_gbk, toText(f.longestMissRun), " 个计划，  当前连中 "_gbk,
                      toText(f.currentHitRun), " 个计划，  当前连挂 "_gbk, toText(f.currentMissRun),
                      " 个计划 \r\n 本软件仅做彩票数据分析及研究交流，否则后果自负！"_gbk});
}
