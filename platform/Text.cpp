#include "platform/Text.h"

Text& Text::operator+=(const Text& other) {
  std::string joined;
  joined.reserve(size() + other.size());
  joined.append(bytes());
  joined.append(other.bytes());
  owned_ = std::move(joined);
  literal_ = {};
  return *this;
}

Text operator+(const Text& a, const Text& b) {
  Text joined = a;
  joined += b;
  return joined;
}

#include <iconv.h>

#include <cerrno>
#include <mutex>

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
