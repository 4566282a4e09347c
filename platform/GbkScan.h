#pragma once
// Walking GBK bytes character by character, for the text and number operations.

#include <cstddef>
#include <string_view>

namespace gbk {

inline bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// Bytes of the character that starts at index i: 2 for a lead byte followed by a trail byte,
// else 1 (a stray lead byte stands alone, so malformed text is still walked to its end).
inline std::size_t charLength(std::string_view s, std::size_t i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b >= 0x81 && b <= 0xFE && i + 1 < s.size() && isTrailByte(static_cast<unsigned char>(s[i + 1]))) {
    return 2;
  }
  return 1;
}

// True when the last character of s is a lead byte with no trail byte after it.
inline bool endsInLoneLead(std::string_view s) {
  std::size_t i = 0;
  std::size_t last = 1;
  while (i < s.size()) {
    last = charLength(s, i);
    i += last;
  }
  return !s.empty() && last == 1 && static_cast<unsigned char>(s.back()) >= 0x81 &&
         static_cast<unsigned char>(s.back()) <= 0xFE;
}

}  // namespace gbk
