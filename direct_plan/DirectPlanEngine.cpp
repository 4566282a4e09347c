/*
 * Computes and scores direct-plan texts for five plays (前二, 后二, 前三, 中三, 后三), three types (直选, 组选,
 * 胆码) and three sizes. kPlays and the digit-count tables are folded at compile time into the
 * 45-entry kTable, which directPlanEntry indexes play first. computeDirectPlan joins ten-character
 * span-order cuts keyed on the latest draw's digits into a work text, and each place picks
 * distinct digits from a start derived from its anchor. 直选 turns the picked sets into a bet list;
 * the other types give ascending digits. isDirectPlanHit and scoreDirectPlan judge a plan text
 * against a later draw.
 */
#include "direct_plan/DirectPlanEngine.h"

#include <string>
#include <string_view>

#include "plan/DigitOrder.h"
#include "plan/DrawMetrics.h"
#include "plan/PlanEngine.h"

namespace {

constexpr int kDirect = 1;  // 直选
constexpr int kGroup = 2;   // 组选
constexpr int kBanker = 3;  // 胆码

// positions holds 1-based draw positions, with unused slots 0; for type t + 1, lists[t] and
// listCounts[t] name the positions whose digits key the cuts joined into the work text.
struct PlayShape {
  int positionCount;
  std::array<int, 3> positions;
  // Digit orders joined for 直选, 组选 and 胆码.
  std::array<std::array<int, 4>, 3> lists;
  std::array<int, 3> listCounts;
};

// 前三 直选 joins four cuts, so its three places can start at offsets 0, 10 and 20 plus their anchors.
constexpr std::array<PlayShape, 5> kPlays = {{
    {2, {1, 2, 0}, {{{1, 2, 0, 0}, {1, 2, 0, 0}, {1, 2, 3, 0}}}, {2, 2, 3}},  // 前二
    {2, {4, 5, 0}, {{{4, 5, 0, 0}, {4, 5, 0, 0}, {3, 4, 5, 0}}}, {2, 2, 3}},  // 后二
    {3, {1, 2, 3}, {{{1, 2, 3, 4}, {1, 2, 3, 0}, {1, 2, 3, 4}}}, {4, 3, 4}},  // 前三
    {3, {2, 3, 4}, {{{2, 3, 4, 5}, {2, 3, 4, 0}, {2, 3, 4, 5}}}, {4, 3, 4}},  // 中三
    {3, {3, 4, 5}, {{{3, 4, 5, 1}, {3, 4, 5, 0}, {3, 4, 5, 1}}}, {4, 3, 4}},  // 后三
}};

// Digit counts of the places by size: 直选 on two and three positions, 组选, 胆码.
constexpr std::array<std::array<int, 2>, 3> kDirectTwo = {{{8, 8}, {9, 8}, {9, 9}}};
// Row s - 1 holds size s; for example, 前三 直选 at size 3 picks 9, 9 and 10 digits.
constexpr std::array<std::array<int, 3>, 3> kDirectThree = {{{9, 8, 9}, {9, 9, 9}, {9, 9, 10}}};
constexpr std::array<int, 3> kGroupDigits = {6, 7, 8};
constexpr std::array<int, 3> kBankerDigits = {3, 4, 5};

// play, type and size are 1-based and used unchecked. 直选 gets one place per position, anchored on
// that position's digit; 组选 and 胆码 get one place over all the play's positions.
constexpr DirectPlanEntry makeEntry(int play, int type, int size) {
  const PlayShape& shape = kPlays[static_cast<std::size_t>(play - 1)];
  std::size_t t = static_cast<std::size_t>(type - 1);
  std::size_t s = static_cast<std::size_t>(size - 1);
  DirectPlanEntry e;
  e.play = play;
  e.type = type;
  e.size = size;
  e.listCount = shape.listCounts[t];
  e.lists = shape.lists[t];
  if (type == kDirect) {
    e.placeCount = shape.positionCount;
    for (int i = 0; i < shape.positionCount; ++i) {
      std::size_t k = static_cast<std::size_t>(i);
      DirectPlace& place = e.places[k];
      place.anchor = DirectAnchor::Digit;
      place.positionCount = 1;
      place.positions[0] = shape.positions[k];
      // Three-position places each shift ten characters further into the work text; both
      // two-position places use offset 0 and differ only by anchor.
      place.offset = shape.positionCount == 3 ? 10 * i : 0;
      place.digitCount = shape.positionCount == 3 ? kDirectThree[s][k] : kDirectTwo[s][k];
    }
  } else {
    e.placeCount = 1;
    DirectPlace& place = e.places[0];
    // 胆码 anchors on the sum; 组选 anchors on the span for two positions, or on the sum's last digit
    // plus the span for three.
    if (type == kBanker) {
      place.anchor = DirectAnchor::Sum;
    } else {
      place.anchor = shape.positionCount == 2 ? DirectAnchor::Span : DirectAnchor::TailPlusSpan;
    }
    place.positionCount = shape.positionCount;
    place.positions = shape.positions;
    place.digitCount = type == kGroup ? kGroupDigits[s] : kBankerDigits[s];
  }
  return e;
}

constexpr std::array<DirectPlanEntry, 45> makeTable() {
  // Entries are filled play, then type, then size, which matches directPlanEntry's index ((play -
  // 1) * 3 + type - 1) * 3 + size - 1; play 3, type 2, size 1 lands at 21.
  std::array<DirectPlanEntry, 45> table{};
  std::size_t i = 0;
  for (int play = 1; play <= 5; ++play) {
    for (int type = 1; type <= 3; ++type) {
      for (int size = 1; size <= 3; ++size) table[i++] = makeEntry(play, type, size);
    }
  }
  return table;
}

constexpr std::array<DirectPlanEntry, 45> kTable = makeTable();

// The latest draw's characters at the given positions; a missing one gives nothing.
std::string digitsAt(std::string_view latest, const int* positions, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::size_t at = static_cast<std::size_t>(positions[i] - 1);
    if (at < latest.size()) out.push_back(latest[at]);
  }
  return out;
}

