/*
 * Runs one background thread that wakes every tick to animate the main window and, every few
 * seconds, polls for a new draw. The tick counters live in a DrawPollTicks local to the worker,
 * while pollSeconds lives in the globals. Start and stop share workerMutex, and stopRequested is
 * read both by the loop and by the download code, so a stop cuts a poll short.
 */
#include "draw/DrawPollWorker.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ProgramThreads.h"
#include "app/Startup.h"
#include "platform/Clock.h"
#include "platform/Http.h"

namespace {

// Where the marquee starts again: one pixel past the right edge of its 777-pixel box.
constexpr int kMarqueeStartLeft = 778;
// Pixels moved left per tick.
constexpr int kMarqueeStep = 7;

std::mutex workerMutex;
std::thread worker;
std::atomic<bool> stopRequested{false};

}  // namespace

void moveMarquee() {
  ui::Control marquee = main_window::noticeMarquee();
  const int left = marquee.left() - kMarqueeStep;
  marquee.setLeft(left);
  // The marquee restarts once its right edge passes the left border. For example, width 300 at
  // left -294 moves to -301, and -301 + 300 = -1 is below 0.
  if (left + marquee.width() < 0) marquee.setLeft(kMarqueeStartLeft);
}

void tickDrawCountdown() {
  ui::Control label = main_window::countdownLabel();
  const Text caption = label.caption();
  if (caption == "开奖中"_gbk || caption == "······"_gbk) return;
  // Counts down by one per call; reaching 0 shows the drawing caption, which then holds until
  // applyNewDraw sets 45 again.
  const int n = toInteger(caption) - 1;
  label.setCaption(n == 0 ? "开奖中"_gbk : toText(n));
}

void showNextBanner() {
  Globals& g = globals();
  // With no banner pictures there is nothing to show; the box stays as it is.
  if (g.bannerPictures.empty()) return;
  g.bannerIndex += 1;
  // Banner indices count from 1 and wrap back to 1 after the last picture.
  if (g.bannerIndex > g.bannerPictures.count()) g.bannerIndex = 1;
  main_window::bannerBox().setPicture(g.bannerPictures[g.bannerIndex]);
}

void runDrawPollTick(DrawPollTicks& ticks) {
  Globals& g = globals();
  moveMarquee();
  if (++ticks.countdownTicks == 5) {
    tickDrawCountdown();
    g.pollSeconds += 1;
    ticks.countdownTicks = 0;
  }
  if (++ticks.bannerTicks == 25) {
    showNextBanner();
    ticks.bannerTicks = 0;
  }
  // pollSeconds rises every 5 ticks, so reaching 4 makes the poll run on every 20th tick.
  if (g.pollSeconds == 4) {
    pollLatestDraw();
    g.pollSeconds = 0;
  }
}

void runDrawPollWorker() {
  DrawPollTicks ticks;
  // Closing the program must not wait for a poll's download to finish.
  abandonDownloadsOnStop(&stopRequested);
  while (!stopRequested.load()) {
    sleepMs(programSettings().workerTickMs);
    // Checked again after the sleep, so a stop requested during it skips the tick.
    if (stopRequested.load()) return;
    runDrawPollTick(ticks);
  }
}

void drawPollWorkerEntry() { runDrawPollWorker(); }

void startDrawPollWorker() {
  std::lock_guard<std::mutex> hold(workerMutex);
  // A running thread is left alone, so repeated starts still make one worker.
  if (worker.joinable()) return;
  stopRequested = false;
  addThreadStopper(stopDrawPollWorker);
  worker = std::thread(drawPollWorkerEntry);
}

void stopDrawPollWorker() {
  std::lock_guard<std::mutex> hold(workerMutex);
  stopRequested = true;
  if (!worker.joinable()) return;
  // A thread cannot join itself, so a stop from the worker's own thread detaches it and returns.
  if (worker.get_id() == std::this_thread::get_id()) {
    worker.detach();
    return;
  }
  worker.join();
}

bool drawPollWorkerRunning() {
  std::lock_guard<std::mutex> hold(workerMutex);
  return worker.joinable();
}
