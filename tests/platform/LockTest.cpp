#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Threads.h"

namespace {

void busyFor(std::chrono::microseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
  }
}

// A thread that leaves the lock and takes it again at once, as a worker looping on it does,
// must not keep a waiting thread out: the waiter gets its turn each time it asks. Past the
// deadline the holder stops, so that a starved waiter fails the test instead of hanging it.
TEST(LockTest, AThreadTakingTheLockBackToBackLetsAWaiterInEachTime) {
  constexpr int kTurns = 1000;
  Lock lock;
  std::atomic<bool> holderInside{false};
  std::atomic<int> holderRounds{0};
  std::atomic<bool> done{false};
  std::atomic<bool> starved{false};
  std::thread holder([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done) {
      if (std::chrono::steady_clock::now() > deadline) {
        starved = true;
        break;
      }
      LockHold hold(lock);
      LockHold again(lock);  // the inner leave must not hand the lock on
      holderInside = true;
      busyFor(std::chrono::microseconds(20));
      holderInside = false;
      ++holderRounds;
    }
  });
  while (holderRounds == 0 && !starved) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  int turns = 0;
  int turnsInOrder = 0;  // those that waited for the holder's round under way and one more at most
  bool overlapped = false;
  for (; turns < kTurns && !starved; ++turns) {
    // Work between two turns, as a user's actions have: each turn is asked for while the
    // holder has the lock.
    busyFor(std::chrono::microseconds(20));
    const int roundsBefore = holderRounds;
    LockHold hold(lock);
    if (holderRounds - roundsBefore <= 2) ++turnsInOrder;
    overlapped = overlapped || holderInside;
  }
  done = true;
  holder.join();
  EXPECT_FALSE(starved) << "the waiter got " << turns << " of " << kTurns << " turns within a minute";
  EXPECT_FALSE(overlapped) << "the waiter held the lock while the holder was inside";
  // A waiter that loses its processor between reading the count and asking for the lock may
  // see more rounds pass, rarely.
  EXPECT_GE(turnsInOrder, kTurns * 9 / 10) << "turns that got the lock within two of the holder's rounds";
}

// Threads that take the lock in turns, each time once more from inside, never overlap, and
// every thread ends: a count kept without any other guard comes out whole.
TEST(LockTest, ThreadsTakingItInTurnsExcludeEachOther) {
  constexpr int kThreads = 4;
  constexpr int kTakes = 5000;
  Lock lock;
  long count = 0;  // guarded by lock alone
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kTakes; ++i) {
        LockHold hold(lock);
        const long seen = count;
        {
          LockHold inner(lock);
          count = seen + 1;
        }
        EXPECT_EQ(count, seen + 1);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(count, static_cast<long>(kThreads) * kTakes);
}

}  // namespace
