/*
 * Generates each lottery's draws from the seed alone. periodId turns a draw index into a date and
 * a number of the day, drawNumbers hashes the seed, the lottery and the index into five digits,
 * and SampleDraws keeps only each lottery's latest index, under a mutex. The history and latest
 * files are rebuilt from these at every call, so nextDraw only raises an index and both files
 * follow.
 */
#include "tools/data_server/SampleDraws.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

std::uint64_t splitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Rounds towards minus infinity, unlike /: floorDiv(-1, 120) is -1 while -1 / 120 is 0, so draws
// before draw 0 fall on earlier days.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string periodId(long long draw) {
  using namespace std::chrono;
  const long long day = floorDiv(draw, kDrawsPerDay);
  // Draw 59 gives day 0 and number 60 ("20261214060"); draw 120 gives "20261215001"; draw -1 gives
  // number 120 of the day before.
  const int number = static_cast<int>(draw - day * kDrawsPerDay) + 1;
  const year_month_day date{sys_days{year{2026} / December / 14} + days{day}};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02u%02u%03d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), number);
  return buffer;
}

std::string drawNumbers(std::uint64_t seed, int lottery, long long draw) {
  // The lottery is placed in the top 16 bits before the first hash and the draw index is mixed in
  // after it, so each lottery has its own sequence from the same seed.
  std::uint64_t bits = splitMix(splitMix(seed ^ (static_cast<std::uint64_t>(lottery) << 48)) ^
                                static_cast<std::uint64_t>(draw));
  std::string digits;
  for (int i = 0; i < 5; ++i) {
    // Takes decimal digits from the low end of bits, one per pass.
    digits += static_cast<char>('0' + bits % 10);
    bits /= 10;
  }
  return digits;
}

Text lotteryName(int lottery) {
  static const char* const names[] = {"澜州时时彩", "青川五星彩", "云溪分分彩", "北岭快乐彩",
                                      "东江五星彩", "南屿时时彩", "西岚分分彩", "金沙五星彩"};
  const int count = static_cast<int>(std::size(names));
  // Lottery 9 takes the first name again with "9" after it.
  std::string name = names[(lottery - 1) % count];
  if (lottery > count) name += std::to_string(lottery);
  return fromUtf8(name);
}

SampleDraws::SampleDraws(const SampleSettings& settings)
    : settings_(settings), latest_(static_cast<std::size_t>(std::max(settings.lotteries, 0)), kFirstLatestDraw) {
  settings_.lotteries = std::max(settings_.lotteries, 0);
  // At least one history draw, so firstDraw never passes kFirstLatestDraw and a history is never
  // empty.
  settings_.historyLength = std::max(settings_.historyLength, 1);
}

Bytes SampleDraws::drawLine(int lottery, long long draw) const {
  return periodId(draw) + std::string(drawSeparator(lottery).bytes()) + drawNumbers(settings_.seed, lottery, draw);
}

Bytes SampleDraws::historyFile(int lottery) const {
  long long last;
  {
    std::lock_guard hold(mutex_);
    // Only the latest index is read under the lock; the lines are built after it is released. at()
    // throws for a lottery outside 1..lotteryCount().
    last = latest_.at(static_cast<std::size_t>(lottery - 1));
  }
  Bytes file;
  // The start stays fixed: with 1200 draws it is -1140, so each nextDraw adds one line at the end.
  for (long long draw = firstDraw(); draw <= last; ++draw) {
    file += drawLine(lottery, draw);
    file += "\r\n";
  }
  return file;
}

Bytes SampleDraws::latestFile(int lottery) const {
  std::lock_guard hold(mutex_);
  return drawLine(lottery, latest_.at(static_cast<std::size_t>(lottery - 1)));
}

void SampleDraws::nextDraw(int lottery) {
  std::lock_guard hold(mutex_);
  for (std::size_t i = 0; i < latest_.size(); ++i) {
    // Lottery 0 advances all; a number with no lottery advances none.
    if (lottery == 0 || static_cast<int>(i) + 1 == lottery) ++latest_[i];
  }
}
