/*
 * Drives the main window through ProgramHarness, which serves start-up files from a FileServer,
 * records window sleeps on its clock and finds controls by name. The start tests cover the order
 * of banner fetches and pauses, how the downloaded lists are split, the window's state once
 * started, and where the home tab's buttons sit. The close tests first add plan-tab clones to the
 * global control lists. They then check that 超级按钮29 or a window-manager close destroys every clone
 * and ends with exit code 0, even while a download is held unanswered. Each test puts its files
 * before h.start(), because start reads them.
 */
#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "app/ProgramThreads.h"
#include "assets/Assets.h"
#include "draw/DrawPollWorker.h"
#include "ui/Headless.h"

namespace {

class MainWindowStartTest : public ::testing::Test {
 protected:
  // Runs before each test body, so a file a test puts afterwards replaces the default; the empty
  // files in NothingFromTheServerStillStarts show this.
  void SetUp() override { h.serveDefaultStartupFiles(); }
  ProgramHarness h;
};

TEST_F(MainWindowStartTest, BannersAreFetchedEachFollowedByOneSecond) {
  FileServer& s = h.server();
  // An empty line is an empty URL: no fetch, an empty picture, still a pause.
  s.put("/hftpdz.txt", Text::fromBytes(s.url("/b1.png") + "\r\n\r\n" + s.url("/b3.png") + "\r\n"));
  s.put("/b1.png", Bytes("first"));
  s.put("/b3.png", Bytes("third"));
  std::vector<std::pair<int, int>> fetchedAtPause;
  int laterFilesFetchedDuringPauses = 0;  // the other start-up files come after the last pause
  // Runs at each pause and records how many times each banner had been requested by then, which
  // shows whether a fetch came before or after its pause.
  h.clock().onWindowSleep = [&] {
    fetchedAtPause.emplace_back(s.requests("/b1.png"), s.requests("/b3.png"));
    for (const char* file : {"/qvxmc3.txt", "/qvxlssj3.txt", "/qvxzxsj3.txt", "/ggxx.txt"}) {
      laterFilesFetchedDuringPauses += s.requests(file);
    }
  };
  h.start();

  EXPECT_EQ(h.clock().windowSleeps, (std::vector<std::int64_t>{1000, 1000, 1000}));
  // Pause 1 follows the fetch of b1 {1,0}; pause 2 follows the empty line with no fetch {1,0};
  // pause 3 follows the fetch of b3 {1,1}.
  EXPECT_EQ(fetchedAtPause, (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(laterFilesFetchedDuringPauses, 0);
  // Every start-up file is requested exactly once, with no retry or second read.
  for (const char* file : {"/hftpdz.txt", "/qvxmc3.txt", "/qvxlssj3.txt", "/qvxzxsj3.txt", "/ggxx.txt"}) {
    EXPECT_EQ(s.requests(file), 1) << file;
  }
  // The empty line keeps its place as an empty picture, so picture positions match line positions.
  EXPECT_EQ(globals().bannerPictures.items(), (std::vector<Bytes>{"first", "", "third"}));
  // bannerIndex is 1 while 图片框1 shows the first picture, so the index counts from 1.
  EXPECT_EQ(globals().bannerIndex, 1);
  EXPECT_EQ(h.control("图片框1").picture(), Bytes("first"));
}

TEST_F(MainWindowStartTest, ListsFollowTheSplitRules) {
  // Empty fields between commas are kept, but the empty field after the final comma is not, which
  // gives four names.
  h.server().put("/qvxmc3.txt", "甲,乙,,丙,"_gbk);
  // A trailing CRLF adds no empty last URL.
  h.server().put("/qvxlssj3.txt", Text("u1\r\nu2\r\n"));
  // A leading blank line is kept as an empty first URL.
  h.server().put("/qvxzxsj3.txt", Text("\r\nv2"));
  h.start();
  const Globals& g = globals();
  EXPECT_EQ(g.lotteryNames.items(), (std::vector<Text>{"甲"_gbk, "乙"_gbk, "", "丙"_gbk}));
  EXPECT_EQ(g.historyUrls.items(), (std::vector<Text>{"u1", "u2"}));
  EXPECT_EQ(g.latestUrls.items(), (std::vector<Text>{"", "v2"}));
  ui::Control combo = h.control("组合框3");
  ASSERT_EQ(combo.itemCount(), 4);
  EXPECT_EQ(combo.itemText(0), "甲"_gbk);
  EXPECT_EQ(combo.itemText(2), Text());
  // The combo gets one item per name, the blank one included, and none is selected.
  EXPECT_EQ(combo.selectedIndex(), -1);
}

TEST_F(MainWindowStartTest, WindowIsReadyAfterItsCreatedHandler) {
  h.start();
  const Globals& g = globals();
  EXPECT_EQ(ui::openWindows().size(), 1u);  // the splash went
  EXPECT_EQ(h.window().caption(), "Vorlix智能系统"_gbk);
  EXPECT_EQ(h.window().width(), 1200);
  EXPECT_EQ(h.window().height(), 720);
  // The created handler must have made the lock before the window counts as ready.
  EXPECT_TRUE(g.uiLock != nullptr);
  EXPECT_TRUE(drawPollWorkerRunning());
  ASSERT_EQ(g.digitPictures.count(), 10);
  // digitPictures counts from 1, so entry d+1 holds the ball for digit d, giving ten entries for
  // digits 0 to 9.
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(g.digitPictures[d + 1], digitBall(d)) << d;
  EXPECT_TRUE(h.control("透明标签1").visible());
  EXPECT_EQ(h.control("标签9").caption(), "······"_gbk);
  EXPECT_EQ(h.control("标签7").caption(), "第201910101120期 开奖"_gbk);
  EXPECT_EQ(h.control("高级选择夹1").tabCount(), 1);
  EXPECT_EQ(h.control("高级选择夹1").tabCaption(0), " 首页功能区 "_gbk);
  EXPECT_FALSE(h.control("外形框11").visible());
  EXPECT_FALSE(h.control("超级按钮34").visible());
  EXPECT_EQ(g.currentLottery, 0);
  EXPECT_TRUE(g.historyNumbers.empty());
  EXPECT_EQ(g.positionGroupPlans.count(), 6);
  EXPECT_EQ(g.slotStars.count(), 10);
  // slotStars has ten entries, and the last one, at index 10, starts at 0.
  EXPECT_EQ(g.slotStars[10], 0);
}

TEST_F(MainWindowStartTest, NothingFromTheServerStillStarts) {
  for (const char* file : {"/hftpdz.txt", "/qvxmc3.txt", "/qvxlssj3.txt", "/qvxzxsj3.txt", "/ggxx.txt"}) {
    h.server().put(file, Text());
  }
  h.start();
  const Globals& g = globals();
  EXPECT_TRUE(g.bannerPictures.empty());
  EXPECT_TRUE(g.lotteryNames.empty());
  EXPECT_TRUE(g.historyUrls.empty());
  EXPECT_TRUE(g.latestUrls.empty());
  EXPECT_EQ(h.control("组合框3").itemCount(), 0);
  EXPECT_TRUE(h.control("图片框1").picture().empty());
  // Pins the width 标签15 gets when every file is empty.
  EXPECT_EQ(h.control("标签15").width(), -25);
  // No banner lines means no pauses at all.
  EXPECT_TRUE(h.clock().windowSleeps.empty());
}

TEST_F(MainWindowStartTest, HomeTabHoldsEveryButtonUnderTheCover) {
  h.start();
  ui::Control cover = h.control("透明标签1");
  const std::vector<std::string> buttons = {
      "超级按钮1",  "超级按钮2",  "超级按钮4",  "超级按钮3",  "超级按钮6",  "超级按钮5",  "超级按钮39",
      "超级按钮40", "超级按钮41", "超级按钮31", "超级按钮35", "超级按钮37", "超级按钮36", "超级按钮38",
      "超级按钮8",  "超级按钮10", "超级按钮42", "超级按钮43", "超级按钮45", "超级按钮46", "超级按钮47",
      "超级按钮11", "超级按钮48", "超级按钮49", "超级按钮12", "超级按钮16", "超级按钮17", "超级按钮19",
      "超级按钮20", "超级按钮21", "超级按钮7",  "超级按钮9",  "超级按钮13", "超级按钮14", "超级按钮15",
      "超级按钮18"};
  for (const std::string& name : buttons) {
    ui::Control b = h.control(name);
    ASSERT_TRUE(b.exists()) << name;
    EXPECT_EQ(b.parent(), h.control("高级选择夹1")) << name;
    // The bounds checks are inclusive, so a button may touch an edge of 透明标签1 but not cross it.
    EXPECT_GE(b.left(), cover.left()) << name;
    EXPECT_GE(b.top(), cover.top()) << name;
    EXPECT_LE(b.left() + b.width(), cover.left() + cover.width()) << name;
    EXPECT_LE(b.top() + b.height(), cover.top() + cover.height()) << name;
  }
  EXPECT_EQ(h.control("超级按钮48").caption(), "千百个直"_gbk);
}

class MainWindowCloseTest : public MainWindowStartTest {
 protected:
  // Two plan tabs made the way the plan-tab code makes them: a tab and sixteen copies.
  std::vector<ui::Control> openTwoPlanTabs() {
    // kTemplate and lists pair by index: the clone of the k-th template goes into the k-th global
    // list, so both arrays must keep the same order and length of 16.
    static const char* const kTemplate[] = {"外形框11", "标签12", "组合框1", "标签10", "组合框2", "标签11",
                                            "编辑框3",  "选择框2", "超级按钮30", "超级按钮32", "高级表格2",
                                            "超级编辑框1", "选择框3", "超级按钮33", "标签13", "外形框12"};
    Globals& g = globals();
    List<ui::ControlRef>* lists[] = {&g.tabPanel,     &g.schemeCaption,   &g.schemeCombo,     &g.codeCountCaption,
                                     &g.codeCountCombo, &g.cycleCaption,  &g.cycleEdit,       &g.reverseCheck,
                                     &g.startPlanButton, &g.searchFilterButton, &g.planGrid,  &g.betListBox,
                                     &g.spliceCallCheck, &g.copyNumbersButton, &g.planReportLabel, &g.tabDivider};
    std::vector<ui::Control> copies;
    // Two tabs of 16 clones each give the 32 copies returned.
    for (int tab = 1; tab <= 2; ++tab) {
      h.control("高级选择夹1").addTab(" 计划 "_gbk);
      for (int k = 0; k < 16; ++k) {
        // Each clone's ref is appended to a global list, which is where the close path finds the
        // controls it must destroy.
        ui::Control copy = h.control(kTemplate[k]).clone();
        lists[k]->append(copy.ref());
        copies.push_back(copy);
      }
    }
    return copies;
  }
};

TEST_F(MainWindowCloseTest, CloseButtonDestroysPlanTabControlsAndEndsWithZero) {
  h.start();
  const std::vector<ui::Control> copies = openTwoPlanTabs();
  ui::headless::click(h.control("超级按钮29"));
  EXPECT_EQ(ui::headless::programExitCode(), 0);
  for (const ui::Control& c : copies) EXPECT_FALSE(c.exists());
}

// With no clones added, closing still ends with 0.
TEST_F(MainWindowCloseTest, HomeTabOnlyEndsWithZero) {
  h.start();
  ui::headless::click(h.control("超级按钮29"));
  EXPECT_EQ(ui::headless::programExitCode(), 0);
}

TEST_F(MainWindowCloseTest, WindowManagerCloseDoesWhatTheCloseButtonDoes) {
  h.start();
  const std::vector<ui::Control> copies = openTwoPlanTabs();
  ui::headless::closeWindow(h.window());
  EXPECT_EQ(ui::headless::programExitCode(), 0);
  for (const ui::Control& c : copies) EXPECT_FALSE(c.exists());
}

TEST_F(MainWindowCloseTest, CloseDuringAPollThatGetsNoAnswerEndsAtOnce) {
  h.server().put(ProgramHarness::historyPath(1), historyText(3));
  // Registering stopProgramThreads makes the worker stop when the close ends the program.
  ui::atProgramEnd(stopProgramThreads);  // as the program's own end routine does first
  h.start();
  h.switchTo(0);
  const std::string latest = ProgramHarness::latestPath(1);
  // The server keeps the latest request open without answering until release().
  h.server().hold(latest);
  // Tick until the worker sits in its download, which the server never answers.
  h.ticks(19);
  h.clock().stepped.waitForSleepers(1);
  h.clock().stepped.advance(ProgramHarness::kTickMs);
  h.server().waitForRequests(latest, 1);

  // Should closing wait for the download, the server lets go after a while (well before the
  // stall limit would end it) and says so.
  std::mutex mutex;
  std::condition_variable done;
  bool closed = false;
  bool releasedByWatchdog = false;
  // If the close has not returned within five seconds, the watchdog releases the held download and
  // records that, so a close that waits on the download fails instead of hanging.
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> hold(mutex);
    if (!done.wait_for(hold, std::chrono::seconds(5), [&] { return closed; })) {
      releasedByWatchdog = true;
      h.server().release();
    }
  });
  ui::headless::click(h.control("超级按钮29"));
  {
    // closed is set under the mutex that wait_for re-checks, so the notify_all that follows cannot
    // be missed.
    std::lock_guard<std::mutex> hold(mutex);
    closed = true;
  }
  done.notify_all();
  watchdog.join();

  // The close returned by itself, before the watchdog released anything.
  EXPECT_FALSE(releasedByWatchdog);
  EXPECT_EQ(ui::headless::programExitCode(), 0);
  EXPECT_FALSE(drawPollWorkerRunning());
  // Ends the hold in case the watchdog did not, so no request stays open after the test.
  h.server().release();
}

TEST_F(MainWindowStartTest, MinimiseButtonMinimisesMainWindow) {
  h.start();
  ui::headless::click(h.control("超级按钮28"));
  EXPECT_EQ(h.window().position(), 2);
}

}  // namespace
