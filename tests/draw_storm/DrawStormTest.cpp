// A storm of new draws: the sample server gains a draw as soon as the worker has taken the
// last one, a thousand times, while the user opens and closes every tool window, opens,
// starts and closes plan tabs, hands plans to the splice window, runs the filters and
// searches schemes. No draw may be lost or taken twice, the worker must never wait for
// ever, and the windows open at the end show every draw in order.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ProgramThreads.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "app/ToolWindows.h"
#include "draw/DrawPollWorker.h"
#include "draw/DrawUpdateHooks.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"
#include "platform/Clock.h"
#include "platform/InternalError.h"
#include "tools/data_server/DataServer.h"
#include "trend/TrendGrid.h"
#include "trend/TrendTableUpdater.h"
#include "trend/TrendWindow.h"
#include "ui/Headless.h"

namespace {

constexpr int kStormDraws = 1000;
// From here on every tool window stays open, so each sees the last draws come in.
constexpr int kCalmFrom = kStormDraws - 60;
constexpr auto kDrawTimeLimit = std::chrono::seconds(60);

// The worker sleeps for real, on a 1 ms tick; the window thread's start-up pauses pass at once.
class StormClock final : public Clock {
 public:
  explicit StormClock(std::thread::id windowThread) : windowThread_(windowThread) {}
  std::int64_t nowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void sleepMs(std::int64_t ms) override {
    if (std::this_thread::get_id() != windowThread_) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

 private:
  std::thread::id windowThread_;
};

int takenDraws() {
  LockHold hold(*globals().uiLock);
  return globals().historyNumbers.count();
}

class DrawStormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    setInternalErrorHandler([](int code, const std::string& message) {
      ADD_FAILURE() << "internal error " << code << ": " << message;
    });
    setClock(std::make_shared<StormClock>(std::this_thread::get_id()));
    DataServerOptions options;
    options.port = 0;
    options.intervalMs = 0;
    options.historyLength = 600;
    options.lotteries = 3;
    server = std::make_unique<DataServer>(options);
    ASSERT_TRUE(server->start());
    ProgramSettings settings;
    settings.dataServerBase = server->baseUrl();
    settings.workerTickMs = 1;
    setProgramSettings(settings);
    drawUpdateHooks() = programDrawUpdates();
    allocateGlobals();
    globals().dataServerBase = Text::fromBytes(server->baseUrl());
    ui::loadWindow(splashWindowLayout());
    ui::headless::pump();
    ui::headless::selectItem(control("组合框3"), 0);
    ui::headless::click(control("超级按钮44"));
    ASSERT_EQ(globals().currentLottery, 1);
  }

  void TearDown() override {
    if (feeder.joinable()) feeder.join();
    stopProgramThreads();
    ui::headless::reset();
    releaseGlobals();
    server.reset();
    setClock(nullptr);
    setInternalErrorHandler(nullptr);
  }

  static ui::Control control(std::string_view name) { return ui::controlByName(mainWindow(), name); }

  // Adds a draw each time the worker has taken the one before; every period in order.
  void startFeeder() {
    feeder = std::thread([this] {
      const int base = takenDraws();
      for (int k = 1; k <= kStormDraws; ++k) {
        server->draws().nextDraw(1);
        served.push_back(splitText(Text::fromBytes(server->draws().latestFile(1)), "Tavrino")[1]);
        const auto deadline = std::chrono::steady_clock::now() + kDrawTimeLimit;
        while (takenDraws() < base + k) {
          if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "draw " << k << " was not taken in time";
            stalled = true;
            break;
          }
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        fed = k;
        if (stalled) break;
      }
      done = true;
    });
  }

  // One round of what a user does, picked by the round's number.
  void userRound(int round, bool keepWindowsOpen) {
    const ui::Control tabs = control("高级选择夹1");
    const List<PlanButton>& plays = planButtons();
    ui::headless::selectTab(tabs, 0);
    ui::headless::click(control(toUtf8(plays[round % plays.count() + 1].formName)));
    const int tab = tabs.currentTab();
    if (tab > 0) {
      ui::headless::click(planTabControls(tab).startPlanButton);
      if (round % 3 == 0) ui::headless::tick(planTabControls(tab).spliceCallCheck);
      if (round % 4 == 1) searchSchemes(planTabControls(tab).searchFilterButton);
    }
    if (!keepWindowsOpen && tabs.tabCount() > 6) ui::headless::click(control("超级按钮34"));

    ui::headless::selectTab(tabs, 0);
    for (const ToolButton& tool : toolButtons()) {
      if (tool.open) ui::headless::click(control(tool.name));
    }
    for (const char* filter : {"四星缩水", "二星缩水"}) {
      const ui::Control window = ui::findWindow(fromUtf8(filter));
      if (window.exists()) ui::headless::click(ui::controlByName(window, "超级按钮1"));
    }
    if (!keepWindowsOpen) {
      for (const ui::Control& window : ui::openWindows()) {
        if (window != mainWindow() && (round + window.ref().id) % 2 == 0) ui::headless::closeWindow(window);
      }
    }
    ui::headless::takeMessages();
  }

