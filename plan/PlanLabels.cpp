/*
 * Builds the texts of plan rows: the period range a plan covers and the result markers. Both ends
 * of the range come from the value of the last three characters of latestPeriod. The marker
 * getters return function-local texts, and isHitMarker later tests them for "中".
 */
#include "plan/PlanLabels.h"

#include <string>

namespace {

// Keeps the last three characters of value's decimal text. With padShort, one "0" goes before a
// shorter text, so 5 gives "05", not "005", and 1060 gives "060".
Text lastThree(long long value, bool padShort) {
  std::string text = std::to_string(value);
  if (text.size() > 3) text.erase(0, text.size() - 3);
  if (padShort && text.size() < 3) text.insert(0, 1, '0');
  return Text::fromBytes(std::move(text));
}

Text periodRange(const Text& latestPeriod, int periods, bool padShort) {
  // Widened: a saturated period value plus the cycle must not overflow.
  long long n = toInteger(rightText(latestPeriod, 3));
  return lastThree(n + 1, padShort) + "-" + lastThree(n + periods, padShort) + "期"_gbk;
}

}  // namespace

Text planPeriodRange(const Text& latestPeriod, int periods) { return periodRange(latestPeriod, periods, true); }

Text directPeriodRange(const Text& latestPeriod, int periods) { return periodRange(latestPeriod, periods, false); }

const Text& pendingPlanMarker() { return "等待···"_gbk; }

Text scoredPlanMarker(const Text& drawnDigits, bool hit) {
  return "开 "_gbk + drawnDigits + (hit ? " 中"_gbk : " 挂"_gbk);
}

bool isHitMarker(const Text& marker) { return findText(marker, "中"_gbk) != -1; }

const Text& pendingSpliceMarker() { return "等开···"_gbk; }

const Text& pendingDirectMarker() {
  static const Text marker = "等待"_gbk + ".....";
  return marker;
}

const Text& directResultMarker(bool hit) { return hit ? "中"_gbk : "挂"_gbk; }
