// The splice of ten full slots onto a five-star target, and the same run done on texts.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "splice/PositionChoice.h"
#include "splice/SpliceEngine.h"

namespace {

constexpr int kNumbersPerSlot = 10000;
// The target is the five-star set {5, 1}. Every target number is five digits.
constexpr PositionChoice kTarget{5, 1};
// A target number is kept when between kLeast and kMost slots miss it.
constexpr int kLeast = 0;
constexpr int kMost = 6;

// Six five-star slots and four slots on four-star sets, each with 10,000 numbers drawn at random.
std::vector<SpliceCondition> tenFullSlots() {
  std::vector<SpliceCondition> slots;
  std::uint32_t state = 2024;
  const PositionChoice positions[10] = {{5, 1}, {4, 1}, {5, 1}, {4, 3}, {5, 1}, {4, 5}, {5, 1}, {4, 2}, {5, 1}, {5, 1}};
  for (const PositionChoice position : positions) {
    int modulus = 1;
    // The modulus is 10 to the power of stars, so a four-star slot draws values from 0 to 9999.
    for (int i = 0; i < position.stars; ++i) modulus *= 10;
    std::string numbers;
    for (int n = 0; n < kNumbersPerSlot; ++n) {
      state = state * 1664525u + 1013904223u;
      std::string number = std::to_string((state >> 8) % static_cast<std::uint32_t>(modulus));
      // Values are zero-padded to the slot's width and followed by a space, so 37 in a four-star
      // slot becomes "0037 ". Repeated values can leave fewer than 10,000 distinct numbers in a
      // slot.
      numbers += std::string(static_cast<std::size_t>(position.stars) - number.size(), '0') + number + " ";
    }
    slots.push_back({Text::fromBytes(std::move(numbers)), position, false, true});
  }
  return slots;
}

// The straight way on texts: each slot's numbers as a set of texts, and every target number
// written out, cut to each slot's positions and looked up.
Text spliceOnTexts(const std::vector<SpliceCondition>& slots) {
  struct TextSlot {
    std::set<std::string> numbers;
    std::vector<int> places;  // 0-based digits of the target number
  };
  std::vector<TextSlot> prepared;
  for (const SpliceCondition& c : slots) {
    TextSlot s;
    for (const Text& piece : splitText(c.numbers, " ")) s.numbers.insert(piece.str());
    // A five-star slot reads all five digits of the target number. Other slots have their 1-based
    // places mapped onto the target by relativePlaces, then shifted to 0-based.
    if (c.position.stars == kTarget.stars) {
      for (int i = 0; i < kTarget.stars; ++i) s.places.push_back(i);
    } else {
      const RelativePlaces places = *relativePlaces(c.position, kTarget);
      for (int i = 0; i < places.count; ++i) s.places.push_back(places.places[static_cast<std::size_t>(i)] - 1);
    }
    prepared.push_back(std::move(s));
  }
  // Misses are the slots whose cut digits are not in their set. With ten slots and at most six
  // misses, a number is kept when at least four slots hold it.
  const int tolerated = static_cast<int>(slots.size());
  Text result;
  for (int v = 0; v < 100000; ++v) {
    std::string number = std::to_string(v);
    // Numbers are padded to five digits, so 42 becomes "00042".
    number.insert(0, 5 - number.size(), '0');
    int hits = 0;
    for (const TextSlot& s : prepared) {
      std::string cut;
      for (int p : s.places) cut.push_back(number[static_cast<std::size_t>(p)]);
      if (s.numbers.count(cut)) ++hits;
    }
    const int misses = tolerated - hits;
    if (misses >= kLeast && misses <= kMost) result += Text::fromBytes(number + " ");
  }
  return result;
}

void BM_SpliceIntersectTenFullSlots(benchmark::State& state) {
  const std::vector<SpliceCondition> slots = tenFullSlots();
  int count = 0;
  for (auto _ : state) {
    const SpliceResult r = spliceIntersect(slots, kTarget, kLeast, kMost, false);
    count = r.count;
    benchmark::DoNotOptimize(r.numbers.bytes().data());
  }
  state.counters["numbers"] = count;
}
BENCHMARK(BM_SpliceIntersectTenFullSlots)->Unit(benchmark::kMillisecond);

void BM_SpliceOnTextsTenFullSlots(benchmark::State& state) {
  const std::vector<SpliceCondition> slots = tenFullSlots();
  // Both results must be identical before any timing is done, or the run is marked as an error.
  if (spliceOnTexts(slots) != spliceIntersect(slots, kTarget, kLeast, kMost, false).numbers) {
    state.SkipWithError("the text version disagrees with the engine");
    return;
  }
  int count = 0;
  for (auto _ : state) {
    const Text r = spliceOnTexts(slots);
    // Each kept number takes six bytes, five digits and a space, so the length divided by 6 gives
    // the count.
    count = textLength(r) / 6;
    benchmark::DoNotOptimize(r.bytes().data());
  }
  state.counters["numbers"] = count;
}
BENCHMARK(BM_SpliceOnTextsTenFullSlots)->Unit(benchmark::kMillisecond);

}  // namespace
