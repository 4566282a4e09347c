#include "filters/GroupSelection.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "filters/NumberBox.h"

namespace {

// A character read as a digit: anything but an ASCII digit, or no character at all, is 0.
int digitAt(std::string_view item, std::size_t i) {
  return i < item.size() && item[i] >= '0' && item[i] <= '9' ? item[i] - '0' : 0;
}

std::string groupNumber(std::string_view item, int digits) {
  if (digits == 2) {
    // The two-digit list keeps an item whose first digit is already the smaller one as it
    // stands, whatever its length; any other item becomes its second character then its first.
    if (digitAt(item, 0) < digitAt(item, 1)) return std::string(item);
    std::string swapped;
    if (item.size() > 1) swapped += item[1];
    swapped += item[0];
    return swapped;
  }
  std::string group(static_cast<std::size_t>(digits), '0');
  for (std::size_t i = 0; i < group.size(); ++i) group[i] = static_cast<char>('0' + digitAt(item, i));
  std::sort(group.begin(), group.end());
  return group;
}

}  // namespace

GroupSelection groupSelection(const Text& result, int digits) {
  GroupSelection out;
  TextBuilder builder;
  std::unordered_set<std::string> seen;
  for (std::string_view item : numberPieces(result)) {
    std::string group = groupNumber(item, digits);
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
