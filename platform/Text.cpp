#include "platform/Text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/GbkScan.h"

Text& Text::operator+=(const Text& other) {
  if (owned_) {
    // Appending to itself is safe: std::string::append copes with aliasing.
    owned_->append(other.bytes());
    return *this;
  }
  std::string joined;
  joined.reserve(size() + other.size());
  joined.append(bytes());
  joined.append(other.bytes());
  owned_ = std::move(joined);
  literal_ = {};
  return *this;
}

Text operator+(const Text& a, const Text& b) {
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a.bytes());
  joined.append(b.bytes());
  return Text::fromBytes(std::move(joined));
}

namespace {
// One converter per direction; iconv_t is not thread-safe, so each use is serialised.
std::string convert(const char* to, const char* from, std::string_view input) {
  static std::mutex mutex;
  std::lock_guard<std::mutex> hold(mutex);
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string out;
  out.resize(input.size() * 2 + 8);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      outLeft = out.size() - used;
    } else {
      // An unconvertible or truncated sequence: one '?' and skip a byte.
      if (outLeft == 0) {
        size_t used = static_cast<size_t>(dst - out.data());
        out.resize(out.size() * 2);
        dst = out.data() + used;
        outLeft = out.size() - used;
      }
      *dst++ = '?';
      --outLeft;
      ++in;
      --inLeft;
    }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  iconv_close(cd);
  return out;
}
}  // namespace

Text fromUtf8(std::string_view utf8) { return Text::fromBytes(convert("GBK", "UTF-8", utf8)); }

std::string toUtf8(const Text& text) { return convert("UTF-8", "GBK", text.bytes()); }

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << '"' << toUtf8(text) << '"'; }

void PrintTo(const Text& text, std::ostream* out) { *out << text; }

// ---- Text operations

namespace {
constexpr std::size_t npos = std::string_view::npos;

// First match of pattern at or after `from`, which must be a character boundary. A match must
// start on a character boundary and end on one: a pattern ending in a lone lead byte does not
// match the first half of a double-byte character.
std::size_t findFromBoundary(std::string_view s, std::string_view p, std::size_t from) {
  const std::size_t n = s.size();
  const std::size_t m = p.size();
  if (m == 0) return from < n ? from : npos;
  if (m > n) return npos;
  const bool endsInLoneLead = gbk::endsInLoneLead(p);
  const char first = p[0];
  std::size_t i = from;
  while (i + m <= n) {
    if (s[i] == first && std::memcmp(s.data() + i, p.data(), m) == 0 &&
        (!endsInLoneLead || gbk::charLength(s, i + m - 1) == 1)) {
      return i;
    }
    i += gbk::charLength(s, i);
  }
  return npos;
}

// The first character boundary at or after byte index `index`. A byte below 0x81 always ends a
// character, so the walk only needs to start after the last such byte, not at the text's start.
std::size_t boundaryAtOrAfter(std::string_view s, std::size_t index) {
  std::size_t i = index;
  while (i > 0 && isGbkLeadByte(static_cast<unsigned char>(s[i - 1]))) --i;
  while (i < index) i += gbk::charLength(s, i);
  return i;
}
}  // namespace

int textLength(const Text& t) { return static_cast<int>(t.size()); }

Text leftText(const Text& t, int count) {
  if (count <= 0) return Text();
  return Text::fromBytes(t.bytes().substr(0, static_cast<std::size_t>(count)));
}

Text rightText(const Text& t, int count) {
  if (count <= 0) return Text();
  std::string_view s = t.bytes();
  std::size_t take = std::min(s.size(), static_cast<std::size_t>(count));
  return Text::fromBytes(s.substr(s.size() - take));
}

Text midText(const Text& t, int start, int count) {
  std::string_view s = t.bytes();
  std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
  if (from >= s.size() || count == 0) return Text();
  if (count < 0) return Text::fromBytes(s.substr(from));
  return Text::fromBytes(s.substr(from, static_cast<std::size_t>(count)));
}

int findText(const Text& t, const Text& pattern, int start) {
  std::string_view s = t.bytes();
  std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
  if (from >= s.size()) return -1;
  std::size_t at = findFromBoundary(s, pattern.bytes(), boundaryAtOrAfter(s, from));
  return at == npos ? -1 : static_cast<int>(at) + 1;
}

Text replaceText(const Text& t, const Text& from, const Text& to) {
  std::string_view s = t.bytes();
  std::string_view f = from.bytes();
  if (f.empty()) return t;
  std::size_t at = findFromBoundary(s, f, 0);
  if (at == npos) return t;
  std::string out;
  out.reserve(s.size() + (to.size() > f.size() ? to.size() - f.size() : 0) * 4);
  std::size_t done = 0;
  while (at != npos) {
    out.append(s.substr(done, at - done));
    out.append(to.bytes());
    done = at + f.size();
    at = findFromBoundary(s, f, done);
  }
  out.append(s.substr(done));
  return Text::fromBytes(std::move(out));
}

List<Text> splitText(const Text& t, const Text& separator) {
  List<Text> pieces;
  std::string_view s = t.bytes();
  std::string_view sep = separator.bytes();
  if (s.empty()) return pieces;
  if (sep.empty()) {
    pieces.append(Text::fromBytes(s));
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at = findFromBoundary(s, sep, 0); at != npos; at = findFromBoundary(s, sep, from)) {
    pieces.append(Text::fromBytes(s.substr(from, at - from)));
    from = at + sep.size();
  }
  if (from < s.size()) pieces.append(Text::fromBytes(s.substr(from)));
  return pieces;
}

Text repeatText(const Text& t, int times) {
  if (times <= 0 || t.empty()) return Text();
  std::string out;
  out.reserve(t.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out.append(t.bytes());
  return Text::fromBytes(std::move(out));
}

Text concatTexts(std::initializer_list<Text> parts) {
  std::size_t total = 0;
  for (const Text& p : parts) total += p.size();
  std::string out;
  out.reserve(total);
  for (const Text& p : parts) out.append(p.bytes());
  return Text::fromBytes(std::move(out));
}

int compareTexts(const Text& a, const Text& b) {
  // std::string_view compares through char_traits<char>, which orders bytes as unsigned.
  int c = a.bytes().compare(b.bytes());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Text toText(const Bytes& bytes) {
  std::size_t end = bytes.find('\0');
  return Text::fromBytes(std::string_view(bytes).substr(0, end));
}
