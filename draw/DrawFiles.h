#pragma once
// The two kinds of draw file: a history file (one draw per CR LF line, oldest first) and a
// latest-draw file (one draw, its whole text split by the separator). Periods and numbers
// are kept byte for byte; nothing is trimmed or validated.

#include <optional>

#include "platform/List.h"
#include "platform/Text.h"

struct Draw {
  Text period;
  Text numbers;
};

struct DrawLines {
  List<Text> periods;
  List<Text> numbers;
};

// A line that does not split into period and numbers carries no draw and is skipped, so an
// error page or a file written with the other separator gives no draw at all.
DrawLines parseHistoryFile(const Text& text, const Text& separator);

// No draw when the text gives fewer than two pieces; a third piece and beyond are dropped,
// anything else after the numbers (a final CR LF too) belongs to the numbers.
std::optional<Draw> parseLatestDrawFile(const Text& text, const Text& separator);
