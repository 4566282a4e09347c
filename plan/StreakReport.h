#pragma once
// The streak figures of a plan tab and the three-line report under its grid.

#include "platform/List.h"
#include "platform/Text.h"

struct StreakFigures {
  int total = 0;
  int hits = 0;
  int misses = 0;
  int longestHitRun = 0;
  int longestMissRun = 0;
  int currentHitRun = 0;
  int currentMissRun = 0;
};

// resultMarkers: column "计划结果" of every scored row, oldest first (not the pending row).
StreakFigures streakFigures(const List<Text>& resultMarkers);
Text streakReport(const StreakFigures& figures);
