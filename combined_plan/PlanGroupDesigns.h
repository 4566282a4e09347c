#pragma once
// What sets the four plan groups apart, as the window's shared start and per-draw cycle use
// it: their controls, rows, labels, plan rule, hit rule and program-wide lists.

#include <array>
#include <string_view>
#include <vector>

#include "app/Globals.h"

struct PlanGroupDesign {
  int group;  // 1-4, also its element of planGroupActive
  std::string_view planGrid;  // designed names
  std::string_view historyGrid;
  std::string_view periodsEdit;
  int rows;
  int columns;  // range, label, then one plan cell (two in the odd/even group)
  std::array<int, 4> startWidths;
  bool mergesFiveStarPlan;  // its row 5 shows one plan across columns 2 and 3
  std::array<std::string_view, 6> labels;  // UTF-8
  List<Text>& (*plans)(Globals&);
  List<int>& (*counters)(Globals&);
  List<Text>& (*history)(Globals&);
  // Every plan the group makes from the draw data, in the order of its plans list.
  List<Text> (*makePlans)(const List<Text>& history, const Text& latestNumbers);
  // The plans element that renews row r.
  int (*planOfRow)(int row);
  // The texts a plan writes into row r from column 2 on.
  List<Text> (*planCells)(int row, const Text& plan);
  // Whether the draw hits row r as its cells read (columns 0 to columns - 1).
  bool (*isHit)(int row, const std::vector<Text>& cells, const Text& draw);
};

const PlanGroupDesign& planGroupDesign(int group);
