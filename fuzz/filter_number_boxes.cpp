// What a user pastes into the number filters' boxes: the four-digit window's seven boxes,
// the two-digit window's two, and the result tools run on what comes out. The result is a
// list of distinct numbers in ascending order, each as wide as its window's numbers.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzProgram.h"
#include "filters/FourDigitFilterEngine.h"
#include "filters/GroupSelection.h"
#include "filters/NumberBox.h"
#include "filters/TwoDigitFilterEngine.h"

namespace {

void checkResult(const Text& numbers, int kept, int digits, int largest) {
  int count = 0;
  int previous = -1;
  for (const std::string_view piece : numberPieces(numbers)) {
    fuzzCheck(static_cast<int>(piece.size()) == digits, "a kept number has the window's width");
    int value = 0;
    for (const char c : piece) {
      fuzzCheck(c >= '0' && c <= '9', "a kept number is digits");
      value = value * 10 + (c - '0');
    }
    fuzzCheck(value > previous && value <= largest, "kept numbers ascend without repeats");
    previous = value;
    ++count;
  }
  fuzzCheck(count == kept, "the count is the numbers shown");
  const GroupSelection groups = groupSelection(numbers, digits);
  fuzzCheck(groups.count <= kept, "group selection never adds numbers");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Bytes> parts = splitFuzzInput(data, size, 7);
  FourDigitFilterInput four;
  Text* boxes[] = {&four.keepNumbers, &four.killNumbers, &four.junkLines, &four.killPairs,
                   &four.keepPairs,   &four.killTriples, &four.keepTriples};
  for (std::size_t i = 0; i < parts.size(); ++i) *boxes[i] = toText(parts[i]);
  // Without tolerance every box holds for every kept number; with it, the shape still holds.
  for (const int tolerance : {0, 2}) {
    four.mostFailures = tolerance;
    const FourDigitFilterResult fourResult = runFourDigitFilterEngine(four);
    if (fourResult.refused) {
      fuzzCheck(fourResult.kept == 0 && fourResult.numbers.empty(), "a refused box keeps nothing");
      continue;
    }
    checkResult(fourResult.numbers, fourResult.kept, 4, 9999);
    const NumberList keep = readNumberBox(four.keepNumbers, 9999);
    if (tolerance == 0 && keep.state == NumberList::State::Numbers) {
      for (const std::string_view piece : numberPieces(fourResult.numbers)) {
        fuzzCheck(keep.listed[static_cast<std::size_t>(toInteger(Text::fromBytes(piece)))], "only a listed number is kept");
      }
    }
    const Text query = toText(parts[0]);
    const PrizeState prize = prizeState(query, fourResult.numbers, 4);
    fuzzCheck(prize == PrizeState::Idle || query.size() == 4, "only four digits are looked up");
  }

  TwoDigitFilterInput two;
  two.junkNumbers = toText(parts[0]);
  two.baseNumbers = toText(parts[1]);
  const TwoDigitFilterResult twoResult = runTwoDigitFilterEngine(two);
  checkResult(twoResult.numbers, twoResult.kept, 2, 99);
  return 0;
}
