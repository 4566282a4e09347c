#pragma once
// Play codes "A-B-K": A positions, the B-th set of A positions of 万千百十个 in
// lexicographic order, scoring kind K. Also the 27 plan buttons that carry them.

#include <array>

#include "platform/List.h"
#include "platform/Text.h"

struct PlayCodeFields {
  int a = 0;  // toInteger of field 1
  int b = 0;  // toInteger of field 2
  Text kind;  // field 3 as text
};

// Splits at "-"; missing fields read as 0 / "".
PlayCodeFields parsePlayCode(const Text& playCode);

// The positions (1 = 万 … 5 = 个) of the set that A and B name, ascending.
// A = 5 with B = 1 is the whole draw. Every other pair names no position (count 0).
struct PositionSet {
  int count = 0;
  std::array<int, 5> positions{};
};
PositionSet positionSet(int a, int b);

// The item of the splice window's 36-item position list that names the same set as a
// play code: B, B + 6, B + 17 or B + 28 for field A "1" … "4"; -1 when there is none.
int splicePositionIndex(const Text& playCode);

// One plan button of the home tab, in PlayCode order.
struct PlanButton {
  Text playCode;
  Text playName;  // the caption, four characters
  Text formName;  // designed control name
  int left = 0;
  int top = 0;
};
const List<PlanButton>& planButtons();  // the 27 buttons
