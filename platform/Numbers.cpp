// Numbers to text and back, as every part of the program prints and reads them.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "platform/GbkScan.h"
#include "platform/Text.h"

namespace {

// Index past the leading blanks: ASCII white space and the full-width blank.
std::size_t skipBlanks(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b == ' ' || (b >= '\t' && b <= '\r')) {
      ++i;
    } else if (b == 0xA1 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA1) {
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

// The digit at index i (ASCII or full-width), setting its byte length; -1 when none.
int digitAt(std::string_view s, std::size_t i, std::size_t& length) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b >= '0' && b <= '9') {
    length = 1;
    return b - '0';
  }
  if (b == 0xA3 && i + 1 < s.size()) {
    unsigned char t = static_cast<unsigned char>(s[i + 1]);
    if (t >= 0xB0 && t <= 0xB9) {
      length = 2;
      return t - 0xB0;
    }
  }
  return -1;
}

std::size_t readSign(std::string_view s, std::size_t i, bool& negative) {
  negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    return i + 1;
  }
  return i;
}

}  // namespace

Text toText(int value) { return toText(static_cast<long long>(value)); }

Text toText(long long value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  return Text::fromBytes(buf, static_cast<std::size_t>(end - buf));
}

// 13 significant digits, rounded once by the library; trailing zeros and point dropped.
// Exponent form ("1.5E-005", "1E+013": capital E, sign, three digits) below 0.0001 and from
// 10^13 on, judged after rounding so the form always matches the digits shown.
Text toText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? Text("Inf") : Text("-Inf");
  if (value == 0) return "0";

  char sci[40];
  auto [sciEnd, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 12);
  (void)ec;
  std::string_view form(sci, static_cast<std::size_t>(sciEnd - sci));  // [-]d.dddddddddddde[+-]dd
  bool negative = form[0] == '-';
  std::size_t e = form.find('e');
  char digits[16];
  int count = 0;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (form[i] != '.') digits[count++] = form[i];
  }
  int exponent = 0;
  std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);
  while (count > 1 && digits[count - 1] == '0') --count;

  char out[40];
  int n = 0;
  if (negative) out[n++] = '-';
  if (exponent < -4 || exponent >= 13) {
    out[n++] = digits[0];
    if (count > 1) {
      out[n++] = '.';
      for (int i = 1; i < count; ++i) out[n++] = digits[i];
    }
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 100) out[n++] = '0';
    if (magnitude < 10) out[n++] = '0';
    auto [expEnd, expEc] = std::to_chars(out + n, out + sizeof out, magnitude);
    (void)expEc;
    n = static_cast<int>(expEnd - out);
  } else if (exponent >= 0) {
    for (int i = 0; i <= exponent; ++i) out[n++] = i < count ? digits[i] : '0';
    if (count > exponent + 1) {
      out[n++] = '.';
      for (int i = exponent + 1; i < count; ++i) out[n++] = digits[i];
    }
  } else {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = -1; i > exponent; --i) out[n++] = '0';
    for (int i = 0; i < count; ++i) out[n++] = digits[i];
  }
  return Text::fromBytes(out, static_cast<std::size_t>(n));
}

int toInteger(const Text& t) {
  std::string_view s = t.bytes();
  bool negative = false;
  std::size_t i = readSign(s, skipBlanks(s), negative);
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                      : std::numeric_limits<int>::max();
  std::int64_t value = 0;
  std::size_t length = 0;
  for (int d; i < s.size() && (d = digitAt(s, i, length)) >= 0; i += length) {
    value = value * 10 + d;
    if (value >= limit) {
      value = limit;
      break;
    }
  }
  return static_cast<int>(negative ? -value : value);
}

int toInteger(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // truncates toward zero
}

// Reads what toInteger reads, then "." and fraction digits (full-width ones too). There is no
// exponent: "1e3" is 1, and toText's exponent form reads as its leading digits.
// Digits beyond the double range give an infinity, a fraction below it zero.
double toNumber(const Text& t) {
  std::string_view s = t.bytes();
  bool negative = false;
  std::size_t i = readSign(s, skipBlanks(s), negative);

  std::string ascii;  // the number rewritten in ASCII for the exact library conversion
  bool anyDigit = false;
  bool wholePart = false;  // a digit other than 0 before the point: too large, not too small
  std::size_t length = 0;
  for (int d; i < s.size() && (d = digitAt(s, i, length)) >= 0; i += length) {
    ascii.push_back(static_cast<char>('0' + d));
    anyDigit = true;
    wholePart = wholePart || d != 0;
  }
  if (i < s.size() && s[i] == '.') {
    ascii.push_back('.');
    ++i;
    for (int d; i < s.size() && (d = digitAt(s, i, length)) >= 0; i += length) {
      ascii.push_back(static_cast<char>('0' + d));
      anyDigit = true;
    }
    if (ascii.back() == '.') ascii.pop_back();
  }
  if (!anyDigit) return 0.0;
  if (ascii.front() == '.') ascii.insert(ascii.begin(), '0');

  double value = 0.0;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
  (void)end;
  if (ec == std::errc::result_out_of_range) value = wholePart ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

// NaN has no place in an order, so it goes last either way; std::sort must never see it.
void sortNumbers(std::vector<double>& numbers, bool ascending) {
  auto numeric = std::partition(numbers.begin(), numbers.end(), [](double v) { return !std::isnan(v); });
  if (ascending) {
    std::sort(numbers.begin(), numeric);
  } else {
    std::sort(numbers.begin(), numeric, std::greater<double>());
  }
}

void sortNumbers(std::vector<int>& numbers, bool ascending) {
  if (ascending) {
    std::sort(numbers.begin(), numbers.end());
  } else {
    std::sort(numbers.begin(), numbers.end(), std::greater<int>());
  }
}

// Each component is cut to its low byte, as the system's RGB macro does, so no input overflows.
int rgbColor(int r, int g, int b) { return (r & 0xFF) + (g & 0xFF) * 256 + (b & 0xFF) * 65536; }
