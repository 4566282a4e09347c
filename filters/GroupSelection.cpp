#include "filters/GroupSelection.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "filters/NumberBox.h"

GroupSelection groupSelection(const Text& result, int digits) {
  GroupSelection out;
  TextBuilder builder;
  std::unordered_set<std::string> seen;
  for (std::string_view item : numberPieces(result)) {
    std::string group(static_cast<std::size_t>(digits), '0');
    for (std::size_t i = 0; i < group.size() && i < item.size(); ++i) {
      if (item[i] >= '0' && item[i] <= '9') group[i] = item[i];
    }
    std::sort(group.begin(), group.end());
    if (!seen.insert(group).second) continue;
    builder.append(group).append(' ');
    ++out.count;
  }
  out.numbers = builder.take();
  return out;
}

PrizeState prizeState(const Text& query, const Text& result, int digits) {
  const std::string_view q = query.bytes();
  if (static_cast<int>(q.size()) != digits) return PrizeState::Idle;
  if (!std::all_of(q.begin(), q.end(), [](char c) { return c >= '0' && c <= '9'; })) return PrizeState::Idle;
  for (std::string_view item : numberPieces(result)) {
    if (item == q) return PrizeState::Found;
  }
  return PrizeState::NotFound;
}
