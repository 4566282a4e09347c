#pragma once
// The digit order of a draw history: the distinct differences of adjacent digits, newest
// draw first, cut at a key taken from the latest draw.
//
// The history is read, not copied: callers hold uiLock while they pass the program's lists.

#include <array>
#include <string_view>

#include "platform/List.h"
#include "platform/Text.h"

// The distinct adjacent-digit differences in the order first met, at most ten.
struct SpanOrder {
  int size = 0;
  std::array<char, 10> digits{};
  std::string_view view() const { return {digits.data(), static_cast<std::size_t>(size)}; }
};
SpanOrder spanOrderOf(const List<Text>& history);

// Cuts `length` characters from the order written twice, starting at character key + 1,
// and returns the distinct digits of the cut in ascending order.
Text cutSpanOrder(const SpanOrder& order, int key, int length);

// The key of position mode: latestNumbers' digit at position, 0 where it has none.
int digitOrderKey(const Text& latestNumbers, int position);

// Position mode (useSpan false): key = latestNumbers' digit at position, `count` characters.
// Span mode (useSpan true): key = the span of latestNumbers, `spanCount` characters.
Text digitOrderFromSpans(const List<Text>& history, const Text& latestNumbers, int count, int position,
                         int spanCount = 0, bool useSpan = false);