  // The tab's search button, then a straight search over the newest draws; its thread runs on
  // while the storm goes on, and a later round may close its window under it.
  static void searchSchemes(const ui::Control& searchButton) {
    ui::headless::click(searchButton);
    const ui::Control window = ui::findWindow("Vorlix-方案搜索"_gbk);
    if (!window.exists()) return;
    auto named = [&](std::string_view name) { return ui::controlByName(window, name); };
    ui::headless::type(named("编辑框1"), "60");
    ui::headless::type(named("编辑框5"), "2");
    ui::headless::type(named("编辑框7"), "19");
    ui::headless::type(named("编辑框6"), "-100000");
    if (named("选择框2").checked() == 0) ui::headless::tick(named("选择框2"));
    ui::headless::type(named("编辑框4"), "1,2,4");
    ui::headless::takeMessages();
    ui::headless::click(named("超级按钮4"));  // hidden while a search runs: then nothing happens
    EXPECT_TRUE(ui::headless::takeMessages().empty()) << "the search refused its conditions";
  }

  std::unique_ptr<DataServer> server;
  std::thread feeder;
  std::vector<Text> served;  // written by the feeder alone until done
  std::atomic<int> fed{0};
  std::atomic<bool> done{false};
  std::atomic<bool> stalled{false};
};

TEST_F(DrawStormTest, AThousandDrawsWhileTheUserWorksEveryWindowLoseNothing) {
  const int before = globals().historyNumbers.count();
  startFeeder();
  int rounds = 0;
  for (; !done; ++rounds) userRound(rounds, fed >= kCalmFrom);
  feeder.join();
  ASSERT_FALSE(stalled);
  ui::headless::pump();
  // The storm has met the user, not passed beside him.
  EXPECT_GT(rounds, 10);
  int toolWindows = 0;
  for (const ToolButton& tool : toolButtons()) toolWindows += tool.open ? 1 : 0;
  EXPECT_GE(static_cast<int>(ui::openWindows().size()), 1 + toolWindows);  // the search's may be open too

  // The trend window stays open through the calm, but its tables may still be building when
  // the last draw comes, each row in turn with the worker and the user: each must end whole.
  const Globals& g = globals();
  ASSERT_TRUE(trendWindow().exists());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (const TrendGrid which : kTrendGrids) {
    while ((g.*trendGridSpec(which).ready).load() != 1) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a trend table was not built within two minutes";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  LockHold hold(*g.uiLock);
  ASSERT_EQ(g.historyNumbers.count(), before + kStormDraws);
  ASSERT_EQ(g.historyPeriods.count(), before + kStormDraws);
  for (int k = 1; k <= kStormDraws; ++k) {
    ASSERT_EQ(g.historyPeriods[before + k], served[static_cast<std::size_t>(k - 1)]) << "draw " << k;
  }
  // The history grid: the storm's draws newest first above the switch's 500 rows.
  const ui::Control grid = control("高级表格1");
  ASSERT_EQ(grid.rowCount(), 1 + 500 + kStormDraws);
  for (int row = 1; row <= kStormDraws; ++row) {
    ASSERT_EQ(grid.cellValue(row, 0), served[static_cast<std::size_t>(kStormDraws - row)]) << "row " << row;
  }
  // Each trend table: the prediction row, then every draw newest first.
  for (const TrendGrid which : kTrendGrids) {
    const ui::Control table = trendGridControl(which);
    ASSERT_GT(table.rowCount(), 2);
    for (int row = 2; row < table.rowCount(); ++row) {
      ASSERT_EQ(table.cellValue(row, 0), g.historyPeriods[g.historyPeriods.count() + 2 - row]) << "row " << row;
    }
  }
}

}  // namespace
