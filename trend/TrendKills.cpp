/*
 * Computes a trend row's four kill predictions and their marks. trendKillBases derives three kill
 * bases from the history's digit order, trendPredictions applies them to the source draw's digits,
 * and trendMarks compares the row's drawn values with those predictions. Both of the last two
 * calls take the table position p, and they must be given the same p for a mark to match its
 * prediction.
 */
#include "trend/TrendKills.h"

#include <cstdlib>

#include "plan/DigitOrder.h"
#include "plan/DrawMetrics.h"
#include "trend/TrendRowCells.h"

namespace {

bool fiveDigits(const Text& numbers) {
  for (int k = 1; k <= 5; ++k) {
    if (trendDigitAt(numbers, k).empty()) return false;
  }
  return true;
}

}  // namespace

int trendKillBase(const List<Text>& history, const Text& latestNumbers, int position) {
  const Text order = digitOrderFromSpans(history, latestNumbers, 8, position);
  // Uses the order's last character: a last '7' gives (7 + 5) % 10 = 2.
  const int largest = order.empty() ? 0 : digitValue(order.bytes().back());
  return (largest + 5) % 10;
}

Text trendKillDigit(int killBase, const Text& digit) {
  // A missing digit counts as 0. K 2 and d 9 give 7; both lie in 0..9, so the result is always one
  // digit.
  const int d = digit.empty() ? 0 : digitValue(digit.bytes().front());
  return toText(std::abs(killBase - d));
}

Text trendKillSum(int killBase, const Text& triple) {
  const Text base = toText(killBase);
  // K goes in front as one more digit: K 2 and triple "345" take the sum of "2345".
  return drawSum(base + triple, 1);
}

Text trendKillRoad(int killBase, const Text& triple) {
  const int last = triple.empty() ? 0 : digitValue(triple.bytes().back());
  const char digit = static_cast<char>('0' + (killBase + last) % 10);
  // K 2 and a triple ending in 9 give (2 + 9) % 10 = 1, road "1", and so "111".
  return tripleRoad(Text::fromBytes(&digit, 1)) + "11";
}

TrendKillBases trendKillBases(const List<Text>& history, const Text& latestNumbers, int p) {
  // The third base always uses position 1, whatever p is.
  return {trendKillBase(history, latestNumbers, p), trendKillBase(history, latestNumbers, p + 2),
          trendKillBase(history, latestNumbers, 1)};
}

TrendPredictions trendPredictions(const TrendKillBases& bases, const Text& sourceNumbers, int p) {
  TrendPredictions out;
  const Text first = trendDigitAt(sourceNumbers, p);
  const Text second = trendDigitAt(sourceNumbers, p + 2);
  const Text triple = trendTripleAt(sourceNumbers, p);
  if (!first.empty()) out.firstDigit = trendKillDigit(bases.first, first);
  if (!second.empty()) out.secondDigit = trendKillDigit(bases.second, second);
  if (!triple.empty()) {
    out.sum = trendKillSum(bases.triple, triple);
    out.road = trendKillRoad(bases.triple, triple);
  }
  return out;
}

TrendMarks trendMarks(const TrendPredictions& predicted, const Text& drawnNumbers, int p) {
  // A draw lacking any of its five digits marks all four right.
  if (!fiveDigits(drawnNumbers)) return {};
  const Text triple = midText(drawnNumbers, p, 3);
  // Each flag is true when the drawn value equals the prediction: a first prediction "7" with a 7
  // drawn at p is wrong.
  return {trendDigitAt(drawnNumbers, p) == predicted.firstDigit,
          trendDigitAt(drawnNumbers, p + 2) == predicted.secondDigit, drawSum(triple, 1) == predicted.sum,
          tripleRoad(triple) == predicted.road};
}

const Text& trendMarkText(bool wrong) { return wrong ? "错"_gbk : "对"_gbk; }

int trendMarkColor(bool wrong) { return wrong ? kTrendRed : kTrendBlue; }
