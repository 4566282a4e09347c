/*
 * Checks what switching lottery does, through ProgramHarness. switchTo takes a 0-based list index
 * and loads lottery index + 1: it downloads that lottery's history, fills the global history lists
 * and the grid, and shows the newest draw in control 标签7 and the five ball pictures. A switch that
 * yields no draw shows one message and keeps whatever was loaded before. Every switch, failed or
 * not, hides the cover control 透明标签1.
 */
#include <gtest/gtest.h>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "assets/Assets.h"
#include "ui/Headless.h"
#include "ui/Model.h"

namespace {

using ui::headless::MessageRecord;

class LotterySwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.serveDefaultStartupFiles();
    h.start();
  }

  ui::Control grid() { return h.control("高级表格1"); }
  ui::Control cover() { return h.control("透明标签1"); }

  // Reads one cell's style from a model snapshot; at() throws on a row or column outside the grid.
  ui::model::CellStyle cellStyle(int row, int column) {
    return ui::model::snapshotControl(grid().ref())->grid.rows.at(row)->at(column).style;
  }

  // The five ball picture controls in display order, one per digit of the shown numbers.
  std::vector<Bytes> shownBalls() {
    std::vector<Bytes> balls;
    for (const char* name : {"图片框3", "图片框4", "图片框5", "图片框6", "图片框7"}) {
      balls.push_back(h.control(name).picture());
    }
    return balls;
  }

  ProgramHarness h;
};

TEST_F(LotterySwitchTest, WithoutSelectionOnlyAsks) {
  // Clicking 超级按钮44 with no lottery chosen only shows the choose-first message: nothing is
  // downloaded and the cover stays.
  ui::headless::click(h.control("超级按钮44"));
  EXPECT_EQ(ui::headless::takeMessages(), (std::vector<MessageRecord>{{"请先选择彩种后再刷新数据"_gbk, Text()}}));
  EXPECT_TRUE(cover().visible());
  EXPECT_EQ(globals().currentLottery, 0);
  EXPECT_EQ(h.server().requests(ProgramHarness::historyPath(1)), 0);
}

TEST_F(LotterySwitchTest, LoadsHistoryNewestFirstAndShowsLatestDraw) {
  // Two draws, oldest first in the file; the grid shows them newest first under a header row.
  h.server().put(ProgramHarness::historyPath(2), "20240101001Tavrino01234\r\n20240101002Tavrino56789\r\n");
  h.switchTo(1);

  EXPECT_TRUE(ui::headless::takeMessages().empty());
  EXPECT_FALSE(cover().visible());
  const Globals& g = globals();
  EXPECT_EQ(g.currentLottery, 2);
  EXPECT_EQ(g.historyPeriods.items(), (std::vector<Text>{"20240101001", "20240101002"}));
  EXPECT_EQ(g.historyNumbers.items(), (std::vector<Text>{"01234", "56789"}));
  EXPECT_EQ(g.latestPeriod, Text("20240101002"));
  EXPECT_EQ(g.latestNumbers, Text("56789"));
  // lastSeenPeriod starts at the newest loaded period, so a poll that returns the same period
  // finds no new draw.
  EXPECT_EQ(g.lastSeenPeriod, Text("20240101002"));

  ui::Control table = grid();
  // One header row plus one row per draw.
  ASSERT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.cellValue(0, 0), "开奖期数"_gbk);
  EXPECT_EQ(table.cellValue(0, 1), "开奖号码"_gbk);
  EXPECT_EQ(table.cellValue(1, 0), Text("20240101002"));
  EXPECT_EQ(table.cellValue(1, 1), Text("56789"));
  EXPECT_EQ(table.cellValue(2, 0), Text("20240101001"));
  // Both columns have fixed widths, and the grid, its cells and the fixed header share one
  // background colour.
  EXPECT_EQ(table.columnWidth(0), 135);
  EXPECT_EQ(table.columnWidth(1), 80);
  EXPECT_EQ(table.gridBackColor(), rgbColor(238, 243, 251));
  EXPECT_EQ(cellStyle(0, 0).fontHeight, 19);
  EXPECT_EQ(cellStyle(2, 0).fontHeight, 20);
  EXPECT_EQ(cellStyle(2, 1).fontHeight, 22);
  EXPECT_EQ(cellStyle(2, 1).fontName, "微软雅黑"_gbk);
  EXPECT_EQ(cellStyle(2, 1).alignment, 2);
  EXPECT_EQ(table.cellBackColor(), rgbColor(238, 243, 251));
  EXPECT_EQ(table.fixedBackColor(), rgbColor(238, 243, 251));
  // Every cell, header row included: one font, centred; the heights go by row and column.
  const int heights[3][2] = {{19, 19}, {20, 22}, {20, 22}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      SCOPED_TRACE(testing::Message() << "cell " << row << "," << column);
      EXPECT_EQ(cellStyle(row, column).fontName, "微软雅黑"_gbk);
      EXPECT_EQ(cellStyle(row, column).fontHeight, heights[row][column]);
      EXPECT_EQ(cellStyle(row, column).alignment, 2);
    }
  }

  EXPECT_EQ(h.control("标签7").caption(), "第"_gbk + "20240101002" + "期"_gbk);
  // Each digit of the newest numbers, 56789, picks its ball picture from left to right.
  EXPECT_EQ(shownBalls(), (std::vector<Bytes>{digitBall(5), digitBall(6), digitBall(7), digitBall(8), digitBall(9)}));
}

