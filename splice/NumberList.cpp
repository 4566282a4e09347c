/*
 * Scans a text's bytes for runs of ASCII digits, to count runs of one length, measure the first
 * run, detect any non-digit byte, or match a whole run against a wanted number.
 */
#include "splice/NumberList.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int countNumbers(const Text& text, int digits) {
  if (digits < 1 || digits > 5) return 0;
  int count = 0;
  forEachNumber(text.bytes(), digits, [&count](int) { ++count; });
  return count;
}

int firstNumberLength(const Text& text) {
  const std::string_view bytes = text.bytes();
  std::size_t i = 0;
  while (i < bytes.size() && !isDigit(bytes[i])) ++i;
  int length = 0;
  for (; i < bytes.size() && isDigit(bytes[i]); ++i) ++length;
  return length;
}

bool hasSeparator(const Text& text) {
  for (char c : text.bytes()) {
    // GBK bytes are non-digits too, so a Chinese character counts as a separator.
    if (!isDigit(c)) return true;
  }
  return false;
}

bool listsNumber(const Text& list, const Text& number) {
  const std::string_view wanted = number.bytes();
  if (wanted.empty()) return false;
  const std::string_view bytes = list.bytes();
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (!isDigit(bytes[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < bytes.size() && isDigit(bytes[i])) ++i;
    // Only a whole run matches: "12" is not listed in "123", and "012" differs from "12".
    if (bytes.substr(start, i - start) == wanted) return true;
  }
  return false;
}
