#pragma once
// The cells of one draw in a trend table, columns 1 to 20: the five digits, and the form, run,
// 012 road and span of the table's digit triple (positions p, p + 1 and p + 2).
//
// A draw text is expected to hold a digit at each of positions 1 to 5. Where one is missing
// or is not a digit, its cell stays empty, and so do the triple's cells when the triple lacks
// a digit; the span band then keeps its texts and marks no cell.

#include <array>

#include "platform/Text.h"

// The trend tables' colours, r + g*256 + b*65536.
inline constexpr int kTrendRed = 255;
inline constexpr int kTrendBlue = 0xFF8800;   // RGB(0, 136, 255)
inline constexpr int kTrendGreen = 0x80E000;  // RGB(0, 224, 128)
inline constexpr int kNoTrendColor = -1;      // the cell keeps the grid's colour

// The span band: column 11 + k shows the digit k.
inline constexpr int kSpanBandFirstColumn = 11;

struct TrendCell {
  Text text;
  int color = kNoTrendColor;  // text colour
  friend bool operator==(const TrendCell&, const TrendCell&) = default;
};

// The triple functions take three digit characters in position order.
// "豹子" (no colour), "组三" (red) or "组六" (blue): how many different digits.
TrendCell tripleForm(const Text& triple);
// "3连" (red), "2连" (green) or "1连" (blue); 0 and 9 are neighbours only in 9-0-1 and 8-9-0.
TrendCell tripleRun(const Text& triple);
// One road class per digit, in position order: "0" for 0369, "1" for 147, "2" for 258.
Text tripleRoad(const Text& triple);

// The digit at a position (1 to 5) as a one-character text; "" when missing or not a digit.
Text trendDigitAt(const Text& numbers, int position);
// The three digits from position p on; "" unless all three are digits.
Text trendTripleAt(const Text& numbers, int p);

struct TrendDrawCells {
  std::array<Text, 5> digits;  // columns 1 to 5
  TrendCell form;              // column 6
  TrendCell run;               // column 9
  Text road;                   // column 10
  int span = -1;               // marks column 11 + span; -1 marks none
};
TrendDrawCells trendDrawCells(const Text& numbers, int p);

// Column 0 of a prediction row: the last three characters of the text of (the period's last
// three characters read as a number, plus 1), not padded: 045 gives 46, 999 gives 000.
Text trendNextPeriod(const Text& period);
