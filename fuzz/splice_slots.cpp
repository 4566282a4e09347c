// The splice window's ten number boxes as a user fills them (typed, pasted, handed over),
// with the positions, 杀, 容错, target and miss window drawn from the input's first part:
// the result lists distinct numbers of the target's width, and its 反集 lists exactly the
// numbers it leaves out.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzProgram.h"
#include "splice/SpliceEngine.h"

namespace {

// The numbers of a result, marked in a table of every number of that width.
std::vector<bool> numbersOf(const SpliceResult& result, int digits, int all) {
  std::vector<bool> listed(static_cast<std::size_t>(all), false);
  const std::string_view text = result.numbers.bytes();
  const std::size_t width = static_cast<std::size_t>(digits) + 1;
  fuzzCheck(text.size() == static_cast<std::size_t>(result.count) * width, "the count is the numbers shown");
  for (std::size_t at = 0; at < text.size(); at += width) {
    int value = 0;
    for (std::size_t i = 0; i < width - 1; ++i) {
      fuzzCheck(text[at + i] >= '0' && text[at + i] <= '9', "a result number is digits of the target's width");
      value = value * 10 + (text[at + i] - '0');
    }
    fuzzCheck(text[at + width - 1] == ' ', "one blank after each number");
    fuzzCheck(!listed[static_cast<std::size_t>(value)], "a result number comes once");
    listed[static_cast<std::size_t>(value)] = true;
  }
  return listed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Bytes> parts = splitFuzzInput(data, size, 11);
  const std::string_view settings = parts[0];
  auto setting = [&](std::size_t i) { return i < settings.size() ? static_cast<unsigned char>(settings[i]) : 0; };
  std::vector<SpliceCondition> conditions;
  for (std::size_t slot = 1; slot < parts.size(); ++slot) {
    if (parts[slot].empty()) continue;
    const unsigned char bits = setting(slot);
    const std::optional<DecodedItem> item = decodePositionItem(bits % kPositionItemCount);
    conditions.push_back({toText(parts[slot]), item->choice, (bits & 0x40) != 0, (bits & 0x80) == 0});
  }
  const std::optional<DecodedItem> target = decodePositionItem(setting(0) % kPositionItemCount);
  const int digits = target->choice.stars;
  const int least = setting(11) % 12;
  const int most = least + setting(12) % 12;
  const SpliceResult kept = spliceIntersect(conditions, target->choice, least, most, false);
  const SpliceResult left = spliceIntersect(conditions, target->choice, least, most, true);
  int all = 1;
  for (int i = 0; i < digits; ++i) all *= 10;
  const std::vector<bool> keptNumbers = numbersOf(kept, digits, all);
  const std::vector<bool> leftNumbers = numbersOf(left, digits, all);
  fuzzCheck(kept.count + left.count == all, "a result and its 反集 cover the numbers once");
  for (int n = 0; n < all; ++n) {
    fuzzCheck(keptNumbers[static_cast<std::size_t>(n)] != leftNumbers[static_cast<std::size_t>(n)], "a number is kept or left, not both");
  }
  return 0;
}
