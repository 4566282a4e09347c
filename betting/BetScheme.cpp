/*
 * Converts bet scheme rows to and from their CR LF and "★" text form and checks them. Parsing only
 * counts lines without exactly four fields and keeps the rest unjudged. checkBetSchemeRows applies
 * the field rules in a fixed order and reports the first fault. The number helpers serve both the
 * checker and callers that need a field's value.
 */
#include "betting/BetScheme.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

const Text& fieldSeparator() { return "★"_gbk; }

bool holdsLineBreakOrSeparator(const Text& field) {
  const std::string_view s = field.bytes();
  return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos ||
         s.find('\0') != std::string_view::npos || findText(field, fieldSeparator()) != -1;
}

}  // namespace

ParsedBetScheme parseBetSchemeText(const Text& text) {
  ParsedBetScheme parsed;
  for (const Text& line : splitText(text, "\r\n")) {
    const List<Text> fields = splitText(line, fieldSeparator());
    // Lines of any other field count are counted in badLines and left out of rows.
    if (fields.count() != 4) {
      ++parsed.badLines;
      continue;
    }
    parsed.rows.push_back({fields[1], fields[2], fields[3], fields[4]});
  }
  return parsed;
}

Text betSchemeText(const std::vector<BetSchemeRow>& rows) {
  TextBuilder out;
  for (const BetSchemeRow& row : rows) {
    out.append(row.label).append(fieldSeparator()).append(row.multiple).append(fieldSeparator());
    out.append(row.afterHit).append(fieldSeparator()).append(row.afterMiss).append("\r\n");
  }
  return out.take();
}

std::optional<double> schemeMultipleValue(const Text& multiple) {
  const std::string_view s = multiple.bytes();
  // A leading sign of either kind is refused before parsing, so "+2" and "-2" both give nothing.
  if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan"; neither is a multiple.
  if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
  // The search plays a multiple as toNumber reads it, which stops at an exponent.
  return toNumber(multiple);
}

std::optional<int> schemeRowNumber(const Text& digits) {
  const std::string_view s = digits.bytes();
  if (s.empty()) return std::nullopt;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the long long never overflows; "2147483648" is refused at its
    // tenth digit.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  // "0" or "000" read as 0, which is no row number.
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

Text bareSchemeRound(const Text& cell) {
  const Text& first = "第"_gbk;
  const Text& last = "局"_gbk;
  const int length = textLength(cell);
  // Lengths here are in bytes, with "第" and "局" two bytes each. "第12局" is 6 bytes, so midText from
  // byte 3 for 6 − 4 = 2 bytes gives "12". Any other shape gives "x", which schemeRowNumber
  // refuses.
  if (length < 4 || leftText(cell, 2) != first || rightText(cell, 2) != last) return "x";
  return midText(cell, 3, length - 4);
}

// Each check covers every row before the next one starts, so the fault returned is the earliest
// kind in the enum's order, not the earliest row.
BetSchemeFault checkBetSchemeRows(const std::vector<BetSchemeRow>& rows, SchemeLabels labels) {
  if (rows.empty()) return BetSchemeFault::NoRows;
  for (const BetSchemeRow& row : rows) {
    for (const Text* field : {&row.label, &row.multiple, &row.afterHit, &row.afterMiss}) {
      if (holdsLineBreakOrSeparator(*field)) return BetSchemeFault::BadText;
    }
  }
  if (labels == SchemeLabels::AsAdded) {
    for (const BetSchemeRow& row : rows) {
      if (!schemeRowNumber(bareSchemeRound(row.label))) return BetSchemeFault::BadLabel;
    }
  }
  for (const BetSchemeRow& row : rows) {
    if (!schemeMultipleValue(row.multiple)) return BetSchemeFault::BadMultiple;
  }
  // Widened so the comparison with each target's int is made in one type.
  const auto rowCount = static_cast<long long>(rows.size());
  for (const BetSchemeRow& row : rows) {
    for (const Text* target : {&row.afterHit, &row.afterMiss}) {
      const std::optional<int> number = schemeRowNumber(*target);
      if (!number || *number > rowCount) return BetSchemeFault::TargetOutOfRange;
    }
  }
  const BetSchemeRow& last = rows.back();
  // Both dereferences rely on the loop above having parsed every target. A last row going to 1
  // after a hit passes; one going to 3 after a hit and 2 after a miss gives NoWayBack.
  if (*schemeRowNumber(last.afterHit) != 1 && *schemeRowNumber(last.afterMiss) != 1) return BetSchemeFault::NoWayBack;
  return BetSchemeFault::None;
}
