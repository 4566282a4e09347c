/*
 * Checks what the poll worker does when the latest-draw file names a new period for the loaded
 * lottery. Each test starts with lottery 1 loaded from three history draws and a latest file
 * naming P0003, the newest history period, so a poll finds a draw only after serveLatest changes
 * the file. A new draw is appended to the history lists and inserted as grid row 1. It updates the
 * captions and balls, restarts the countdown at 45, and then runs the per-draw update hooks, whose
 * order and conditions the last test pins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "assets/Assets.h"
#include "draw/DrawUpdateHooks.h"
#include "ui/Headless.h"
#include "ui/Model.h"

namespace {

class NewDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.serveDefaultStartupFiles();
    h.server().put(ProgramHarness::historyPath(1), historyText(3));
    h.server().put(ProgramHarness::latestPath(1), "P0003Tavrino24694");
    h.start();
    h.switchTo(0);
  }

  void serveLatest(const Text& text) { h.server().put(ProgramHarness::latestPath(1), text); }
  void nextPoll() { h.nextPoll(); }
  ui::Control grid() { return h.control("高级表格1"); }

  ProgramHarness h;
};

TEST_F(NewDrawTest, NewPeriodGoesOnTopOfTheGridAndIntoTheHistory) {
  serveLatest("P0004Tavrino56789");
  nextPoll();
  const Globals& g = globals();
  EXPECT_EQ(g.latestPeriod, Text("P0004"));
  EXPECT_EQ(g.latestNumbers, Text("56789"));
  EXPECT_EQ(g.lastSeenPeriod, Text("P0004"));
  EXPECT_EQ(g.historyPeriods.items(), (std::vector<Text>{"P0001", "P0002", "P0003", "P0004"}));
  EXPECT_EQ(g.historyNumbers.last(), Text("56789"));

  ui::Control table = grid();
  ASSERT_EQ(table.rowCount(), 5);
  EXPECT_EQ(table.cellValue(1, 0), Text("P0004"));
  EXPECT_EQ(table.cellValue(1, 1), Text("56789"));
  EXPECT_EQ(table.cellValue(2, 0), Text("P0003"));
  const auto state = ui::model::snapshotControl(table.ref());
  const auto& row = *state->grid.rows.at(1);
  // The inserted row gets the same per-column font heights as rows filled on load.
  EXPECT_EQ(row.at(0).style.fontHeight, 20);
  EXPECT_EQ(row.at(1).style.fontHeight, 22);
  EXPECT_EQ(row.at(1).style.fontName, "微软雅黑"_gbk);
  EXPECT_EQ(row.at(1).style.alignment, -1);  // the new row gets no alignment

  // A new draw restarts the countdown at 45.
  EXPECT_EQ(h.control("标签9").caption(), Text("45"));
  EXPECT_EQ(h.control("标签7").caption(), "第P0004期"_gbk);
  // The last ball shows the last digit of 56789.
  EXPECT_EQ(h.control("图片框7").picture(), digitBall(9));
}

TEST_F(NewDrawTest, SamePeriodIsNoNewDraw) {
  nextPoll();
  nextPoll();
  EXPECT_EQ(globals().historyNumbers.count(), 3);
  // Three draws plus the header row; the countdown keeps its waiting caption because no draw
  // arrived.
  EXPECT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(h.control("标签9").caption(), "······"_gbk);
}

TEST_F(NewDrawTest, AnyOtherPeriodCountsAsNewEvenAnOlderOne) {
  // Each period differs from the one seen just before it (P0002 after P0003, then P0003, then
  // P0002 again), so all three are appended. The worker only compares with lastSeenPeriod and
  // never checks order.
  for (const char* period : {"P0002", "P0003", "P0002"}) {
    serveLatest(Text::fromBytes(std::string(period) + "Tavrino11111"));
    nextPoll();
  }
  EXPECT_EQ(globals().historyPeriods.items(),
            (std::vector<Text>{"P0001", "P0002", "P0003", "P0002", "P0003", "P0002"}));
}

TEST_F(NewDrawTest, TextWithoutTwoPiecesIsNoDraw) {
  // Empty text, no separator, nothing after the separator and an error page all parse to no draw.
  for (const char* text : {"", "P0004 56789", "P0004Tavrino", "<html>Bad Gateway</html>"}) {
    serveLatest(Text::fromBytes(std::string(text)));
    nextPoll();
    EXPECT_EQ(globals().historyNumbers.count(), 3) << text;
  }
}

TEST_F(NewDrawTest, TailAfterTheNumbersBecomesPartOfThem) {
  serveLatest("P0004Tavrino56789\r\n");
  nextPoll();
  // The latest file is not split into lines, so the trailing CR LF stays in the numbers.
  EXPECT_EQ(globals().latestNumbers, Text("56789\r\n"));
}

TEST_F(NewDrawTest, CountdownRunsFromFortyFiveToDrawing) {
  serveLatest("P0004Tavrino56789");
  nextPoll();  // tick 20
  ui::Control countdown = h.control("标签9");
  // The countdown steps every 5 ticks: 45 becomes 44 after 5. Another 215 ticks, or 43 steps,
  // reach 1. The next step gives the drawing caption, which then holds.
  h.ticks(5);
  EXPECT_EQ(countdown.caption(), Text("44"));
  h.ticks(215);
  EXPECT_EQ(countdown.caption(), Text("1"));
  h.ticks(5);
  EXPECT_EQ(countdown.caption(), "开奖中"_gbk);
  h.ticks(5);
  EXPECT_EQ(countdown.caption(), "开奖中"_gbk);
}

TEST_F(NewDrawTest, SwitchDuringTheDownloadDropsTheDraw) {
  h.server().put(ProgramHarness::historyPath(2), historyText(2, "Tavrino", 500));
  serveLatest("P0004Tavrino56789");
  const std::string latest = ProgramHarness::latestPath(1);
  // Holding the latest path keeps the worker's download blocked inside the server handler.
  h.server().hold(latest);
  // Tick until the worker is inside its download.
  for (int tick = 0; tick < 19; ++tick) h.ticks(1);
  // After 19 ticks, this waits until the worker sleeps on the stepped clock and advances one tick
  // so tick 20 starts the poll. It then waits until that poll's request reaches the server.
  h.clock().stepped.waitForSleepers(1);
  h.clock().stepped.advance(ProgramHarness::kTickMs);
  h.server().waitForRequests(latest, 1);

  // Lottery 2 is loaded while lottery 1's download is still held.
  h.switchTo(1);
  ASSERT_EQ(globals().currentLottery, 2);
  // Once released, the worker receives P0004 for lottery 1; waiting for it to sleep again means
  // its poll has finished.
  h.server().release();
  h.clock().stepped.waitForSleepers(1);

  // The late draw is dropped, and lottery 2's newest period, count and grid stay as they were
  // loaded.
  EXPECT_EQ(globals().latestPeriod, Text("P0501"));
  EXPECT_EQ(globals().historyNumbers.count(), 2);
  EXPECT_EQ(grid().rowCount(), 3);
}

TEST_F(NewDrawTest, GridGrowsPastFiveHundredRows) {
  h.server().put(ProgramHarness::historyPath(1), historyText(600));
  h.switchTo(0);
  // Loading caps the grid at 500 draw rows, but each new draw still inserts a row: 501 + 2 = 503,
  // while the history holds all 602.
  ASSERT_EQ(grid().rowCount(), 501);
  serveLatest("P0601Tavrino00000");
  nextPoll();
  serveLatest("P0602Tavrino00000");
  nextPoll();
  EXPECT_EQ(grid().rowCount(), 503);
  EXPECT_EQ(globals().historyNumbers.count(), 602);
}

TEST(NewDrawUrls, MissingLatestUrlFindsNoDraw) {
  ProgramHarness h;
  h.serveDefaultStartupFiles();
  // An empty latest-URL list leaves lottery 1 with no latest URL, so the two polls in 40 ticks add
  // nothing.
  h.server().put("/qvxzxsj3.txt", Text());
  h.server().put(ProgramHarness::historyPath(1), historyText(3));
  h.start();
  h.switchTo(0);
  h.ticks(40);
  EXPECT_EQ(globals().historyNumbers.count(), 3);
}

// ---- the order of the per-draw updates

std::vector<std::string> calls;

// The hooks are captureless lambdas, so they log to the file-level calls vector. A name gets
// "(stale)" if the history's last period is not yet the latest period when the hook runs.
void record(const char* name) {
  const Globals& g = globals();
  // Every update must find the new draw in place.
  calls.push_back(std::string(name) + (g.historyPeriods.last() == g.latestPeriod ? "" : "(stale)"));
}

struct FlagCase {
  int direct, combined, trend, front, middle, back;
  std::vector<std::string> expected;
};

TEST_F(NewDrawTest, UpdatesRunInOrderAndOnlyForOpenViews) {
  // Replaces every hook so that each one logs its own name.
  drawUpdateHooks() = DrawUpdateHooks{
      .updatePlanTabs = [] { record("plans"); },
      .updateDirectPlan = [] { record("direct"); },
      .updateCombinedPlans = [] { record("combined"); },
      .appendFrontTrendDraw = [] { record("front"); },
      .appendMiddleTrendDraw = [] { record("middle"); },
      .appendBackTrendDraw = [] { record("back"); },
  };
  // The plans hook always runs. Direct and combined need their flag equal to 1, and a trend hook
  // needs both the trend window flag and its own ready flag equal to 1. Each case serves a fresh
  // period, P0004 to P0008, so every poll is a new draw.
  const std::vector<FlagCase> cases = {
      {1, 1, 1, 1, 1, 1, {"plans", "direct", "combined", "front", "middle", "back"}},
      {0, 0, 0, 0, 0, 0, {"plans"}},
      {0, 1, 0, 1, 1, 1, {"plans", "combined"}},  // trend tables only while the window is open
      {1, 0, 1, 0, 1, 0, {"plans", "direct", "middle"}},
      {2, 0, 1, 1, 0, 1, {"plans", "front", "back"}},  // a flag counts only when it is 1
  };
  int period = 4;
  for (const FlagCase& c : cases) {
    Globals& g = globals();
    g.directPlanOpen = c.direct;
    g.combinedPlanOpen = c.combined;
    g.trendWindowOpen = c.trend;
    g.frontTrendReady = c.front;
    g.middleTrendReady = c.middle;
    g.backTrendReady = c.back;
    calls.clear();
    serveLatest(Text::fromBytes("P000" + std::to_string(period++) + "Tavrino12345"));
    nextPoll();
    EXPECT_EQ(calls, c.expected);
  }
}

}  // namespace
