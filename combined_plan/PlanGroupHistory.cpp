/*
 * Formats a plan row's result line and swaps it in as the last line of the row's CR LF-joined
 * history.
 */
#include "combined_plan/PlanGroupHistory.h"

const Text& hitLineMarker() { return " 中"_gbk; }
const Text& missLineMarker() { return " 挂"_gbk; }
const Text& pendingLineMarker() { return " 等开"_gbk; }

Text resultLine(const std::vector<Text>& cells, const Text& marker) {
  TextBuilder line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line.append(' ');
    line.append(cells[i]);
  }
  return line.append(marker).take();
}

Text mergeHistoryLine(const Text& history, const Text& line) {
  const List<Text> lines = splitText(history, "\r\n");
  TextBuilder merged;
  merged.reserve(history.size() + line.size());
  // lines is 1-based, so this keeps every line but the last, each followed by CR LF. For example,
  // "a\r\nb" merged with "c" gives "a\r\nc".
  for (int i = 1; i < lines.count(); ++i) merged.append(lines[i]).append("\r\n");
  return merged.append(line).take();
}
