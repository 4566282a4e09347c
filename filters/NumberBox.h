#pragma once
// The number lists a user pastes into a filter window's boxes: numbers apart at any run of
// blanks, CR, LF or TAB, however the list was copied.

#include <string_view>
#include <vector>

#include "platform/Text.h"

// The pieces between runs of blanks, CR, LF and TAB; no empty piece.
std::vector<std::string_view> numberPieces(const Text& text);

struct NumberList {
  enum class State {
    Empty,    // no number at all: the box takes no part
    Numbers,  // listed[n] for every n the box names
    Refused,  // a piece is not a number from 0 to the largest; nothing may be read from it
  };
  State state = State::Empty;
  std::vector<bool> listed;  // largest + 1 entries when state is Numbers
};

// A piece is a number when it is ASCII digits only ("0042" is 42) and not above largest.
NumberList readNumberBox(const Text& text, int largest);
