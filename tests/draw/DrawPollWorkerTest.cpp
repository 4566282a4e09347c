/*
 * Drives the draw poll worker tick by tick through ProgramHarness, which serves startup files from
 * a local FileServer and steps a clock. The marquee moves on each tick, and the countdown in
 * control 标签9 steps every fifth tick. The banner rotates every twenty-fifth tick, and every
 * twentieth tick polls the latest-draw file of the loaded lottery. The last test pins the order of
 * these steps when they fall on the same tick.
 */
#include "draw/DrawPollWorker.h"

#include <gtest/gtest.h>

#include <vector>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "draw/DrawUpdateHooks.h"
#include "ui/Headless.h"

namespace {

// A countdown step leaves the waiting and drawing captions as they are, lowers a number by one,
// and turns 1 into the drawing caption.
TEST(DrawCountdown, StepsDownToDrawing) {
  ProgramHarness h;
  h.serveDefaultStartupFiles();
  h.start();
  const Text drawing = "开奖中"_gbk;
  const Text waiting = "······"_gbk;
  const std::vector<std::pair<Text, Text>> steps = {
      {waiting, waiting}, {Text("45"), Text("44")}, {Text("12"), Text("11")},
      {Text("2"), Text("1")}, {Text("1"), drawing},  {drawing, drawing},
  };
  ui::Control label = h.control("标签9");
  EXPECT_EQ(label.caption(), waiting);
  for (const auto& [before, after] : steps) {
    label.setCaption(before);
    // tickDrawCountdown steps from whatever caption the label holds, so setting the caption first
    // chooses the case.
    tickDrawCountdown();
    EXPECT_EQ(label.caption(), after) << before;
  }
}

class DrawPollWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override { h.serveDefaultStartupFiles(); }
  ProgramHarness h;
};

TEST_F(DrawPollWorkerTest, MarqueeStartsAtItsBoxEdgeWithWidthFromTheText) {
  // The 20-byte notice text gives the marquee a width of 175; its start position 778 is the box
  // edge.
  h.server().put("/ggxx.txt", "十个中文字符的公告文"_gbk);  // 20 bytes
  h.start();
  ui::Control marquee = h.control("标签15");
  EXPECT_EQ(marquee.width(), 175);
  EXPECT_EQ(marquee.left(), 778);
  EXPECT_EQ(marquee.caption(), "十个中文字符的公告文"_gbk);
}

TEST_F(DrawPollWorkerTest, MarqueeMovesSevenPixelsAndWrapsOncePastTheLeftEdge) {
  h.start();
  ui::Control marquee = h.control("标签15");
  // With width 50 the wrap is easy to trace. Each tick subtracts 7, so after 118 ticks left is 778
  // - 826 = -48 and the right edge sits at 2. One more step gives -55, the right edge -5 falls
  // below 0, and left resets to 778.
  marquee.setWidth(50);
  h.ticks(1);
  EXPECT_EQ(marquee.left(), 771);
  h.ticks(1);
  EXPECT_EQ(marquee.left(), 764);
  h.ticks(116);
  EXPECT_EQ(marquee.left(), -48);  // right edge still at 2
  h.ticks(1);
  EXPECT_EQ(marquee.left(), 778);  // -55 + 50 < 0
}

TEST_F(DrawPollWorkerTest, NoLotteryLoadedFetchesNothingAndKeepsTheCountdownWaiting) {
  h.start();
  h.ticks(100);
  EXPECT_EQ(h.control("标签9").caption(), "······"_gbk);
  // No request goes out for any of the three lotteries' latest-draw paths, and the poll counter
  // never starts.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(h.server().requests(ProgramHarness::latestPath(k)), 0);
  EXPECT_EQ(globals().pollSeconds, 0);
}

