#pragma once
// The four kill predictions of a trend row and their right-or-wrong marks. Each prediction
// is made from the draw before the row's draw (the source draw) and names a value the row's
// draw should not show: a digit at the table's first and at its last triple position (杀码),
// a sum of the triple (杀和值) and a road pattern of the triple (杀012).
//
// The kill base K(p) comes from the live draw history; callers hold uiLock while they pass
// the program's lists.

#include "platform/List.h"
#include "platform/Text.h"

// K(p): the largest digit of digitOrderFromSpans(8, p) plus 5, modulo 10; 5 for an empty order.
int trendKillBase(const List<Text>& history, const Text& latestNumbers, int position);

// With the kill base of the position, each as its column shows it:
// |K - d| as one digit.
Text trendKillDigit(int killBase, const Text& digit);
// K plus the triple's digits, at least two characters.
Text trendKillSum(int killBase, const Text& triple);
// The road class of (K + the triple's last digit) mod 10, then "11".
Text trendKillRoad(int killBase, const Text& triple);

// The kill bases a table of first triple position p uses: its two kill positions p and p + 2,
// and position 1 for the sum and the road pattern, whatever the table.
struct TrendKillBases {
  int first = 5;
  int second = 5;
  int triple = 5;
};
TrendKillBases trendKillBases(const List<Text>& history, const Text& latestNumbers, int p);

// Columns 21, 23, 25 and 27. A prediction whose source digits are missing is empty.
struct TrendPredictions {
  Text firstDigit;
  Text secondDigit;
  Text sum;
  Text road;
  friend bool operator==(const TrendPredictions&, const TrendPredictions&) = default;
};
TrendPredictions trendPredictions(const TrendKillBases& bases, const Text& sourceNumbers, int p);

// Columns 22, 24, 26 and 28: true where the drawn value equals its prediction ("错"). The road
// pattern is wrong when the road classes of the drawn triple equal it. A draw that lacks a
// digit at any position is right on all four.
struct TrendMarks {
  bool firstWrong = false;
  bool secondWrong = false;
  bool sumWrong = false;
  bool roadWrong = false;
  friend bool operator==(const TrendMarks&, const TrendMarks&) = default;
};
TrendMarks trendMarks(const TrendPredictions& predicted, const Text& drawnNumbers, int p);

// "错" or "对", and the mark cell's background: red or blue.
const Text& trendMarkText(bool wrong);
int trendMarkColor(bool wrong);
