#pragma once
// One 8-bit counter for every number of a position set with 1 to 5 positions: counter v
// belongs to the number v, whose i-th digit from the left is the digit at the set's i-th
// position. Every addition stops at 255.

#include <cstdint>
#include <vector>

#include "platform/Text.h"

class NumberSpace {
 public:
  // digits outside 1-5 gives a space with no counter.
  explicit NumberSpace(int digits);
  int digits() const { return digits_; }
  int size() const { return static_cast<int>(counters_.size()); }
  std::uint8_t operator[](int number) const { return counters_[static_cast<std::size_t>(number)]; }
  std::uint8_t* data() { return counters_.data(); }
  const std::uint8_t* data() const { return counters_.data(); }
  void raise(int number);  // +1, up to 255

 private:
  int digits_;
  std::vector<std::uint8_t> counters_;
};

// Adds every number of the text's list (NumberList.h) with the space's digit count.
void parseFixedWidthNumbers(NumberSpace& space, const Text& text);
// 0 becomes 1 and every other counter 0.
void invertMembership(NumberSpace& space);
// Every number counted in from gains 1 in to; both spaces have the same digit count.
void addMembership(const NumberSpace& from, NumberSpace& to);
// A counter c becomes 1 when low <= c <= high, else 0.
void filterByHitWindow(NumberSpace& space, int low, int high);
// The counted numbers, ascending, each as digits() digits and one blank.
Text renderNumberList(const NumberSpace& space);
