#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "app/ProgramThreads.h"
#include "trend/TrendKills.h"
#include "trend/TrendTableBuilder.h"
#include "trend/TrendWindow.h"
#include "ui/Headless.h"
#include "ui/Model.h"

namespace {

constexpr TrendGrid kFront = TrendGrid::Front;
constexpr TrendGrid kMiddle = TrendGrid::Middle;
constexpr TrendGrid kBack = TrendGrid::Back;

// Newest first the adjacent differences of these draws are 9876543210, so the kill bases
// are K(1) = 4, K(2) = 4, K(3) = 3, K(4) = 4 and K(5) = 2 (see the kill rules' tests).
const char* const kSevenDraws[] = {"00000", "01010", "02020", "03030", "04040", "05050", "09182"};

Text periodText(int period) {
  char text[16];
  std::snprintf(text, sizeof text, "P%04d", period);
  return Text::fromBytes(std::string(text));
}

// A row as its 29 texts, written in UTF-8; "" for an empty cell.
using RowTexts = std::array<const char*, 29>;

std::vector<Text> textsOf(const RowTexts& utf8) {
  std::vector<Text> out;
  for (const char* s : utf8) out.push_back(fromUtf8(s));
  return out;
}

std::vector<Text> rowOf(ui::Control grid, int row) {
  std::vector<Text> out;
  for (int c = 0; c < 29; ++c) out.push_back(grid.cellValue(row, c));
  return out;
}

// Holds builder threads until opened.
class Gate {
 public:
  void pass() {
    std::unique_lock<std::mutex> hold(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(hold, [&] { return open_; });
  }
  void open() {
    std::lock_guard<std::mutex> hold(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Waits until n threads have reached the gate.
  bool reached(int n) {
    std::unique_lock<std::mutex> hold(mutex_);
    return changed_.wait_for(hold, std::chrono::seconds(30), [&] { return waiting_ >= n; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
};

class TrendWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { h.serveDefaultStartupFiles(); }

  ~TrendWindowTest() override {
    first.open();
    second.open();
    stopTrendBuilders();
    trendBuildHooks() = {};
  }

  // The server's history for lottery 1: the draws with periods P0001 on; the program starts
  // and loads it.
  void startWith(const std::vector<Text>& draws) {
    TextBuilder history;
    for (const Text& numbers : draws) {
      history.append(periodText(++lastPeriod)).append("Tavrino").append(numbers).append("\r\n");
    }
    h.server().put(ProgramHarness::historyPath(1), history.take());
    h.server().put(ProgramHarness::latestPath(1), periodText(lastPeriod) + "Tavrino" + draws.back());
    h.start();
    h.switchTo(0);
  }
  void startWithSevenDraws() {
    std::vector<Text> draws;
    for (const char* numbers : kSevenDraws) draws.push_back(Text::fromBytes(std::string(numbers)));
    startWith(draws);
  }

  // The first three builders to copy the history wait at `first`, the next three at `second`.
  void holdBuildsAfterTheirCopy() {
    trendBuildHooks().copied = [this](TrendGrid) { (copies++ < 3 ? first : second).pass(); };
  }
  void countEndedBuilds() {
    trendBuildHooks().ended = [this](TrendGrid) {
      std::lock_guard<std::mutex> hold(endedMutex);
      ++endedBuilds;
      endedChanged.notify_all();
    };
  }
  bool buildsEnded(int n) {
    std::unique_lock<std::mutex> hold(endedMutex);
    return endedChanged.wait_for(hold, std::chrono::seconds(30), [&] { return endedBuilds >= n; });
  }

  void pressTrendButton() { ui::headless::click(h.control("超级按钮7")); }

  static std::array<int, 4> flags() {
    const Globals& g = globals();
    return {g.trendWindowOpen.load(), g.frontTrendReady.load(), g.middleTrendReady.load(), g.backTrendReady.load()};
  }
  static bool tablesReady() { return flags() == std::array<int, 4>{1, 1, 1, 1}; }
  static bool waitUntilReady() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!tablesReady()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void openAndWait() {
    pressTrendButton();
    ASSERT_TRUE(waitUntilReady());
  }

  // The next period's draw, once the worker has handled it.
  void draw(const Text& numbers) {
    h.server().put(ProgramHarness::latestPath(1), periodText(++lastPeriod) + "Tavrino" + numbers);
    h.nextPoll();
    ASSERT_EQ(globals().latestNumbers, numbers);
  }

  static ui::Control grid(TrendGrid g) { return trendGridControl(g); }

  ProgramHarness h;
  int lastPeriod = 0;
  Gate first, second;
  std::atomic<int> copies{0};
  std::mutex endedMutex;
  std::condition_variable endedChanged;
  int endedBuilds = 0;
};

TEST_F(TrendWindowTest, WindowTabsAndHeaderRows) {
  startWithSevenDraws();
  holdBuildsAfterTheirCopy();
  pressTrendButton();
  ASSERT_TRUE(first.reached(3));
  ui::Control w = trendWindow();
  EXPECT_EQ(w.caption(), "Vorlix-号码走势"_gbk);
  EXPECT_EQ((std::array<int, 2>{w.width(), w.height()}), (std::array<int, 2>{989, 563}));
  ui::Control tabs = ui::controlByName(w, "高级选择夹1");
  ASSERT_EQ(tabs.tabCount(), 3);
  EXPECT_EQ(tabs.tabCaption(0), " 号码走势-前三 "_gbk);
  EXPECT_EQ(tabs.tabCaption(1), " 号码走势-中三 "_gbk);
  EXPECT_EQ(tabs.tabCaption(2), " 号码走势-后三 "_gbk);

  struct Heading {
    TrendGrid g;
    const char* name;
    const char *form, *firstKill, *secondKill;
  };
  const Heading headings[] = {
      {kFront, "高级表格1", "前三", "万位", "百位"},
      {kMiddle, "高级表格7", "中三", "千位", "十位"},
      {kBack, "高级表格8", "后三", "百位", "个位"},
  };
  const std::array<int, 29> widths{105, 30, 30, 30, 30, 30, 38, 0,  0,  38, 38, 25, 25, 25, 25,
                                   25,  25, 25, 25, 25, 25, 38, 38, 38, 38, 38, 38, 38, 38};
  const int back = rgbColor(238, 243, 251);
  for (const Heading& hd : headings) {
    SCOPED_TRACE(hd.name);
    ui::Control g = ui::controlByName(w, hd.name);
    EXPECT_EQ(g, grid(hd.g));
    // Before its builder writes, a grid shows its header row alone.
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.columnCount(), 29);
    EXPECT_EQ(rowOf(g, 0), textsOf({"期数", "开奖号码", "", "", "", "", hd.form, "", "", "连码", "路数", "跨度", "", "", "",
                                    "", "", "", "", "", "", "杀码", hd.firstKill, "杀码", hd.secondKill, "杀和值", "",
                                    "杀012", ""}));
    for (int c = 0; c < 29; ++c) EXPECT_EQ(g.columnWidth(c), widths[c]) << "column " << c;
    EXPECT_EQ((std::array<int, 3>{g.cellBackColor(), g.fixedBackColor(), g.gridBackColor()}),
              (std::array<int, 3>{back, back, back}));
  }
  EXPECT_EQ(flags(), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(TrendWindowTest, BuildWritesEveryDrawWithTheDrawBeforeAsItsSourceAndAPredictionRowOnTop) {
  startWithSevenDraws();
  openAndWait();
  for (TrendGrid g : kTrendGrids) {
    // Header, draws 2 to 7 newest first, the prediction row.
    ASSERT_EQ(grid(g).rowCount(), 8);
    for (int row = 2; row <= 7; ++row) EXPECT_EQ(grid(g).cellValue(row, 0), periodText(9 - row));
  }
  ui::Control back = grid(kBack);
  EXPECT_EQ(rowOf(back, 1), textsOf({"8", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                     "", "", "", "", "", "2", "", "0", "", "15", "", "011", ""}));
  // 09182 judged by the predictions made from 05050: digit 5 was killed as 2 and drawn.
  EXPECT_EQ(rowOf(back, 2), textsOf({"P0007", "0", "9", "1", "8", "2", "组六", "", "", "2连", "122", "0", "1", "2", "3",
                                     "4", "5", "6", "7", "8", "9", "3", "对", "2", "错", "09", "对", "111", "对"}));
  EXPECT_EQ(rowOf(back, 7), textsOf({"P0002", "0", "1", "0", "1", "0", "组三", "", "", "2连", "010", "0", "1", "2", "3",
                                     "4", "5", "6", "7", "8", "9", "3", "对", "2", "对", "04", "对", "111", "对"}));
  EXPECT_EQ(back.cellTextColor(2, 6), 0xFF8800);
  EXPECT_EQ(back.cellTextColor(2, 9), 0x80E000);
  EXPECT_EQ(back.cellTextColor(7, 6), 255);
  for (int c = 11; c <= 20; ++c) {
    EXPECT_EQ(back.cellColor(2, c), c == 18 ? 0xFF8800 : -1) << "span 7, column " << c;
    EXPECT_EQ(back.cellColor(7, c), c == 12 ? 0xFF8800 : -1) << "span 1, column " << c;
  }
  EXPECT_EQ((std::array<int, 4>{back.cellColor(2, 22), back.cellColor(2, 24), back.cellColor(2, 26),
                                back.cellColor(2, 28)}),
            (std::array<int, 4>{0xFF8800, 255, 0xFF8800, 0xFF8800}));
  // The other tables kill their own outer positions; the sum and road use K(1) everywhere.
  EXPECT_EQ(rowOf(grid(kFront), 1)[21], Text("4"));
  EXPECT_EQ(rowOf(grid(kFront), 1)[23], Text("2"));
  EXPECT_EQ(rowOf(grid(kFront), 1)[25], Text("14"));
  EXPECT_EQ(rowOf(grid(kFront), 1)[27], Text("211"));
  EXPECT_EQ(rowOf(grid(kMiddle), 1)[21], Text("5"));
  EXPECT_EQ(rowOf(grid(kMiddle), 1)[23], Text("4"));
  EXPECT_EQ(rowOf(grid(kMiddle), 1)[25], Text("22"));
  EXPECT_EQ(rowOf(grid(kMiddle), 1)[27], Text("211"));
  EXPECT_EQ(rowOf(grid(kMiddle), 2)[6], "组六"_gbk);  // 918
  EXPECT_EQ(rowOf(grid(kFront), 2)[10], Text("001"));  // 091

  // The digits of every row below the header in 宋体 30, every cell centred.
  for (int row = 0; row < 8; ++row) {
    for (int c = 0; c < 29; ++c) {
      const bool digit = row >= 1 && c >= 1 && c <= 5;
      EXPECT_EQ(back.cellFontName(row, c), digit ? "宋体"_gbk : Text()) << row << "," << c;
      EXPECT_EQ(back.cellFontHeight(row, c), digit ? 30 : 0) << row << "," << c;
      EXPECT_EQ(back.cellAlignment(row, c), 2) << row << "," << c;
    }
  }
}

TEST_F(TrendWindowTest, NewDrawCompletesThePredictionRowAndOpensTheNext) {
  startWithSevenDraws();
  openAndWait();
  draw("11240");
  ui::Control back = grid(kBack);
  ASSERT_EQ(back.rowCount(), 9);
  // Judged by the predictions that stood in the row: both kill digits were drawn.
  EXPECT_EQ(rowOf(back, 2), textsOf({"P0008", "1", "1", "2", "4", "0", "组六", "", "", "1连", "210", "0", "1", "2", "3",
                                     "4", "5", "6", "7", "8", "9", "2", "错", "0", "错", "15", "对", "011", "对"}));
  // Made from 11240 with the kill bases of the history that now holds it: all four are 4.
  EXPECT_EQ(rowOf(back, 1), textsOf({"9", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                     "", "", "", "", "", "2", "", "4", "", "10", "", "111", ""}));
  EXPECT_EQ(rowOf(back, 3)[0], Text("P0007"));
  // The completed row keeps the build's digit font; the new prediction row has none.
  EXPECT_EQ(back.cellFontName(2, 1), "宋体"_gbk);
  EXPECT_EQ(back.cellFontName(1, 1), Text());

  // 147 shows the road classes 111 that were predicted.
  draw("00147");
  EXPECT_EQ(rowOf(back, 2)[28], "错"_gbk);
  EXPECT_EQ(back.cellColor(2, 28), 255);
  for (TrendGrid g : {kFront, kMiddle}) {
    EXPECT_EQ(grid(g).rowCount(), 10);
    EXPECT_EQ(grid(g).cellValue(2, 0), Text("P0009"));
    EXPECT_EQ(grid(g).cellValue(1, 0), Text("10"));
  }

  // Reopened, the tables are built afresh from the history as it now is, and the builder
  // writes the rows the update wrote.
  std::vector<std::vector<Text>> before;
  for (int row = 1; row <= 3; ++row) before.push_back(rowOf(back, row));
  ui::headless::click(ui::controlByName(trendWindow(), "超级按钮2"));
  EXPECT_FALSE(ui::findWindow("Vorlix-号码走势"_gbk).exists());
  EXPECT_EQ(flags(), (std::array<int, 4>{0, 0, 0, 0}));
  openAndWait();
  ASSERT_EQ(grid(kBack).rowCount(), 10);
  for (int row = 1; row <= 3; ++row) {
    const std::vector<Text> after = rowOf(grid(kBack), row);
    for (int c = 0; c <= 20; ++c) EXPECT_EQ(after[c], before[row - 1][c]) << row << "," << c;
  }
  EXPECT_EQ(rowOf(grid(kBack), 2)[28], "错"_gbk);
}

TEST_F(TrendWindowTest, TableKeepsAtMost510RowsDroppingTheOldest) {
  std::vector<Text> draws;
  for (int i = 0; i < 600; ++i) {
    char numbers[8];
    std::snprintf(numbers, sizeof numbers, "%05d", (i * 12347) % 100000);
    draws.push_back(Text::fromBytes(std::string(numbers)));
  }
  startWith(draws);
  openAndWait();
  ui::Control front = grid(kFront);
  ASSERT_EQ(front.rowCount(), 502);
  // The oldest row shown is draw 101, judged by predictions made from draw 100.
  EXPECT_EQ(front.cellValue(501, 0), Text("P0101"));
  {
    LockHold hold(*globals().uiLock);
    const Globals& g = globals();
    const TrendPredictions fromDraw100 =
        trendPredictions(trendKillBases(g.historyNumbers, g.latestNumbers, 1), draws[99], 1);
    EXPECT_EQ(front.cellValue(501, 21), fromDraw100.firstDigit);
    EXPECT_EQ(front.cellValue(501, 25), fromDraw100.sum);
  }
  for (int i = 1; i <= 8; ++i) draw("12345");
  EXPECT_EQ(front.rowCount(), 510);
  EXPECT_EQ(front.cellValue(509, 0), Text("P0101"));
  draw("12345");
  EXPECT_EQ(front.rowCount(), 510);
  EXPECT_EQ(front.cellValue(509, 0), Text("P0102"));
  EXPECT_EQ(front.cellValue(2, 0), Text("P0609"));
  EXPECT_EQ(front.cellValue(1, 0), Text("610"));
}

TEST_F(TrendWindowTest, DrawsArrivingDuringTheBuildEachGetTheirRowInOrder) {
  startWithSevenDraws();
  holdBuildsAfterTheirCopy();
  pressTrendButton();
  ASSERT_TRUE(first.reached(3));
  draw("11240");
  draw("00347");
  // The worker leaves tables alone while they are being built.
  for (TrendGrid g : kTrendGrids) EXPECT_EQ(grid(g).rowCount(), 1);
  first.open();
  ASSERT_TRUE(waitUntilReady());

  ui::Control back = grid(kBack);
  ASSERT_EQ(back.rowCount(), 10);
  EXPECT_EQ(rowOf(back, 1)[0], Text("10"));
  EXPECT_EQ(rowOf(back, 2)[0], Text("P0009"));
  EXPECT_EQ(rowOf(back, 3)[0], Text("P0008"));
  EXPECT_EQ(rowOf(back, 4)[0], Text("P0007"));
  // Kill bases of the nine-draw history: K(3) = 4, K(5) = 2, K(1) = 4. 11240 is judged by
  // the predictions made from 09182, 00347 by those made from 11240.
  auto kills = [&](int row) {
    const std::vector<Text> r = rowOf(back, row);
    return std::vector<Text>(r.begin() + 21, r.end());
  };
  EXPECT_EQ(kills(3), std::vector<Text>({"3", "对"_gbk, "0", "错"_gbk, "15", "对"_gbk, "011", "对"_gbk}));
  EXPECT_EQ(kills(2), std::vector<Text>({"2", "对"_gbk, "2", "对"_gbk, "10", "对"_gbk, "111", "对"_gbk}));
  EXPECT_EQ(kills(1), std::vector<Text>({"1", "", "5", "", "18", "", "111", ""}));

  // A draw after the build reaches every table once, through the worker.
  draw("55555");
  for (TrendGrid g : kTrendGrids) {
    EXPECT_EQ(grid(g).rowCount(), 11);
    EXPECT_EQ(grid(g).cellValue(2, 0), Text("P0010"));
    EXPECT_EQ(grid(g).cellValue(3, 0), Text("P0009"));
  }
}

// A lottery switch during the build resets nothing: the table goes on from the new lottery's
// newest draw, as the tables already built do with its next one.
TEST_F(TrendWindowTest, LotterySwitchDuringTheBuildBringsInTheNewLotterysNewestDrawOnce) {
  h.server().put(ProgramHarness::historyPath(2), "Q0001Tavrino11111\r\nQ0002Tavrino22222\r\n");
  h.server().put(ProgramHarness::latestPath(2), "Q0002Tavrino22222");
  startWithSevenDraws();
  holdBuildsAfterTheirCopy();
  pressTrendButton();
  ASSERT_TRUE(first.reached(3));
  h.switchTo(1);
  ASSERT_EQ(globals().latestPeriod, Text("Q0002"));
  first.open();
  ASSERT_TRUE(waitUntilReady());
  for (TrendGrid g : kTrendGrids) {
    ui::Control table = grid(g);
    ASSERT_EQ(table.rowCount(), 9);
    EXPECT_EQ(table.cellValue(1, 0), Text("3"));
    EXPECT_EQ(table.cellValue(2, 0), Text("Q0002"));
    EXPECT_EQ(table.cellValue(2, 1), Text("2"));
    EXPECT_EQ(table.cellValue(3, 0), Text("P0007"));
  }
}

TEST_F(TrendWindowTest, BuildersOfAClosedOpeningWriteNothingAndSetNoFlag) {
  startWithSevenDraws();
  holdBuildsAfterTheirCopy();
  countEndedBuilds();
  pressTrendButton();
  ASSERT_TRUE(first.reached(3));
  ui::headless::click(ui::controlByName(trendWindow(), "超级按钮2"));
  EXPECT_EQ(flags(), (std::array<int, 4>{0, 0, 0, 0}));
  draw("11240");  // the window is closed: no table takes it

  // Reopened while the first builders still wait; the new ones wait too.
  pressTrendButton();
  ASSERT_TRUE(second.reached(3));
  first.open();
  ASSERT_TRUE(buildsEnded(3));
  for (TrendGrid g : kTrendGrids) EXPECT_EQ(grid(g).rowCount(), 1) << "only the header row";
  EXPECT_EQ(flags(), (std::array<int, 4>{1, 0, 0, 0}));
  draw("00347");  // no flag is set: the worker leaves the new tables alone

  second.open();
  ASSERT_TRUE(waitUntilReady());
  for (TrendGrid g : kTrendGrids) {
    // One header, draws 2 to 8 of the new builders' copy, 00347 caught up, one prediction row.
    ui::Control table = grid(g);
    ASSERT_EQ(table.rowCount(), 10);
    EXPECT_EQ(table.cellValue(1, 0), Text("10"));
    for (int row = 2; row <= 9; ++row) EXPECT_EQ(table.cellValue(row, 0), periodText(11 - row));
  }
}

TEST_F(TrendWindowTest, EmptyHistoryLeavesTheHeaderRowAndNoReadyFlag) {
  h.start();  // no lottery loaded
  countEndedBuilds();
  openTrendWindow();
  ui::headless::pump();
  ASSERT_TRUE(buildsEnded(3));
  for (TrendGrid g : kTrendGrids) EXPECT_EQ(grid(g).rowCount(), 1);
  EXPECT_EQ(flags(), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(TrendWindowTest, DamagedDrawLeavesItsMissingCellsEmptyAndIsRightOnEveryMark) {
  startWithSevenDraws();
  openAndWait();
  draw("12x45");
  ui::Control back = grid(kBack);
  // Digit 3 is missing: the triple's cells and the predictions made from it stay empty.
  EXPECT_EQ(rowOf(back, 2), textsOf({"P0008", "1", "2", "", "4", "5", "", "", "", "", "", "0", "1", "2", "3", "4", "5",
                                     "6", "7", "8", "9", "2", "对", "0", "对", "15", "对", "011", "对"}));
  for (int c = 11; c <= 20; ++c) EXPECT_EQ(back.cellColor(2, c), -1) << c;
  const std::vector<Text> prediction = rowOf(back, 1);
  EXPECT_EQ(prediction[21], Text(""));
  EXPECT_FALSE(prediction[23].empty());
  EXPECT_EQ(prediction[25], Text(""));
  EXPECT_EQ(prediction[27], Text(""));
  draw("00200");
  EXPECT_EQ(rowOf(back, 2)[22], "对"_gbk);
  EXPECT_EQ(rowOf(back, 2)[26], "对"_gbk);
  EXPECT_EQ(rowOf(back, 2)[28], "对"_gbk);
  // The 前三 triple 12x lacks a digit too; its digit 1 is shown.
  EXPECT_EQ(rowOf(grid(kFront), 3)[1], Text("1"));
  EXPECT_EQ(rowOf(grid(kFront), 3)[6], Text(""));
}

TEST_F(TrendWindowTest, ProgramEndWaitsForTheBuilders) {
  startWithSevenDraws();
  holdBuildsAfterTheirCopy();
  countEndedBuilds();
  pressTrendButton();
  ASSERT_TRUE(first.reached(3));
  std::thread opener([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    first.open();
  });
  h.clock().stepped.shutdown();  // lets the worker stop too
  stopProgramThreads();
  {
    std::lock_guard<std::mutex> hold(endedMutex);
    EXPECT_EQ(endedBuilds, 3) << "the end of the program went on before the builders ended";
  }
  opener.join();
}

TEST_F(TrendWindowTest, PressingTheButtonAgainBringsTheWindowBackUntouched) {
  startWithSevenDraws();
  countEndedBuilds();
  openAndWait();
  ui::Control w = trendWindow();
  ui::headless::click(ui::controlByName(w, "超级按钮1"));
  ASSERT_EQ(w.position(), 2);
  pressTrendButton();
  EXPECT_EQ(w.position(), 0);
  EXPECT_EQ(trendWindow(), w);
  EXPECT_EQ(grid(kBack).rowCount(), 8);
  stopTrendBuilders();
  std::lock_guard<std::mutex> hold(endedMutex);
  EXPECT_EQ(endedBuilds, 3) << "no second set of builders";
}

}  // namespace
