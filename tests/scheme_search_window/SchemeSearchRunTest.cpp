// Searches as the window runs them on their own thread, and the hand-off of a found seed to
// the plan tab.

#include <algorithm>
#include <atomic>

#include "SchemeSearchFixture.h"
#include "betting/SchemeSearchThread.h"
#include "plan/PlanEngine.h"
#include "tests/scheme_search/StraightSearch.h"

namespace {

namespace w = scheme_search_window;

class SchemeSearchRun : public SchemeSearchFixture {
 protected:
  // Straight multiples 1, 2, 4 over 30 draws of five codes a position, prize 1950 against a
  // cost of 2 × 125 bets, keeping the seeds that end at 0 or above.
  void fillStraightSearch() {
    fillConditions(30);
    ui::headless::tick(w::straightCheck());
    ui::headless::type(w::straightEdit(), "1,2,4");
    ui::headless::selectItem(w::codeCountCombo(), 4);
    ui::headless::type(w::profitEdit(), "0");
    ui::headless::type(w::unitPrizeEdit(), "1950");
  }
  // The same search run straight on the engine, from the seed after `counter`.
  static std::vector<SchemeTrial> expected(int counter) {
    const SearchCondition c = straightSearch(30, 3, 8, 0);
    std::atomic<int> seeds{counter};
    return searchSchemes(c, playDigitHistory(globals().historyNumbers, c.a, c.b), takeSearchSeeds(seeds), 1);
  }
  static std::vector<std::vector<Text>> rowsOf(const std::vector<SchemeTrial>& trials) {
    std::vector<std::vector<Text>> rows;
    for (const SchemeTrial& t : trials) {
      std::vector<Text> row = {toText(static_cast<int>(rows.size()) + 1)};
      for (const Text& cell : trialCells(t)) row.push_back(cell);
      rows.push_back(row);
    }
    return rows;
  }
  static std::vector<int> seedsOf(const std::vector<SchemeTrial>& trials) {
    std::vector<int> seeds;
    for (const SchemeTrial& t : trials) seeds.push_back(t.seed);
    return seeds;
  }
};

TEST_F(SchemeSearchRun, ShowsTheKeptSeedsThenGoesOnWithTheNextThousand) {
  fillStraightSearch();
  search();
  const std::vector<SchemeTrial> first = expected(0);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(resultRows(), rowsOf(first));
  EXPECT_EQ(resultSeeds(), seedsOf(first));
  // The results are a record: only the user's own ticks stay open.
  const ui::Control grid = w::resultGrid();
  EXPECT_TRUE(grid.cellReadOnly(0, 0));
  EXPECT_TRUE(grid.cellReadOnly(grid.rowCount() - 1, 5));
  EXPECT_FALSE(grid.cellReadOnly(1, 6));
  EXPECT_EQ(w::startButton().caption(), "开始搜索"_gbk);
  EXPECT_TRUE(w::startButton().enabled());

  // Again with the conditions unchanged: seeds 1001 to 2000. A new cost keeps counting.
  ui::headless::type(w::unitCostEdit(), "2");
  search();
  EXPECT_EQ(resultSeeds(), seedsOf(expected(1000)));
  // Another condition starts again at seed 1.
  ui::headless::type(w::cycleEdit(), "4");
  ui::headless::type(w::cycleEdit(), "3");
  search();
  EXPECT_EQ(resultSeeds(), seedsOf(first));
}

TEST_F(SchemeSearchRun, BusyWhileTheThreadRunsAndTheGridHoldsOnlyItsHeader) {
  fillStraightSearch();
  search();
  ASSERT_GT(w::resultGrid().rowCount(), 1);
  {
    // The search thread waits for the lock to copy the draws, so the search stays busy.
    LockHold hold(*globals().uiLock);
    ASSERT_TRUE(ui::headless::click(w::startButton()));
    EXPECT_EQ(globals().schemeSearchBusy.load(), 1);
    EXPECT_FALSE(w::startButton().visible());
    EXPECT_FALSE(w::startButton().enabled());
    EXPECT_EQ(w::startButton().caption(), "搜索中"_gbk);
    EXPECT_TRUE(w::busyMark().visible());
    EXPECT_TRUE(w::busyPicture().visible());
    EXPECT_EQ(w::resultGrid().rowCount(), 1);
    EXPECT_EQ(globals().searchResultSeeds.count(), 0);
  }
  waitForSearch();
  EXPECT_TRUE(w::startButton().visible());
  EXPECT_FALSE(w::busyMark().visible());
  EXPECT_FALSE(w::busyPicture().visible());
  EXPECT_EQ(resultSeeds(), seedsOf(expected(1000)));
}

TEST_F(SchemeSearchRun, ACounterPastItsEndRunsOnceMoreThenStartsAgain) {
  fillConditions(5);
  globals().searchSeedCounter = 99999;
  search();
  std::vector<int> seeds = resultSeeds();
  std::sort(seeds.begin(), seeds.end());
  ASSERT_EQ(seeds.size(), 1000u);  // every trial kept: no multiples, amount -100000
  EXPECT_EQ(seeds.front(), 100000);
  EXPECT_EQ(seeds.back(), 100999);
  search();
  seeds = resultSeeds();
  EXPECT_EQ(*std::min_element(seeds.begin(), seeds.end()), 1);
}

TEST_F(SchemeSearchRun, ADoubleClickHandsTheSeedToThePlanTab) {
  fillStraightSearch();
  ui::headless::type(w::cycleEdit(), "4");
  search();
  ASSERT_GE(globals().searchResultSeeds.count(), 2);
  Globals& g = globals();
  // Two draws into the tab's own plan: the seed's plan counts its cycle from its first draw.
  draw(drawFor(tab, false));
  ASSERT_EQ(g.elapsedPeriods[tab], 1);

  const Text seed = g.searchResultSeeds[2];
  ASSERT_TRUE(ui::headless::doubleClickCell(w::resultGrid(), 2, 3));
  const PlanTabControls p = page(tab);
  EXPECT_EQ(p.schemeCombo.itemCount(), 2);
  EXPECT_EQ(p.schemeCombo.itemText(1), "搜索方案1"_gbk);
  EXPECT_EQ(p.schemeCombo.selectedIndex(), 1);
  EXPECT_EQ(g.schemeSeeds[tab], "8888\r\n" + seed + "\r\n");
  EXPECT_EQ(p.cycleEdit.text(), Text("4"));
  EXPECT_EQ(p.codeCountCombo.selectedIndex(), 4);
  EXPECT_EQ(g.elapsedPeriods[tab], 0);
  const int n = g.historyNumbers.count();
  const TabPlan plan = generateTabPlan(3, 8, "千百个直"_gbk, seed, 5, 4, g.historyNumbers[n - 1], g.latestNumbers,
                                       g.latestPeriod, 0);
  ASSERT_EQ(p.planGrid.rowCount(), 2);
  EXPECT_EQ(p.planGrid.cellValue(1, 0), Text("1"));
  EXPECT_EQ(p.planGrid.cellValue(1, 4), plan.planSets);
  EXPECT_EQ(p.planGrid.cellValue(1, 5), "等待···"_gbk);
  EXPECT_EQ(g.planSets[tab], plan.planSets);
  EXPECT_EQ(p.betListBox.text(), plan.betList);

  // The tab plans on with the seed: after a hit the next row comes from it too.
  draw(drawFor(tab, true));
  ASSERT_EQ(p.planGrid.rowCount(), 3);
  const int m = g.historyNumbers.count();
  EXPECT_EQ(p.planGrid.cellValue(2, 4),
            generateTabPlan(3, 8, "千百个直"_gbk, seed, 5, 4, g.historyNumbers[m - 1], g.latestNumbers, g.latestPeriod, 0)
                .planSets);

  // The same row again: another item with the same seed.
  ui::headless::doubleClickCell(w::resultGrid(), 2, 1);
  EXPECT_EQ(p.schemeCombo.itemText(2), "搜索方案2"_gbk);
  EXPECT_EQ(g.schemeSeeds[tab], "8888\r\n" + seed + "\r\n" + seed + "\r\n");
}

TEST_F(SchemeSearchRun, DoubleClicksThatHaveNothingToHandOverDoNothing) {
  fillStraightSearch();
  search();
  Globals& g = globals();
  const Text seeds = g.schemeSeeds[tab];
  // The header row.
  ui::headless::doubleClickCell(w::resultGrid(), 0, 1);
  EXPECT_EQ(g.schemeSeeds[tab], seeds);
  // The served tab has been closed: another open tab is not served in its place.
  open("万位定码"_gbk);
  ui::headless::selectTab(tabs(), tab);
  ui::headless::click(closeButton());
  ASSERT_EQ(g.currentPlanTabIndex, 0);
  ui::headless::doubleClickCell(w::resultGrid(), 1, 1);
  EXPECT_EQ(g.schemeSeeds[1], Text("8888\r\n"));
  EXPECT_EQ(page(1).schemeCombo.itemCount(), 1);
  EXPECT_TRUE(messages().empty());
}

TEST_F(SchemeSearchRun, ClosingTheWindowDuringASearchLeavesTheNextOpeningUntouched) {
  fillStraightSearch();
  {
    LockHold hold(*globals().uiLock);
    ASSERT_TRUE(ui::headless::click(w::startButton()));
    // The busy mark lies over the close button and takes its clicks.
    ui::headless::click(ui::controlByName(window, "超级按钮2"));
    ASSERT_TRUE(window.exists());
    // The window can still be closed otherwise.
    ui::headless::closeWindow(window);
    ASSERT_FALSE(window.exists());
    window = openSearch();
    ASSERT_TRUE(window.exists());
  }
  stopSchemeSearchThread();  // waits for the old search's thread
  EXPECT_EQ(w::resultGrid().rowCount(), 1);
  EXPECT_EQ(globals().searchResultSeeds.count(), 0);
  EXPECT_TRUE(w::startButton().visible());
  EXPECT_EQ(globals().schemeSearchBusy.load(), 0);

  // The new opening searches as usual.
  fillStraightSearch();
  search();
  EXPECT_EQ(resultSeeds(), seedsOf(expected(0)));
}

// A search that outlived its window, finishing only now (it was not told to stop in time).
TEST_F(SchemeSearchRun, AnOldSearchWritesNothingIntoALaterOpening) {
  SchemeSearchJob old;
  old.condition.periods = 20;
  old.condition.codeCount = 5;
  old.condition.comparison = ProfitComparison::AtLeast;
  old.condition.profitTarget = -1e9;
  old.condition.a = 3;
  old.condition.b = 8;
  old.condition.scoringKind = "d";
  old.generation = globals().schemeSearchGeneration;
  ui::headless::closeWindow(window);
  window = openSearch();
  fillStraightSearch();
  search();
  const auto rows = resultRows();
  const std::vector<int> seeds = resultSeeds();
  ASSERT_FALSE(rows.empty());

  runSchemeSearchThread(old);
  EXPECT_EQ(resultRows(), rows);
  EXPECT_EQ(resultSeeds(), seeds);
  EXPECT_TRUE(w::resultGrid().cellReadOnly(1, 1));
}

// Found by the search thread itself: a scheme file broken since the start checked it, or a
// lottery switch that left too few draws. The search shows nothing and ends normally.
TEST_F(SchemeSearchRun, WhatTheThreadCannotRunShowsNothing) {
  struct Case {
    const char* what;
    const char* schemeRows;  // UTF-8 contents given to "稳进"
    int periods;
  } cases[] = {
      {"scheme target past its rows", "第1局★1★1★3\r\n第2局★3★1★1\r\n", 20},
      {"scheme file emptied", "", 20},
      {"too few draws", "第1局★1★1★1\r\n", kDraws - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.put("gjbtfaq/稳进.txt", fromUtf8(c.schemeRows).str());
    SchemeSearchJob job;
    job.condition.periods = c.periods;
    job.condition.codeCount = 5;
    job.condition.comparison = ProfitComparison::AtLeast;
    job.condition.profitTarget = -1e9;
    job.condition.schemeOn = true;
    job.condition.a = 3;
    job.condition.b = 8;
    job.condition.scoringKind = "d";
    job.schemeName = "稳进"_gbk;
    job.generation = globals().schemeSearchGeneration;
    globals().searchSeedCounter = 0;
    globals().schemeSearchBusy = 1;
    showSchemeSearchBusy(true);
    runSchemeSearchThread(job);
    EXPECT_EQ(globals().schemeSearchBusy.load(), 0);
    EXPECT_TRUE(w::startButton().visible());
    EXPECT_EQ(w::resultGrid().rowCount(), 1);
    EXPECT_EQ(globals().searchSeedCounter.load(), 0);
  }
}

TEST_F(SchemeSearchRun, AStoredSchemeSetsTheMultiples) {
  fillConditions(30);
  ui::headless::tick(w::schemeCheck());
  ui::headless::selectItem(w::schemeCombo(), 0);
  ui::headless::selectItem(w::codeCountCombo(), 4);
  search();
  SearchCondition c;
  c.periods = 30;
  c.codeCount = 5;
  c.cycle = 3;
  c.comparison = ProfitComparison::AtLeast;
  c.profitTarget = -100000;
  c.schemeOn = true;
  c.schemeSteps = {{1, 1, 2}, {3, 1, 3}, {9, 1, 1}};
  c.unitCost = 2;
  c.unitPrize = 19.5;
  c.a = 3;
  c.b = 8;
  c.scoringKind = "d";
  std::atomic<int> counter{0};
  EXPECT_EQ(resultRows(), rowsOf(searchSchemes(c, playDigitHistory(globals().historyNumbers, 3, 8), takeSearchSeeds(counter))));
}

// The editor writes a big product in exponent form; the search reads a multiple only up to
// the first character that is no digit or point.
TEST_F(SchemeSearchRun, SchemeFieldsAreReadWithoutExponent) {
  storeScheme("大倍", "第1局★4.611686014132E+018★1★2\r\n第2局★2.5★1★1\r\n");
  const std::optional<std::vector<SchemeStep>> steps = readSchemeSteps("大倍"_gbk);
  ASSERT_TRUE(steps.has_value());
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].multiple, 4.611686014132);
  EXPECT_EQ((*steps)[1].multiple, 2.5);
}

}  // namespace
