// The program against the sample server turned hostile: whatever the server sends, the
// program starts, answers its user, keeps the lottery it had and says so where it has a
// message for it; once the server heals, the next draw comes in as usual.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "platform/Pictures.h"
#include "tools/data_server/DataServer.h"
#include "ui/Headless.h"

namespace {

constexpr int kHistory = 30;
const Text kNoDrawsMessage = "没有获取到号码，请联系管人员"_gbk;

class HostileServerTest : public ::testing::Test {
 protected:
  void startServer(Hostility mode) {
    DataServerOptions options;
    options.port = 0;
    options.intervalMs = 0;
    options.historyLength = kHistory;
    options.lotteries = 3;
    options.hostility = mode;
    server = std::make_unique<DataServer>(options);
    ASSERT_TRUE(server->start());
    globals().dataServerBase = Text::fromBytes(server->baseUrl());
    // The server draws its banners on first demand, which a sanitizer build makes slower than
    // the program's time-out: have them drawn before the program asks. A bad picture is made
    // from a drawn banner in every mode, and is small even where the banners are 100 MB.
    httplib::Client warmUp(server->baseUrl());
    warmUp.set_read_timeout(std::chrono::minutes(5));
    ASSERT_TRUE(warmUp.Get("/banner/bad/1"));
  }

  // A program of its own for each case; the old one goes before the server it talked to.
  ProgramHarness& freshProgram() {
    h.reset();
    server.reset();
    h = std::make_unique<ProgramHarness>();
    return *h;
  }

  void TearDown() override {
    h.reset();
    server.reset();
  }

  std::vector<Text> messages() {
    std::vector<Text> texts;
    for (const auto& m : ui::headless::takeMessages()) texts.push_back(m.text);
    return texts;
  }

