#pragma once
// The draw-poll worker: on every tick (programSettings().workerTickMs, 200 ms) it moves the
// announcement marquee; every 5th tick it steps the countdown, every 25th shows the next
// banner, every 20th polls the latest-draw file. A tick's own work adds to its sleep.

// The worker's own counters, kept from tick to tick.
struct DrawPollTicks {
  int countdownTicks = 0;  // 0 … 4
  int bannerTicks = 0;     // 0 … 24
};

// One tick's work after its sleep: marquee, countdown, banner, poll, in that order.
void runDrawPollTick(DrawPollTicks& ticks);
// Sleep and tick until stopDrawPollWorker.
void runDrawPollWorker();
// The thread routine.
void drawPollWorkerEntry();

// Starts the worker thread once; the end of the program stops it.
void startDrawPollWorker();
// Asks the worker to stop and waits for it: it stops at its next tick, or once its download
// has ended (bounded by the HTTP time-outs).
void stopDrawPollWorker();
bool drawPollWorkerRunning();

void moveMarquee();
void tickDrawCountdown();
void showNextBanner();
// One poll and, when it finds a new draw, the new-draw update (NewDraw.cpp).
void pollLatestDraw();
