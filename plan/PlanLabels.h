#pragma once
// Labels of plan rows: the period range a plan covers and the result markers.

#include "platform/Text.h"

// "060-062期": the periods n + 1 and n + periods, n the value of the last three characters of
// latestPeriod, each cut to its last three characters; one "0" goes before a number shorter
// than three characters ("02-04期"). Plan tabs and the splice verification.
Text planPeriodRange(const Text& latestPeriod, int periods);
// The same without the "0" ("5-7期"). Direct and combined plans.
Text directPeriodRange(const Text& latestPeriod, int periods);

// Plan tabs: "等待···" while pending; "开 " + digits + " 中" (shown red) or + " 挂" once scored.
const Text& pendingPlanMarker();
Text scoredPlanMarker(const Text& drawnDigits, bool hit);
// A scored plan-tab row counts as a hit when its marker contains "中".
bool isHitMarker(const Text& marker);

// Splice verification pending row.
const Text& pendingSpliceMarker();
// Direct plan: "等待....." while pending, then "中" or "挂" alone.
const Text& pendingDirectMarker();
const Text& directResultMarker(bool hit);
