#pragma once
// Draw histories for the plan-group tables.

#include "platform/List.h"
#include "platform/Text.h"

// Newest first its differences are 9, 8, 7, 6, then 5, 4, 3, 2, 1, 0: the digit order is
// 9876543210.
inline List<Text> descendingOrderHistory() { return {"00000", "01010", "02020", "03030", "04040", "05050", "09182"}; }

// Every adjacent difference 0-9 occurs before the newest draw: a cut of ten is every digit.
inline List<Text> fullHistoryEndingIn(const Text& latest) {
  List<Text> history = descendingOrderHistory();
  history.append(latest);
  return history;
}
