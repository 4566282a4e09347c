/*
 * Builds one trend row's cells from a draw's digit string: each digit by position and, for a
 * complete triple at p, its form, run, road and span. trendDigitAt answers an empty Text for a
 * position that is out of range or holds no digit. trendTripleAt and trendDrawCells build on it,
 * so a short or damaged draw leaves the triple cells at their defaults.
 */
#include "trend/TrendRowCells.h"

#include <algorithm>

#include "plan/DrawMetrics.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TrendCell tripleForm(const Text& triple) {
  std::string_view d = triple.bytes();
  int distinct = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    // A byte counts when it has not appeared before it: "777" has 1 (豹子), "337" 2 (组三), "379" 3
    // (组六).
    if (d.substr(0, i).find(d[i]) == std::string_view::npos) ++distinct;
  }
  if (distinct <= 1) return {"豹子"_gbk, kNoTrendColor};
  if (distinct == 2) return {"组三"_gbk, kTrendRed};
  return {"组六"_gbk, kTrendBlue};
}

TrendCell tripleRun(const Text& triple) {
  std::array<int, 3> v{};
  // Digits missing from a short triple stay 0.
  for (std::size_t i = 0; i < v.size() && i < triple.size(); ++i) v[i] = digitValue(triple.bytes()[i]);
  std::sort(v.begin(), v.end());
  const int low = v[1] - v[0];
  const int high = v[2] - v[1];
  const int whole = v[2] - v[0];
  // 0 and 9 count as neighbours: "345", "890" (sorted 0 8 9) and "901" (sorted 0 1 9) are all 3连.
  const bool three = (high == 1 && low == 1) || (high == 8 && low == 1 && whole == 9) ||
                     (high == 1 && low == 8 && whole == 9);
  if (three) return {"3连"_gbk, kTrendRed};
  // "346" (low 1, high 2) is 2连; "138" (low 2, high 5) falls through to 1连.
  const bool two = (high == 1 && low != 1 && low != 8) || (high != 8 && low == 1 && whole != 9);
  if (two) return {"2连"_gbk, kTrendGreen};
  return {"1连"_gbk, kTrendBlue};
}

Text tripleRoad(const Text& triple) {
  std::string road;
  for (char c : triple.bytes()) {
    if (!isDigit(c)) continue;
    // Each digit is taken mod 3, so "258" gives "222". Non-digits are skipped, so the road can be
    // shorter than the triple.
    road.push_back(static_cast<char>('0' + (c - '0') % 3));
  }
  return Text::fromBytes(std::move(road));
}

Text trendDigitAt(const Text& numbers, int position) {
  std::string_view bytes = numbers.bytes();
  // Positions count from 1.
  if (position < 1 || position > static_cast<int>(bytes.size())) return Text();
  const char c = bytes[static_cast<std::size_t>(position - 1)];
  return isDigit(c) ? Text::fromBytes(&c, 1) : Text();
}

Text trendTripleAt(const Text& numbers, int p) {
  for (int k = p; k < p + 3; ++k) {
    if (trendDigitAt(numbers, k).empty()) return Text();
  }
  return midText(numbers, p, 3);
}

TrendDrawCells trendDrawCells(const Text& numbers, int p) {
  TrendDrawCells cells;
  for (int k = 1; k <= 5; ++k) cells.digits[static_cast<std::size_t>(k - 1)] = trendDigitAt(numbers, k);
  const Text triple = trendTripleAt(numbers, p);
  if (triple.empty()) return cells;
  cells.form = tripleForm(triple);
  cells.run = tripleRun(triple);
  cells.road = tripleRoad(triple);
  cells.span = drawSpanValue(triple.bytes());
  return cells;
}

Text trendNextPeriod(const Text& period) {
  // Adds one to the last three characters and keeps three: "…060" gives "061", and "999" gives
  // 1000, kept as "000".
  const long long next = static_cast<long long>(toInteger(rightText(period, 3))) + 1;
  return rightText(toText(next), 3);
}
