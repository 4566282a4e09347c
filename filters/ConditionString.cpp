/*
 * Edits comma-separated condition text built from captions, keeping the entries in captionOrder's
 * order.
 */
#include "filters/ConditionString.h"

#include <algorithm>

int findEntry(const Text& condition, const Text& part) {
  for (int at = findText(condition, part); at != -1; at = findText(condition, part, at + 1)) {
    // Positions count from 1 and byteAt from 0, so at - 2 is the byte before the match. A match
    // counts only at the start or after a comma, so 2, is found at 4 in 12,2, and not at 2.
    if (at == 1 || condition.byteAt(static_cast<std::size_t>(at - 2)) == ',') return at;
  }
  return -1;
}

bool hasEntry(const Text& condition, const Text& caption, bool withComma) {
  if (caption.empty()) return false;
  // Without commas this is a plain substring search, so 2 is found inside 12.
  return withComma ? findEntry(condition, caption + Text(",")) != -1 : findText(condition, caption) != -1;
}

Text conditionWith(const Text& condition, const Text& caption, bool selected, const std::vector<Text>& captionOrder,
                   bool withComma) {
  TextBuilder out;
  const auto put = [&](const Text& entry) {
    out.append(entry);
    if (withComma) out.append(',');
  };
  for (const Text& entry : captionOrder) {
    // The toggled caption takes the new state, and every other entry keeps its presence in the old
    // text. With order A, B, C, text C,A, and B selected, the result is A,B,C,.
    const bool on = entry == caption ? selected : hasEntry(condition, entry, withComma);
    if (on) put(entry);
  }
  // A selected caption outside the order goes last, while other entries outside it are dropped.
  if (selected && !caption.empty() && std::find(captionOrder.begin(), captionOrder.end(), caption) == captionOrder.end()) {
    put(caption);
  }
  return out.take();
}

Text fullCondition(const std::vector<Text>& captionOrder, bool withComma) {
  TextBuilder out;
  for (const Text& entry : captionOrder) {
    out.append(entry);
    if (withComma) out.append(',');
  }
  return out.take();
}