int anchorOf(const DirectPlace& place, std::string_view latest) {
  std::string digits = digitsAt(latest, place.positions.data(), place.positionCount);
  switch (place.anchor) {
    // With no character at the position, the anchor is 0.
    case DirectAnchor::Digit: return digits.empty() ? 0 : digitValue(digits[0]);
    case DirectAnchor::Span: return drawSpanValue(digits);
    case DirectAnchor::Sum: return drawSumValue(digits);
    case DirectAnchor::TailPlusSpan: return drawSumValue(digits) % 10 + drawSpanValue(digits);
  }
  return 0;
}

// Up to 20 tries from character anchor + offset + 1 of the work text; characters beyond its end
// (a history short of some differences) give nothing, so such a place may stay short.
std::uint16_t pickPlace(std::string_view work, int start, int digitCount) {
  // Bit d of the mask marks digit d. Repeats are skipped but still use up tries, so a work text
  // starting "335" picks 3 and 5 in three tries.
  std::uint16_t mask = 0;
  int picked = 0;
  for (int i = 0; i < 20 && picked < digitCount; ++i) {
    std::size_t at = static_cast<std::size_t>(start + i);
    if (at >= work.size()) break;
    std::uint16_t bit = static_cast<std::uint16_t>(1u << digitValue(work[at]));
    if (!(mask & bit)) {
      mask |= bit;
      ++picked;
    }
  }
  return mask;
}

}  // namespace

const std::array<DirectPlanEntry, 45>& directPlanTable() { return kTable; }

const DirectPlanEntry* directPlanEntry(int play, int type, int size) {
  // Out-of-range arguments give nullptr, which computeDirectPlan turns into an empty text.
  if (play < 1 || play > 5 || type < 1 || type > 3 || size < 1 || size > 3) return nullptr;
  return &kTable[static_cast<std::size_t>(((play - 1) * 3 + (type - 1)) * 3 + (size - 1))];
}

Text computeDirectPlan(const List<Text>& history, const Text& latestNumbers, int play, int type, int size) {
  const DirectPlanEntry* entry = directPlanEntry(play, type, size);
  if (!entry) return Text();
  std::string_view latest = latestNumbers.bytes();
  SpanOrder order = spanOrderOf(history);
  std::string work;
  for (int i = 0; i < entry->listCount; ++i) {
    int p = entry->lists[static_cast<std::size_t>(i)];
    // A list position beyond the latest draw keys its cut on 0.
    int key = p <= static_cast<int>(latest.size()) ? digitValue(latest[static_cast<std::size_t>(p - 1)]) : 0;
    work.append(cutSpanOrder(order, key, 10).bytes());
  }

  PlanMasks sets;
  sets.size = entry->placeCount;
  for (int i = 0; i < entry->placeCount; ++i) {
    const DirectPlace& place = entry->places[static_cast<std::size_t>(i)];
    // Place i starts at its anchor plus offset. In 前三 直选, a position-2 digit of 4 starts place 1
    // at work index 14.
    sets.masks[static_cast<std::size_t>(i)] =
        pickPlace(work, anchorOf(place, latest) + place.offset, place.digitCount);
  }
  // 直选 lists the numbers a plan tab would bet on these sets.
  if (entry->type == kDirect) return planBetList(sets, entry->placeCount, false);
  // 组选 and 胆码 have one place, and its mask becomes digits in ascending order; bits 1, 4 and 7 give
  // "147".
  std::string digits;
  for (char d = '0'; d <= '9'; ++d) {
    if ((sets.masks[0] >> (d - '0')) & 1u) digits.push_back(d);
  }
  return Text::fromBytes(std::move(digits));
}

bool isDirectPlanHit(const Text& planText, const Text& latestNumbers, int play, int type) {
  if (play < 1 || play > 5 || type < 1 || type > 3) return false;
  const PlayShape& shape = kPlays[static_cast<std::size_t>(play - 1)];
  std::string_view latest = latestNumbers.bytes();
  // Gives the drawn character at the play's i-th position, or empty text where the draw is
  // shorter.
  auto digit = [&](int i) {
    std::size_t at = static_cast<std::size_t>(shape.positions[static_cast<std::size_t>(i)] - 1);
    return Text::fromBytes(at < latest.size() ? latest.substr(at, 1) : std::string_view());
  };
  if (type == kDirect) {
    Text run;
    for (int i = 0; i < shape.positionCount; ++i) run += digit(i);
    // The play's characters, joined in position order, must appear as one substring of the plan
    // text.
    return findText(planText, run) != -1;
  }
  int found = 0;
  for (int i = 0; i < shape.positionCount; ++i) found += findText(planText, digit(i)) != -1 ? 1 : 0;
  // found counts positions, not distinct digits: 组选 needs every position's character in the plan,
  // 胆码 needs any one.
  return type == kGroup ? found == shape.positionCount : found > 0;
}

DirectOutcome scoreDirectPlan(const Text& planText, const Text& latestNumbers, int play, int type, int misses,
                              int periods) {
  if (isDirectPlanHit(planText, latestNumbers, play, type)) return DirectOutcome::Hit;
  // On a miss, only misses equal to periods gives Expired; with periods 3, misses 2 stays Pending
  // and misses 3 expires.
  return misses == periods ? DirectOutcome::Expired : DirectOutcome::Pending;
}
