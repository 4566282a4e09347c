#pragma once
// The direct plan: from the latest draw and the digit order of the history, one plan for a
// play (1 前二, 2 后二, 3 前三, 4 中三, 5 后三), a type (1 直选, 2 组选, 3 胆码) and a size 1-3.

#include <array>

#include "platform/List.h"
#include "platform/Text.h"

enum class DirectAnchor { Digit, Span, Sum, TailPlusSpan };

// One place of a plan: its digits start at the anchor (a metric of latestNumbers at the given
// positions) plus the offset, read from the joined digit orders.
struct DirectPlace {
  DirectAnchor anchor = DirectAnchor::Digit;
  int positionCount = 0;
  std::array<int, 3> positions{};
  int offset = 0;
  int digitCount = 0;
};

struct DirectPlanEntry {
  int play = 0;
  int type = 0;
  int size = 0;
  int listCount = 0;  // the digit orders L1 … L5 joined into the work text, in this order
  std::array<int, 4> lists{};
  int placeCount = 0;  // 直选: one per position of the play; 组选 and 胆码: one
  std::array<DirectPlace, 3> places{};
};

// All 45 entries, by play, then type, then size.
const std::array<DirectPlanEntry, 45>& directPlanTable();
// nullptr for a combination outside the table.
const DirectPlanEntry* directPlanEntry(int play, int type, int size);

// The plan: 直选 numbers each followed by one blank, or the 组选 / 胆码 digits ascending;
// "" for a combination outside the table. Reads history and latestNumbers only.
Text computeDirectPlan(const List<Text>& history, const Text& latestNumbers, int play, int type, int size);

// Whether the draw hits a plan text for the selected play and type (searched as text, so a
// plan edited by hand is scored as it reads). Any other selection is a miss.
bool isDirectPlanHit(const Text& planText, const Text& latestNumbers, int play, int type);

// What a new draw does to the pending direct plan. misses counts the misses including this
// draw's; the plan expires only when it equals periods (toInteger of the plan length).
enum class DirectOutcome { Pending, Hit, Expired };
DirectOutcome scoreDirectPlan(const Text& planText, const Text& latestNumbers, int play, int type, int misses,
                              int periods);
