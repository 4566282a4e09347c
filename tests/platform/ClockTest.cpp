#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/SteppedClock.h"

namespace {

TEST(SteppedClockTest, SleeperWakesOnlyWhenTimeReachesItsWakeUp) {
  SteppedClock clock;
  std::atomic<bool> woke{false};
  std::thread sleeper([&] {
    clock.sleepMs(200);
    woke = true;
  });
  clock.waitForSleepers(1);
  clock.advance(199);
  // Still one thread asleep and not due: the advance did not release it.
  EXPECT_EQ(clock.sleeperCount(), 1);
  EXPECT_FALSE(woke);
  clock.advance(1);
  sleeper.join();
  EXPECT_TRUE(woke);
  EXPECT_EQ(clock.nowMs(), 200);
}

TEST(SteppedClockTest, WorkerCanBeSteppedTickByTick) {
  SteppedClock clock;
  std::atomic<int> ticks{0};
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    while (!stop) {
      clock.sleepMs(200);
      ++ticks;
    }
  });
  for (int tick = 1; tick <= 5; ++tick) {
    clock.waitForSleepers(1);
    // The worker is asleep: the previous tick's work is done and no more has started.
    EXPECT_EQ(ticks, tick - 1);
    clock.advance(200);
  }
  clock.waitForSleepers(1);
  EXPECT_EQ(ticks, 5);
  stop = true;
  clock.shutdown();
  worker.join();
}

TEST(SteppedClockTest, ShutdownReleasesCurrentAndLaterSleeps) {
  SteppedClock clock;
  std::thread a([&] { clock.sleepMs(1000); });
  std::thread b([&] { clock.sleepMs(5); });
  clock.waitForSleepers(2);
  clock.shutdown();
  a.join();
  b.join();
  clock.sleepMs(1'000'000);  // returns at once
  clock.waitForSleepers(3);  // and so does waiting for sleepers that will never come
  EXPECT_EQ(clock.nowMs(), 0);
}

TEST(SteppedClockTest, ZeroAndNegativeSleepsReturnAtOnce) {
  SteppedClock clock;
  clock.sleepMs(0);
  clock.sleepMs(-5);
  EXPECT_EQ(clock.sleeperCount(), 0);
}

TEST(ProgramClockTest, InstalledClockServesEveryCallAndCanBeReplacedWhileInUse) {
  auto stepped = std::make_shared<SteppedClock>();
  setClock(stepped);
  EXPECT_EQ(programClock().nowMs(), 0);
  std::thread sleeper([] { sleepMs(100); });
  stepped->waitForSleepers(1);
  // The test lets go of its clock and restores the real one; the sleeper still holds a share.
  std::weak_ptr<SteppedClock> watch = stepped;
  SteppedClock* raw = stepped.get();
  stepped.reset();
  setClock(nullptr);
  EXPECT_FALSE(watch.expired());
  raw->advance(100);
  sleeper.join();
  EXPECT_TRUE(watch.expired());
  const auto before = programClock().nowMs();
  sleepMs(1);
  EXPECT_GE(programClock().nowMs(), before + 1);
}

}  // namespace