TEST_F(LotterySwitchTest, ShortNumbersShowBallsOfZero) {
  // The numbers 12 fill only two balls; the three missing digits show the 0 ball.
  h.server().put(ProgramHarness::historyPath(1), "P1Tavrino12");
  h.switchTo(0);
  EXPECT_EQ(shownBalls(), (std::vector<Bytes>{digitBall(1), digitBall(2), digitBall(0), digitBall(0), digitBall(0)}));
}

TEST_F(LotterySwitchTest, OverFiveHundredDrawsShowsTheNewestFiveHundred) {
  // All 620 draws stay in the history lists, but the grid stops at 500 draw rows. Rows 1 to 500
  // hold P0620 down to P0121, since 620 - 500 + 1 = 121.
  h.server().put(ProgramHarness::historyPath(1), historyText(620));
  h.switchTo(0);
  const Globals& g = globals();
  EXPECT_EQ(g.historyNumbers.count(), 620);
  EXPECT_EQ(g.latestPeriod, Text("P0620"));
  ui::Control table = grid();
  ASSERT_EQ(table.rowCount(), 501);
  EXPECT_EQ(table.cellValue(1, 0), Text("P0620"));
  EXPECT_EQ(table.cellValue(500, 0), Text("P0121"));
  EXPECT_EQ(table.cellValue(500, 1), g.historyNumbers[121]);
}

TEST_F(LotterySwitchTest, LotteryThreeSplitsAtItsOwnSeparator) {
  // Lottery 3's history is built with its own separator and loads just like the others.
  h.server().put(ProgramHarness::historyPath(3), historyText(3, "Kestrun软件"_gbk));
  h.switchTo(2);
  EXPECT_EQ(globals().currentLottery, 3);
  EXPECT_EQ(globals().historyPeriods.items(), (std::vector<Text>{"P0001", "P0002", "P0003"}));
  EXPECT_EQ(globals().latestNumbers, Text("24694"));
}

// A failed download, an error page or a file in the wrong format: nothing is loaded, the
// cover is lifted all the same, and an earlier lottery stays loaded with its grid.
TEST_F(LotterySwitchTest, NoDrawKeepsTheOldLottery) {
  // Lottery 1 loads normally. Lottery 2 serves an error page with no separator, and lottery 3
  // serves the shared separator, so neither of them yields a draw.
  h.server().put(ProgramHarness::historyPath(1), historyText(4));
  h.server().put(ProgramHarness::historyPath(2), "<html>Not Found</html>\r\n");
  h.server().put(ProgramHarness::historyPath(3), historyText(2));  // lottery 3 wants the other separator
  h.switchTo(0);
  ASSERT_EQ(globals().currentLottery, 1);
  const Bytes ballsBefore = h.control("图片框3").picture();

  // Each failure shows the no-numbers message once and leaves lottery 1's lists, its grid of 4
  // draws, its caption and its balls untouched.
  for (int index : {1, 2}) {
    SCOPED_TRACE(index);
    h.switchTo(index);
    EXPECT_EQ(ui::headless::takeMessages(),
              (std::vector<MessageRecord>{{"没有获取到号码，请联系管人员"_gbk, Text()}}));
    EXPECT_EQ(globals().currentLottery, 1);
    EXPECT_EQ(globals().historyNumbers.count(), 4);
    EXPECT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(h.control("标签7").caption(), "第P0004期"_gbk);
    EXPECT_EQ(h.control("图片框3").picture(), ballsBefore);
  }
}

TEST_F(LotterySwitchTest, FirstFailedSwitchStillLiftsTheCover) {
  h.switchTo(0);  // the server has no history file: 404, empty body
  EXPECT_EQ(ui::headless::takeMessages().size(), 1u);
  EXPECT_FALSE(cover().visible());
  EXPECT_EQ(globals().currentLottery, 0);
  EXPECT_TRUE(globals().historyNumbers.empty());
  // With nothing loaded before, control 标签7 still shows its initial caption.
  EXPECT_EQ(h.control("标签7").caption(), "第201910101120期 开奖"_gbk);
}

// The URL lists may be shorter than the lottery list.
TEST(LotterySwitchUrls, MissingUrlReadsAsAFailedDownload) {
  ProgramHarness h;
  h.serveDefaultStartupFiles();
  // The history URL list holds one line, lottery 1's URL, so lottery 2 has no entry to download
  // from.
  h.server().put("/qvxlssj3.txt", Text::fromBytes(h.server().url(ProgramHarness::historyPath(1))));
  h.server().put(ProgramHarness::historyPath(1), historyText(2));
  h.start();
  h.switchTo(1);
  EXPECT_EQ(ui::headless::takeMessages(), (std::vector<MessageRecord>{{"没有获取到号码，请联系管人员"_gbk, Text()}}));
  EXPECT_EQ(globals().currentLottery, 0);
}

}  // namespace
