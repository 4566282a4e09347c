/*
 * Pins the plan tab's label texts. These are the period ranges after the latest period, the
 * pending and scored markers, and the streak figures and report drawn from a list of scored
 * markers.
 */
#include "plan/PlanLabels.h"

#include <gtest/gtest.h>

#include "plan/StreakReport.h"

namespace {

struct RangeCase {
  Text latestPeriod;
  int periods;
  Text planRange;
  Text directRange;
};

TEST(PlanLabels, PeriodRanges) {
  // The range starts one after the value of the last three characters and ends the given number of
  // periods later. Only the plan form gives values under 100 a leading zero. Past 999 the count
  // restarts at 000, so 998 with 3 gives 999-001.
  const RangeCase cases[] = {
      {"059", 3, "060-062期"_gbk, "60-62期"_gbk},
      {"998", 3, "999-001期"_gbk, "999-001期"_gbk},
      {"999", 1, "000-000期"_gbk, "000-000期"_gbk},
      {"001", 3, "02-04期"_gbk, "2-4期"_gbk},
      {"7", 3, "08-010期"_gbk, "8-10期"_gbk},
      {"059", 0, "060-059期"_gbk, "60-59期"_gbk},
      {"20240004", 3, "05-07期"_gbk, "5-7期"_gbk},
      {"20240999", 3, "000-002期"_gbk, "000-002期"_gbk},
      {"20240098", 3, "099-101期"_gbk, "99-101期"_gbk},
      {"20240123", 3, "124-126期"_gbk, "124-126期"_gbk},
      {"abc", 3, "01-03期"_gbk, "1-3期"_gbk},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planPeriodRange(c.latestPeriod, c.periods), c.planRange) << c.latestPeriod << " " << c.periods;
    EXPECT_EQ(directPeriodRange(c.latestPeriod, c.periods), c.directRange) << c.latestPeriod << " " << c.periods;
  }
}

TEST(PlanLabels, Markers) {
  // Both pending markers are pinned as raw GBK bytes and differ only in their third and fourth
  // bytes.
  EXPECT_EQ(pendingPlanMarker().bytes(), "\xB5\xC8\xB4\xFD\xA1\xA4\xA1\xA4\xA1\xA4");
  EXPECT_EQ(pendingSpliceMarker().bytes(), "\xB5\xC8\xBF\xAA\xA1\xA4\xA1\xA4\xA1\xA4");
  EXPECT_EQ(pendingDirectMarker(), "等待"_gbk + ".....");
  EXPECT_EQ(scoredPlanMarker("124", true), "开 124 中"_gbk);
  EXPECT_EQ(scoredPlanMarker("124", false), "开 124 挂"_gbk);
  EXPECT_EQ(directResultMarker(true), "中"_gbk);
  EXPECT_EQ(directResultMarker(false), "挂"_gbk);
  EXPECT_TRUE(isHitMarker(scoredPlanMarker("09", true)));
  EXPECT_FALSE(isHitMarker(scoredPlanMarker("09", false)));
  EXPECT_FALSE(isHitMarker(pendingPlanMarker()));
}

struct StreakCase {
  std::vector<bool> hits;  // oldest first
  StreakFigures expected;
};

// The longest runs are taken over the whole list, and the current runs are counted back from the
// newest end. Worked row: false, true, true, true, false, false has a longest hit run of 3 and a
// current miss run of 2.
TEST(StreakReport, Figures) {
  const StreakCase cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0}},
      {{true}, {1, 1, 0, 1, 0, 1, 0}},
      {{false}, {1, 0, 1, 0, 1, 0, 1}},
      {{true, true, false, true}, {4, 3, 1, 2, 1, 1, 0}},
      {{false, false, false}, {3, 0, 3, 0, 3, 0, 3}},
      {{false, true, true, true, false, false}, {6, 3, 3, 3, 2, 0, 2}},
  };
  for (const auto& c : cases) {
    List<Text> markers;
    for (bool hit : c.hits) markers.append(scoredPlanMarker("12", hit));
    StreakFigures f = streakFigures(markers);
    const StreakFigures& e = c.expected;
    EXPECT_EQ(f.total, e.total);
    EXPECT_EQ(f.hits, e.hits);
    EXPECT_EQ(f.misses, e.misses);
    EXPECT_EQ(f.longestHitRun, e.longestHitRun);
    EXPECT_EQ(f.longestMissRun, e.longestMissRun);
    EXPECT_EQ(f.currentHitRun, e.currentHitRun);
    EXPECT_EQ(f.currentMissRun, e.currentMissRun);
  }
}

TEST(StreakReport, TextByteForByte) {
  // Figures are given in field order: total, hits, misses, longest hit and miss runs, then current
  // hit and miss runs. The report breaks its lines with CRLF.
  StreakFigures f{4, 3, 1, 2, 1, 1, 0};
  EXPECT_EQ(streakReport(f),
            fromUtf8(" 总共 4 个计划， 中出 3 个计划， 挂出 1 个计划， \r\n 最大连中 2 个计划，  最大连挂 1 个计划，  "
                     "当前连中 1 个计划，  当前连挂 0 个计划 \r\n 本软件仅做彩票数据分析及研究交流，否则后果自负！"));
}

}  // namespace
