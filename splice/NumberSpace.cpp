/*
 * Keeps one saturating byte counter per fixed-width number, 10^digits of them. Parsing raises the
 * counters of a list's numbers, and the other operations rewrite counters in place as 0/1
 * membership or as hit counts. renderNumberList turns the nonzero counters back into a zero-padded
 * list.
 */
#include "splice/NumberSpace.h"

#include <string>

#include "splice/NumberList.h"

namespace {

int powerOfTen(int digits) {
  int size = 1;
  for (int i = 0; i < digits; ++i) size *= 10;
  return size;
}

void raiseCounter(std::uint8_t& counter) {
  if (counter != 255) ++counter;
}

}  // namespace

NumberSpace::NumberSpace(int digits)
    : digits_(digits >= 1 && digits <= 5 ? digits : 0),
      counters_(digits_ == 0 ? 0 : static_cast<std::size_t>(powerOfTen(digits_)), 0) {}

// The number must be below size(); values from forEachNumber with digits() digits stay below
// 10^digits.
void NumberSpace::raise(int number) { raiseCounter(counters_[static_cast<std::size_t>(number)]); }

void parseFixedWidthNumbers(NumberSpace& space, const Text& text) {
  if (space.digits() == 0) return;
  forEachNumber(text.bytes(), space.digits(), [&space](int value) { space.raise(value); });
}

void invertMembership(NumberSpace& space) {
  std::uint8_t* c = space.data();
  for (int i = 0; i < space.size(); ++i) c[i] = c[i] == 0 ? 1 : 0;
}

void addMembership(const NumberSpace& from, NumberSpace& to) {
  const std::uint8_t* in = from.data();
  std::uint8_t* out = to.data();
  // Walks only up to the smaller of the two sizes.
  for (int i = 0; i < to.size() && i < from.size(); ++i) {
    if (in[i] != 0) raiseCounter(out[i]);
  }
}

void filterByHitWindow(NumberSpace& space, int low, int high) {
  std::uint8_t* c = space.data();
  for (int i = 0; i < space.size(); ++i) c[i] = (low <= c[i] && c[i] <= high) ? 1 : 0;
}

Text renderNumberList(const NumberSpace& space) {
  const int digits = space.digits();
  std::string out;
  // Room for every number at once: a full five-star list is built without growing.
  out.reserve(static_cast<std::size_t>((digits + 1) * space.size()));
  char number[6];
  for (int v = 0; v < space.size(); ++v) {
    if (space[v] == 0) continue;
    int rest = v;
    // Fills the digits from the right, padding with zeros: with 3 digits, v 7 gives "007 ".
    for (int i = digits - 1; i >= 0; --i) {
      number[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    number[digits] = ' ';
    out.append(number, static_cast<std::size_t>(digits + 1));
  }
  return Text::fromBytes(std::move(out));
}
