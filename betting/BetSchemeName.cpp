#include "betting/BetSchemeName.h"

#include <string_view>

#include "platform/GbkScan.h"

namespace {

constexpr std::size_t kMaxFileNameBytes = 255;

// The full-width blank, A1 A1 in GBK.
constexpr std::string_view kWideBlank = "\xA1\xA1";

bool isBlankAt(std::string_view s, std::size_t i, std::size_t length) {
  return (length == 1 && s[i] == ' ') || (length == 2 && s.substr(i, 2) == kWideBlank);
}

bool isForbiddenByte(unsigned char b) {
  return b < 0x20 || b == 0x7F || std::string_view("|/\\:*?\"<>").find(static_cast<char>(b)) != std::string_view::npos;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

BetSchemeNameFault checkBetSchemeName(const Text& name) {
  const std::string_view s = name.bytes();
  bool allBlank = true;
  bool firstBlank = false, lastBlank = false;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = gbk::charLength(s, i);
    // Only single-byte characters can be separators: a trail byte may equal "\" or "|".
    if (length == 1 && isForbiddenByte(static_cast<unsigned char>(s[i]))) {
      return BetSchemeNameFault::ForbiddenCharacter;
    }
    const bool blank = isBlankAt(s, i, length);
    if (i == 0) firstBlank = blank;
    lastBlank = blank;
    allBlank = allBlank && blank;
    i += length;
  }
  if (allBlank) return BetSchemeNameFault::Blank;
  // A byte sequence that does not convert to a character would become "?" in the file
  // name, so two such names could share one file.
  if (fromUtf8(toUtf8(name)) != name) return BetSchemeNameFault::ForbiddenCharacter;
  if (firstBlank || lastBlank || s.front() == '.' || s.back() == '.') return BetSchemeNameFault::BadEnds;
  if (equalsIgnoringAsciiCase(s, "gjbtfamc")) return BetSchemeNameFault::Reserved;
  // The file name is the name in UTF-8 and ".txt"; a GBK character can take three bytes there.
  if (toUtf8(name).size() + 4 > kMaxFileNameBytes) return BetSchemeNameFault::TooLong;
  return BetSchemeNameFault::None;
}
