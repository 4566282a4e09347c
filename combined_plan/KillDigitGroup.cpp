/*
 * Builds the kill-digit group's five plan texts and scores rows against a draw. killDigitsFor
 * derives one kill digit for each position from that position's digit order. killGroupPlansFor
 * slices those five digits into each row's play as kRows lays it out. isKillRowHit reads the
 * digits back from the last byte of each comma-separated part, so an edited plan is scored as it
 * reads.
 */
#include "combined_plan/KillDigitGroup.h"

#include <array>

#include "combined_plan/DrawnCharacter.h"
#include "plan/DigitOrder.h"
#include "plan/DrawMetrics.h"

namespace {

struct KillRow {
  int first;  // position
  int count;
};
// Each row covers count positions from first: 前三 1-3, 中三 2-4, 后三 3-5, 前二 1-2, 后二 4-5. Row 4 {4, 2}
// thus gives "十杀x,个杀y".
constexpr std::array<KillRow, kKillGroupRows> kRows{{{1, 3}, {2, 3}, {3, 3}, {1, 2}, {4, 2}}};

const Text& positionName(int position) {
  static const std::array<Text, 5> names{"万杀"_gbk, "千杀"_gbk, "百杀"_gbk, "十杀"_gbk, "个杀"_gbk};
  return names[static_cast<std::size_t>(position - 1)];
}

}  // namespace

Text killDigitsFor(const List<Text>& history, const Text& latestNumbers) {
  TextBuilder digits;
  for (int p = 1; p <= 5; ++p) {
    const int drawn = digitOrderKey(latestNumbers, p);
    const Text order = digitOrderFromSpans(history, latestNumbers, 10, p);
    // midText is 1-based, so key drawn picks character drawn + 1 of the order, and its
    // oppositeDigit becomes position p's kill digit.
    digits.append(oppositeDigit(midText(order, drawn + 1, 1)));
  }
  return digits.take();
}

List<Text> killGroupPlansFor(const List<Text>& history, const Text& latestNumbers) {
  const Text kills = killDigitsFor(history, latestNumbers);
  List<Text> plans;
  for (const KillRow& row : kRows) {
    TextBuilder plan;
    for (int p = row.first; p < row.first + row.count; ++p) {
      if (p > row.first) plan.append(",");
      plan.append(positionName(p)).append(midText(kills, p, 1));
    }
    plans.append(plan.take());
  }
  return plans;
}

bool isKillRowHit(int row, const Text& plan, const Text& draw) {
  const KillRow& r = kRows[static_cast<std::size_t>(row)];
  const List<Text> parts = splitText(plan, ",");
  // parts is indexed from 1; k stops at whichever is shorter, the row's play or the plan's parts.
  for (int k = 1; k <= r.count && k <= parts.count(); ++k) {
    // A position the draw lacks shows nothing, so not the kill digit either, even where an
    // edited part has lost it.
    const Text drawn = drawnCharacter(draw, r.first + k - 1);
    if (!drawn.empty() && drawn == rightText(parts[k], 1)) return false;
  }
  return true;
}
