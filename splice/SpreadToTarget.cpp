#include "splice/SpreadToTarget.h"

#include <array>

namespace {

struct Walk {
  const std::uint8_t* condition;
  std::uint8_t* target;
  std::array<int, 5> weight{};  // what a digit at each target place adds to the condition number
  std::array<int, 6> block{};   // counters under one digit of each place: 10^(K - place)
  int lastPlace = 0;            // past it no target place belongs to the condition
};

void raiseBlock(std::uint8_t* counters, int count) {
  for (int i = 0; i < count; ++i) {
    if (counters[i] != 255) ++counters[i];
  }
}

// The target digits are walked first position outermost; once the remaining places lie
// outside the condition, the condition number is known and the whole block goes at once.
void walk(const Walk& w, int place, int conditionNumber, int targetStart) {
  if (place >= w.lastPlace) {
    if (w.condition[conditionNumber] != 0) raiseBlock(w.target + targetStart, w.block[static_cast<std::size_t>(place)]);
    return;
  }
  const int weight = w.weight[static_cast<std::size_t>(place)];
  const int block = w.block[static_cast<std::size_t>(place) + 1];
  for (int d = 0; d < 10; ++d) walk(w, place + 1, conditionNumber + d * weight, targetStart + d * block);
}

}  // namespace

void spreadToTarget(const NumberSpace& condition, NumberSpace& target, const RelativePlaces& places) {
  const int k = target.digits();
  if (places.count < 1 || places.count >= k || condition.digits() != places.count) return;
  Walk w{condition.data(), target.data()};
  w.block[static_cast<std::size_t>(k)] = 1;
  for (int p = k - 1; p >= 0; --p) w.block[static_cast<std::size_t>(p)] = w.block[static_cast<std::size_t>(p) + 1] * 10;
  int weight = 1;
  for (int i = places.count - 1; i >= 0; --i) {
    const int place = places.places[static_cast<std::size_t>(i)];
    if (place < 1 || place > k) return;
    w.weight[static_cast<std::size_t>(place - 1)] = weight;
    weight *= 10;
  }
  w.lastPlace = places.places[static_cast<std::size_t>(places.count - 1)];
  walk(w, 0, 0, 0);
}
