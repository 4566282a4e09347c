#pragma once
// A plan-group row's result lines and its history of them.
//
// A result line is the row's cells joined by single blanks, then a marker: " 中" hit,
// " 挂" missed with its periods used up, " 等开" pending. A row's history holds its lines
// oldest first, joined by CR LF; its last line is the one pending before the next draw.

#include <vector>

#include "platform/List.h"
#include "platform/Text.h"

const Text& hitLineMarker();
const Text& missLineMarker();
const Text& pendingLineMarker();

Text resultLine(const std::vector<Text>& cells, const Text& marker);

// The history with its last line replaced by line; an empty history becomes line.
Text mergeHistoryLine(const Text& history, const Text& line);
