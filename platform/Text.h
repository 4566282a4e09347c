#pragma once
// GBK byte-string text and the program's text and number operations.
//
// Every text of the program holds GBK bytes: lengths and positions count bytes
// from 1, a Chinese character counts 2, "not found" is -1, and searching,
// splitting and replacing never match inside a double-byte character.
// UTF-8 only exists at the edges (toUtf8 / fromUtf8).
//
// An ASCII string literal converts to Text implicitly; a literal with any
// non-ASCII byte does not compile: write "中文"_gbk instead.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/List.h"

// Raw bytes: pictures, HTTP bodies, file contents.
using Bytes = std::string;

class Text {
 public:
  Text() = default;

  // ASCII literals only; the check runs at compile time.
  template <std::size_t N>
  consteval Text(const char (&literal)[N]) : literal_(literal, N - 1) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
      if (static_cast<unsigned char>(literal[i]) >= 0x80) {
        throw "non-ASCII literal: use the _gbk suffix";
      }
    }
  }

  // Takes bytes that already are GBK.
  static Text fromBytes(std::string bytes) {
    Text t;
    t.owned_ = std::move(bytes);
    return t;
  }
  static Text fromBytes(std::string_view bytes) { return fromBytes(std::string(bytes)); }
  static Text fromBytes(const char* data, std::size_t size) { return fromBytes(std::string(data, size)); }

  std::string_view bytes() const { return owned_ ? std::string_view(*owned_) : literal_; }
  std::size_t size() const { return bytes().size(); }
  bool empty() const { return size() == 0; }
  // 0-based raw byte access for engines that work on bytes directly.
  unsigned char byteAt(std::size_t i) const { return static_cast<unsigned char>(bytes()[i]); }
  std::string str() const { return std::string(bytes()); }

  Text& operator+=(const Text& other);
  friend Text operator+(const Text& a, const Text& b);
  friend bool operator==(const Text& a, const Text& b) { return a.bytes() == b.bytes(); }
  friend auto operator<=>(const Text& a, const Text& b) { return a.bytes() <=> b.bytes(); }

 private:
  std::string_view literal_;
  std::optional<std::string> owned_;
};

// Prints as UTF-8, for test failure messages and logs.
std::ostream& operator<<(std::ostream& out, const Text& text);
void PrintTo(const Text& text, std::ostream* out);

// ---- UTF-8 <-> GBK (glibc iconv); unconvertible characters become '?'.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(const Text& text);

namespace text_detail {
template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  constexpr std::string_view view() const { return std::string_view(chars, N - 1); }
};
}  // namespace text_detail

// "彩种切换"_gbk: a UTF-8 source literal converted once to GBK.
template <text_detail::Utf8Literal S>
const Text& operator""_gbk() {
  static const Text converted = fromUtf8(S.view());
  return converted;
}

// ---- GBK structure
inline bool isGbkLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// ---- Text operations. Positions are byte positions from 1.
int textLength(const Text& t);
// left/right/mid cut bytes (they may halve a Chinese character); counts beyond the text clamp,
// counts <= 0 give "".
Text leftText(const Text& t, int count);
Text rightText(const Text& t, int count);
// count < 0: to the end; empty beyond the end; a start below 1 counts as 1.
Text midText(const Text& t, int start, int count = -1);
// First position of pattern at or after start, or -1. The empty pattern is found at start in any
// non-empty text. Never matches inside a double-byte character: a match starts and ends on
// character boundaries (a start inside a character searches from the next one). A start below 1
// counts as 1; a start beyond the end gives -1.
int findText(const Text& t, const Text& pattern, int start = 1);
// Every occurrence, left to right, never overlapping; an empty `from` changes nothing.
Text replaceText(const Text& t, const Text& from, const Text& to);
// Empty pieces before each separator are kept; nothing after a final separator; "" gives no piece;
// an empty separator gives the whole text as one piece.
List<Text> splitText(const Text& t, const Text& separator);
Text repeatText(const Text& t, int times);
Text concatTexts(std::initializer_list<Text> parts);
int compareTexts(const Text& a, const Text& b);  // byte-wise: <0, 0, >0

Text toText(int value);
Text toText(long long value);
// At most 13 significant digits, no trailing zeros or point; exponent form below 0.0001 and from
// 10^13 on, written "1.5E-005" / "1E+013". -0 gives "0"; NaN and infinities "NaN", "Inf", "-Inf".
Text toText(double value);
Text toText(const Bytes& bytes);  // bytes up to the first zero byte
// A literal would reach GBK through Bytes unchecked; an ASCII literal is a Text already.
template <std::size_t N>
Text toText(const char (&literal)[N]) = delete;
// Leading blanks (ASCII white space, the full-width blank) and one sign, then digits up to the
// first other character (full-width digits count); 0 when none; saturates at the int limits.
int toInteger(const Text& t);
int toInteger(double value);  // truncates toward zero, saturating; NaN gives 0
// As toInteger, then "." and fraction digits (full-width digits count), and no exponent:
// "1e3" is 1. Digits beyond the double range give an infinity.
double toNumber(const Text& t);
// NaN sorts last in either direction.
void sortNumbers(std::vector<double>& numbers, bool ascending = true);
void sortNumbers(std::vector<int>& numbers, bool ascending = true);
int rgbColor(int r, int g, int b);  // r + g*256 + b*65536, each component cut to its low byte

// A growable text builder for loops that append many pieces.
class TextBuilder {
 public:
  void reserve(std::size_t bytes) { buffer_.reserve(bytes); }
  TextBuilder& append(const Text& t) {
    buffer_.append(t.bytes());
    return *this;
  }
  // Raw bytes (std::string_view, Bytes). A template so that a string literal is not ambiguous
  // between this and Text: a literal goes through Text and its ASCII check.
  template <typename S>
    requires(std::is_convertible_v<const S&, std::string_view> && !std::is_array_v<S> && !std::is_pointer_v<S>)
  TextBuilder& append(const S& bytes) {
    buffer_.append(std::string_view(bytes));
    return *this;
  }
  TextBuilder& append(char c) {
    buffer_.push_back(c);
    return *this;
  }
  std::size_t size() const { return buffer_.size(); }
  void clear() { buffer_.clear(); }
  Text text() const { return Text::fromBytes(buffer_); }
  Text take() {
    Text t = Text::fromBytes(std::move(buffer_));
    buffer_.clear();  // a moved-from string is only "valid"; the builder must start empty again
    return t;
  }

 private:
  std::string buffer_;
};
