/*
 * Derives a digit order from the draw history and cuts it at a key taken from the latest draw.
 * spanOrderOf collects the differences, digitOrderFromSpans picks the key and the length by mode,
 * and cutSpanOrder returns the cut's distinct digits sorted.
 */
#include "plan/DigitOrder.h"

#include "plan/DrawMetrics.h"

SpanOrder spanOrderOf(const List<Text>& history) {
  SpanOrder order;
  bool seen[10] = {};
  for (int i = history.count(); i >= 1; --i) {
    std::string_view draw = history[i].bytes();
    // A malformed draw gives only the pairs it has both digits of.
    for (std::size_t j = 0; j + 1 < draw.size() && j < 4; ++j) {
      int d = drawSpanValue(draw.substr(j, 2));
      if (seen[d]) continue;
      seen[d] = true;
      order.digits[static_cast<std::size_t>(order.size++)] = static_cast<char>('0' + d);
      if (order.size == 10) return order;
    }
  }
  return order;
}

Text cutSpanOrder(const SpanOrder& order, int key, int length) {
  bool present[10] = {};
  int doubled = order.size * 2;
  for (int i = 0; i < length; ++i) {
    int at = key + i;  // 0-based into the doubled order
    // An empty order makes doubled 0, so every index is skipped before the modulo; order "9421",
    // key 2, length 3 reads 2, 1, 9 and gives "129".
    if (at < 0 || at >= doubled) continue;
    present[order.digits[static_cast<std::size_t>(at % order.size)] - '0'] = true;
  }
  char out[10];
  std::size_t n = 0;
  for (int d = 0; d < 10; ++d) {
    if (present[d]) out[n++] = static_cast<char>('0' + d);
  }
  return Text::fromBytes(out, n);
}

int digitOrderKey(const Text& latestNumbers, int position) {
  std::string_view latest = latestNumbers.bytes();
  if (position < 1 || position > static_cast<int>(latest.size())) return 0;
  return digitValue(latest[static_cast<std::size_t>(position - 1)]);
}

Text digitOrderFromSpans(const List<Text>& history, const Text& latestNumbers, int count, int position,
                         int spanCount, bool useSpan) {
  const int key = useSpan ? drawSpanValue(latestNumbers.bytes()) : digitOrderKey(latestNumbers, position);
  return cutSpanOrder(spanOrderOf(history), key, useSpan ? spanCount : count);
}
