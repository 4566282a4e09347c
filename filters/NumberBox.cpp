/*
 * Splits pasted text into pieces at blanks, CR, LF and TAB, and reads a box of such pieces into a
 * table of the numbers it lists.
 */
#include "filters/NumberBox.h"

namespace {

bool isBreak(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

std::vector<std::string_view> numberPieces(const Text& text) {
  std::vector<std::string_view> pieces;
  const std::string_view bytes = text.bytes();
  std::size_t i = 0;
  while (i < bytes.size()) {
    while (i < bytes.size() && isBreak(bytes[i])) ++i;
    const std::size_t start = i;
    while (i < bytes.size() && !isBreak(bytes[i])) ++i;
    if (i > start) pieces.push_back(bytes.substr(start, i - start));
  }
  return pieces;
}

// The limit check after each digit keeps value within largest, so it cannot overflow and is a
// valid index: "0042" with largest 99 goes 0, 0, 4, 42. One bad piece refuses the whole box.
NumberList readNumberBox(const Text& text, int largest) {
  NumberList out;
  const std::vector<std::string_view> pieces = numberPieces(text);
  if (pieces.empty()) return out;
  out.listed.assign(static_cast<std::size_t>(largest) + 1, false);
  for (std::string_view piece : pieces) {
    long long value = 0;
    for (char c : piece) {
      if (c < '0' || c > '9') return {NumberList::State::Refused, {}};
      value = value * 10 + (c - '0');
      if (value > largest) return {NumberList::State::Refused, {}};
    }
    out.listed[static_cast<std::size_t>(value)] = true;
  }
  out.state = NumberList::State::Numbers;
  return out;
}