  std::unique_ptr<ProgramHarness> h;
  std::unique_ptr<DataServer> server;
};

struct StartCase {
  Hostility mode;
  int lotteries;  // items of the lottery box
  int banners;    // elements of bannerPictures
  int fetchedBanners;  // of them, those that are not empty
  int draws;  // draws lottery 1 loads; 0: the switch fails
};

// What each spoiled start leaves: the lists as sent, failed downloads as empty bytes.
TEST_F(HostileServerTest, TheProgramStartsFromAnyServerAndTheSwitchLoadsOrSaysNothingCame) {
  const StartCase cases[] = {
      {Hostility::None, 3, 3, 3, kHistory},
      {Hostility::NotFound, 1, 1, 0, 0},
      {Hostility::ServerError, 1, 1, 0, 0},
      {Hostility::Huge, 3, 3, 0, 0},
      {Hostility::LongLines, 4, 4, 3, kHistory + 2},
      {Hostility::NotGbk, 5, 3, 3, kHistory + 1},
      {Hostility::OtherSchemes, 3, 5, 0, 0},
      {Hostility::NoUrls, 3, 0, 0, 0},
      {Hostility::BadPictures, 3, kBadPictureCount, kBadPictureCount, kHistory},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(std::string(hostilityName(c.mode)));
    ProgramHarness& fresh = freshProgram();
    startServer(c.mode);
    ASSERT_TRUE(fresh.start().exists());
    const Globals& g = globals();
    EXPECT_EQ(fresh.control("组合框3").itemCount(), c.lotteries);
    ASSERT_EQ(g.bannerPictures.count(), c.banners);
    int fetched = 0;
    for (const Bytes& banner : g.bannerPictures) {
      fetched += banner.empty() ? 0 : 1;
      if (c.mode == Hostility::BadPictures) {
        EXPECT_FALSE(decodePicture(banner).has_value());
      }
    }
    EXPECT_EQ(fetched, c.fetchedBanners);
    // The worker shows every banner in turn without stopping.
    fresh.ticks(25 * (c.banners + 1));

    fresh.switchTo(0);
    if (c.draws == 0) {
      EXPECT_EQ(g.currentLottery, 0);
      EXPECT_EQ(messages(), std::vector<Text>{kNoDrawsMessage});
    } else {
      EXPECT_EQ(g.currentLottery, 1);
      EXPECT_EQ(g.historyNumbers.count(), c.draws);
      EXPECT_EQ(fresh.control("高级表格1").rowCount(), c.draws + 1);
      EXPECT_TRUE(messages().empty());
    }
  }
}

struct DrawFileCase {
  Hostility mode;
  int reloadDraws;  // draws a reload of lottery 1 gives; 0: the reload fails
  bool pollAddsADraw;
};

// A server that turns bad after the lottery was loaded: a reload that brings nothing keeps
// the lottery as it was, a poll that brings nothing adds nothing, and once the server heals
// its next draw is the next row.
TEST_F(HostileServerTest, ALoadedLotteryOutlivesABadServerAndTakesTheNextDrawOnceItHeals) {
  const DrawFileCase cases[] = {
      {Hostility::NotFound, 0, false},        {Hostility::ServerError, 0, false},
      {Hostility::Huge, 0, false},            {Hostility::Stall, 0, false},
      {Hostility::NotGbk, kHistory + 1, true}, {Hostility::LongLines, kHistory + 2, true},
  };
  for (const DrawFileCase& c : cases) {
    SCOPED_TRACE(std::string(hostilityName(c.mode)));
    ProgramHarness& fresh = freshProgram();
    startServer(Hostility::None);
    fresh.start();
    fresh.switchTo(0);
    const Globals& g = globals();
    ASSERT_EQ(g.historyNumbers.count(), kHistory);
    const Text latest = g.latestPeriod;
    const Text label = fresh.control("标签7").caption();

    server->setHostility(c.mode);
    fresh.switchTo(0);
    if (c.reloadDraws == 0) {
      EXPECT_EQ(messages(), std::vector<Text>{kNoDrawsMessage});
      EXPECT_EQ(g.currentLottery, 1);
      EXPECT_EQ(g.historyNumbers.count(), kHistory);
      EXPECT_EQ(g.latestPeriod, latest);
      EXPECT_EQ(fresh.control("标签7").caption(), label);
      EXPECT_EQ(fresh.control("高级表格1").rowCount(), kHistory + 1);
    } else {
      EXPECT_TRUE(messages().empty());
      EXPECT_EQ(g.historyNumbers.count(), c.reloadDraws);
    }

    const int before = g.historyNumbers.count();
    server->draws().nextDraw(1);
    fresh.ticks(20);
    EXPECT_EQ(g.historyNumbers.count(), before + (c.pollAddsADraw ? 1 : 0));
    EXPECT_EQ(g.historyPeriods.count(), g.historyNumbers.count());

    server->setHostility(Hostility::None);
    server->draws().nextDraw(1);
    fresh.ticks(20);
    const List<Text> served = splitText(Text::fromBytes(server->draws().latestFile(1)), "Tavrino");
    EXPECT_EQ(g.latestPeriod, served[1]);
    EXPECT_EQ(g.latestNumbers, served[2]);
    EXPECT_EQ(g.historyNumbers.count(), before + (c.pollAddsADraw ? 2 : 1));
    EXPECT_EQ(fresh.control("高级表格1").cellValue(1, 0), served[1]);
  }
}

// While the worker's download hangs, the window thread still takes uiLock and answers the user.
TEST_F(HostileServerTest, AStalledPollLeavesTheWindowFree) {
  ProgramHarness& program = freshProgram();
  startServer(Hostility::None);
  program.start();
  program.switchTo(0);
  ASSERT_EQ(globals().historyNumbers.count(), kHistory);

  server->setHostility(Hostility::Stall);
  const std::string latest = "/draws/1/latest.txt";
  const int polls = server->requests(latest);
  // Tick by tick until the worker's poll has gone out; it hangs there and sleeps no more.
  SteppedClock& clock = program.clock().stepped;
  while (server->requests(latest) == polls) {
    if (clock.sleeperCount() == 1) clock.advance(ProgramHarness::kTickMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  const auto before = std::chrono::steady_clock::now();
  ui::headless::selectTab(program.control("高级选择夹1"), 0);
  ASSERT_TRUE(ui::headless::click(program.control("超级按钮3")));  // a plan button: a new tab, under uiLock
  EXPECT_EQ(program.control("高级选择夹1").tabCount(), 2);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  EXPECT_EQ(clock.sleeperCount(), 0);  // the worker still waits for its answer

  server->setHostility(Hostility::None);  // the stalled answer ends short: no draw from it
  clock.waitForSleepers(1);
  EXPECT_EQ(globals().historyNumbers.count(), kHistory);
}

}  // namespace
