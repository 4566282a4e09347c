#pragma once
// The kill-digit group: for each position one digit predicted not to be drawn there, shown
// per play as "万杀5,千杀6,百杀7". A row is hit when no position of its play shows its kill
// digit. Rows: 前三, 中三, 后三, 前二, 后二.

#include "platform/List.h"
#include "platform/Text.h"

inline constexpr int kKillGroupRows = 5;

// The kill digits of positions 1 to 5, one character each.
Text killDigitsFor(const List<Text>& history, const Text& latestNumbers);
// Element r + 1: row r's plan text.
List<Text> killGroupPlansFor(const List<Text>& history, const Text& latestNumbers);
// Part k of a plan (split at ",") names by its last byte the kill digit of the row's k-th
// position, compared with the character drawn there as it stands. A part the plan lacks
// kills nothing, and nothing is killed at a position the draw lacks.
bool isKillRowHit(int row, const Text& plan, const Text& draw);
