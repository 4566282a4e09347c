/*
 * Computes the span, sum, sum tail and opposite digit of a number text. numbersOf turns the text
 * into values by kind, but drawSpan's kind 1 goes through the raw-byte drawSpanValue instead. Any
 * kind other than 1, 2 or 3 yields no values.
 */
#include "plan/DrawMetrics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<int> numbersOf(const Text& numbers, int kind) {
  std::string_view bytes = numbers.bytes();
  std::vector<int> values;
  if (kind == 1) {
    for (char c : bytes) values.push_back(digitValue(c));
  } else if (kind == 2 || kind == 3) {
    // "01,15,33" has 8 bytes, so n is 3 and the pieces start at 0, 3 and 6.
    std::size_t n = (bytes.size() + 1) / 3;
    for (std::size_t i = 0; i < n; ++i) {
      values.push_back(toInteger(Text::fromBytes(bytes.substr(i * 3, 2))));
    }
  }
  return values;
}

}  // namespace

int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

int drawSpanValue(std::string_view digits) {
  if (digits.empty()) return 0;
  // Low starts at 9 and high at 0, so the first digit sets both.
  int low = 9;
  int high = 0;
  for (char c : digits) {
    int v = digitValue(c);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  return high - low;
}

int drawSumValue(std::string_view digits) {
  int sum = 0;
  for (char c : digits) sum += digitValue(c);
  return sum;
}

Text drawSpan(const Text& numbers, int kind) {
  if (kind == 1) return toText(drawSpanValue(numbers.bytes()));
  std::vector<int> values = numbersOf(numbers, kind);
  if (values.empty()) return "0";
  auto [low, high] = std::minmax_element(values.begin(), values.end());
  return toText(static_cast<long long>(*high) - *low);
}

Text drawSum(const Text& numbers, int kind) {
  long long sum = 0;
  for (int v : numbersOf(numbers, kind)) sum += v;
  std::string text = std::to_string(sum);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return Text::fromBytes(std::move(text));
}

Text drawSumTail(const Text& numbers, int kind) {
  Text sum = drawSum(numbers, kind);
  return rightText(sum, 1);
}

Text oppositeDigit(const Text& input) {
  // Widened so that a saturated toInteger cannot overflow.
  std::string text = std::to_string(static_cast<long long>(toInteger(input)) + 5);
  // Input "7" gives 12 and "2"; input "-9" gives -4, whose last character is "4".
  return Text::fromBytes(text.substr(text.size() - 1));
}
