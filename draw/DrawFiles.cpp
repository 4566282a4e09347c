/*
 * Splits draw files into period and numbers pairs, with one helper shared by the history and
 * latest-draw parsers.
 */
#include "draw/DrawFiles.h"

namespace {

std::optional<Draw> drawOf(const Text& text, const Text& separator) {
  List<Text> pieces = splitText(text, separator);
  // Pieces count from 1, so for period, separator, numbers, pieces[1] is the period and pieces[2]
  // the numbers.
  if (pieces.count() < 2) return std::nullopt;
  return Draw{pieces[1], pieces[2]};
}

}  // namespace

DrawLines parseHistoryFile(const Text& text, const Text& separator) {
  DrawLines lines;
  for (const Text& line : splitText(text, "\r\n")) {
    if (std::optional<Draw> draw = drawOf(line, separator)) {
      lines.periods.append(draw->period);
      lines.numbers.append(draw->numbers);
    }
  }
  return lines;
}

std::optional<Draw> parseLatestDrawFile(const Text& text, const Text& separator) { return drawOf(text, separator); }