TEST_F(DrawPollWorkerTest, BannerRotatesEveryTwentyFiveTicks) {
  // Three banner URLs on separate lines, each pointing back at this server's own picture files.
  h.server().put("/hftpdz.txt", Text::fromBytes(h.server().url("/b1.png") + "\r\n" + h.server().url("/b2.png") +
                                                "\r\n" + h.server().url("/b3.png") + "\r\n"));
  for (int k = 1; k <= 3; ++k) h.server().put("/b" + std::to_string(k) + ".png", Bytes("picture " + std::to_string(k)));
  h.start();
  ui::Control banner = h.control("图片框1");
  EXPECT_EQ(banner.picture(), Bytes("picture 1"));
  const std::vector<std::string> expected = {"picture 2", "picture 3", "picture 1", "picture 2"};
  // With three banners the picture goes 1, 2, 3 and back to 1; each change lands exactly on the
  // 25th tick, never the 24th.
  for (const std::string& picture : expected) {
    h.ticks(24);
    EXPECT_NE(banner.picture(), Bytes(picture));
    h.ticks(1);
    EXPECT_EQ(banner.picture(), Bytes(picture));
  }
}

TEST_F(DrawPollWorkerTest, EmptyBannerListLeavesTheBannerAlone) {
  h.start();
  h.ticks(50);
  EXPECT_TRUE(h.control("图片框1").picture().empty());
  // The banner index stays at its starting value of 1 when there is nothing to rotate.
  EXPECT_EQ(globals().bannerIndex, 1);
}

TEST_F(DrawPollWorkerTest, FirstPollOnTickTwentyThenEveryTwentieth) {
  h.server().put(ProgramHarness::historyPath(1), historyText(3));
  h.server().put(ProgramHarness::latestPath(1), "P0003Tavrino24694");
  h.start();
  h.switchTo(0);
  const std::string latest = ProgramHarness::latestPath(1);
  // Ticks 1 to 19 make no request, tick 20 makes the first and tick 40 the second.
  h.ticks(19);
  EXPECT_EQ(h.server().requests(latest), 0);
  h.ticks(1);
  EXPECT_EQ(h.server().requests(latest), 1);
  h.ticks(19);
  EXPECT_EQ(h.server().requests(latest), 1);
  h.ticks(1);
  EXPECT_EQ(h.server().requests(latest), 2);
  EXPECT_EQ(globals().historyNumbers.count(), 3);  // the same period is no new draw
}

// On tick 100 the countdown steps, the banner changes and then the poll runs.
TEST_F(DrawPollWorkerTest, OnTickHundredCountdownThenBannerThenPoll) {
  h.server().put("/hftpdz.txt", Text::fromBytes(h.server().url("/b1.png") + "\r\n" + h.server().url("/b2.png")));
  h.server().put(ProgramHarness::historyPath(1), historyText(3));
  h.server().put(ProgramHarness::latestPath(1), "P0003Tavrino24694");
  h.start();
  h.switchTo(0);
  h.ticks(80);
  h.control("标签9").setCaption("30");
  h.server().put(ProgramHarness::latestPath(1), "P0004Tavrino99999");

  // Static because the hook is a captureless lambda; it is zeroed on each run so a value left from
  // an earlier run cannot pass the check.
  static int bannerAtUpdate;
  bannerAtUpdate = 0;
  // The hook runs during the poll's per-draw updates, so it records the banner index as the poll
  // sees it.
  drawUpdateHooks().updatePlanTabs = [] { bannerAtUpdate = globals().bannerIndex; };
  // Ticks 81 to 99: the countdown steps on 85, 90 and 95, taking 30 down to 27.
  h.ticks(19);
  EXPECT_EQ(globals().bannerIndex, 2);  // ticks 25, 50, 75: 2, 1, 2
  EXPECT_EQ(h.control("标签9").caption(), Text("27"));
  // On tick 100 the countdown steps from 27 to 26 and the banner goes from 2 back to 1. Then the
  // poll finds P0004 and resets the countdown to 45. Had the countdown stepped after the poll, it
  // would read 44.
  h.ticks(1);
  EXPECT_EQ(globals().latestPeriod, Text("P0004"));
  EXPECT_EQ(bannerAtUpdate, 1);                          // the banner moved on before the poll
  EXPECT_EQ(h.control("标签9").caption(), Text("45"));  // the countdown stepped before the poll
}

}  // namespace
