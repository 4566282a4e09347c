#pragma once
// Position sets as the splice window names them: a star count (1-5) and the set's index among
// all sets of that many positions of 万千百十个 in lexicographic order, the index a play
// code uses. Every position list of the window holds the same 36 items, a header item before
// each star count's group.

#include <array>
#include <optional>

#include "platform/Text.h"

struct PositionChoice {
  int stars = 0;  // 0: none
  int index = 0;
  friend bool operator==(PositionChoice, PositionChoice) = default;
};

inline constexpr int kPositionItemCount = 36;
// The 36 item texts, in list order.
const std::array<Text, kPositionItemCount>& positionItems();

struct DecodedItem {
  PositionChoice choice;
  int shownItem = -1;  // a header item gives way to the first item of its group
};
// The choice an item names; none for -1 or an item outside the list.
std::optional<DecodedItem> decodePositionItem(int item);

// The 1-based ranks of a condition set's positions within a target set, ascending, when the
// condition has fewer positions than the target and every one of them lies in it.
struct RelativePlaces {
  int count = 0;
  std::array<int, 4> places{};
};
std::optional<RelativePlaces> relativePlaces(PositionChoice condition, PositionChoice target);
