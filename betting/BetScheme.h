#pragma once
// A bet scheme's rows and their text form: one line per row, four fields joined by "★"
// and ended by CR LF. Row r is line r; the label in field 1 is only a label.

#include <optional>
#include <vector>

#include "platform/Text.h"

// One row, its fields as the file holds them.
struct BetSchemeRow {
  Text label;      // "第2局": the number typed in the rounds box, as typed
  Text multiple;   // "2", or "2.5" after a division
  Text afterHit;   // the row to go to after a hit, bare digits
  Text afterMiss;  // the row to go to after a miss, bare digits
  friend bool operator==(const BetSchemeRow&, const BetSchemeRow&) = default;
};

struct ParsedBetScheme {
  std::vector<BetSchemeRow> rows;  // the lines of exactly four fields, in file order
  int badLines = 0;                // lines of any other shape, left out of rows
};

// Splits at CR LF, then each line at "★".
ParsedBetScheme parseBetSchemeText(const Text& text);
// The file's text: every row's line, the last included, ends with CR LF.
Text betSchemeText(const std::vector<BetSchemeRow>& rows);

// A field's number, or nothing when the text is not one.
// Multiples: a decimal number above 0 (as typed, or as toText prints one), nothing else; its
// value is what toNumber reads, so "4.611686014132E+018" plays as 4.611686014132.
std::optional<double> schemeMultipleValue(const Text& multiple);
// Rounds and row targets: ASCII digits only, at least 1, within the int range.
std::optional<int> schemeRowNumber(const Text& digits);
// A "第N局" cell's N as it stands ("第12局" gives "12"); a cell of another shape gives a text
// that is no row number.
Text bareSchemeRound(const Text& cell);

// The first fault of a scheme's rows, checked in this order; a caller that does not need
// the way back to row 1 may accept NoWayBack, which is checked last.
enum class BetSchemeFault {
  None,
  NoRows,
  BadText,         // a field holds "★", CR, LF or a zero byte
  BadLabel,        // with SchemeLabels::AsAdded only: not "第" + a row number + "局"
  BadMultiple,     // not a number above 0
  TargetOutOfRange,  // 中后 or 挂后 not a row number from 1 to the row count
  NoWayBack,       // the last row leads back to row 1 neither after a hit nor after a miss
};
// The editor saves only labels that 添加 could have written; a stored scheme is read with
// whatever labels it has, as they are labels only.
enum class SchemeLabels { Any, AsAdded };
BetSchemeFault checkBetSchemeRows(const std::vector<BetSchemeRow>& rows, SchemeLabels labels = SchemeLabels::Any);
