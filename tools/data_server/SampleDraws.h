#pragma once
// The sample server's lotteries and draws, as pure functions of a seed.
//
// Draw k of a lottery (k counts draws since the first draw of 2026-12-14, negative
// before it) has period id date + 3-digit number, kDrawsPerDay draws a day, and five
// digits that depend only on the seed, the lottery and k. So a history is the same
// every run, and a new draw is simply the next k.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "draw/DrawSeparator.h"
#include "platform/Text.h"

constexpr int kDrawsPerDay = 120;
// The last history draw at start-up: 2026-12-14, number 060.
constexpr long long kFirstLatestDraw = 59;

// "20261214001" for draw 0; rolls over to the next day after number kDrawsPerDay.
std::string periodId(long long draw);
// Five digits "0".."9".
std::string drawNumbers(std::uint64_t seed, int lottery, long long draw);
// The lottery's name in GBK; invented names, the list repeats with a number after eight.
Text lotteryName(int lottery);

struct SampleSettings {
  std::uint64_t seed = 1;
  int lotteries = 5;
  int historyLength = 1200;
};

// The current state: how far each lottery has drawn. Thread-safe.
class SampleDraws {
 public:
  explicit SampleDraws(const SampleSettings& settings);

  int lotteryCount() const { return settings_.lotteries; }
  // The whole history (historyLength draws at start, one more per new draw), oldest first, each line ending with CR LF; lottery from 1.
  Bytes historyFile(int lottery) const;
  // The newest draw alone, without a line break.
  Bytes latestFile(int lottery) const;
  // Adds one draw to one lottery, or to all when lottery is 0.
  void nextDraw(int lottery = 0);

 private:
  Bytes drawLine(int lottery, long long draw) const;
  // The history starts here and grows with every new draw.
  long long firstDraw() const { return kFirstLatestDraw - settings_.historyLength + 1; }

  SampleSettings settings_;
  mutable std::mutex mutex_;
  std::vector<long long> latest_;  // per lottery, index 0 for lottery 1
};
