#pragma once
// The thread of one scheme search: it reads the chosen scheme and the served play's digits
// of the history, runs the trials without the lock, and shows the kept seeds in the window
// it was started for, never in a window that has closed since.

#include "betting/SchemeSearch.h"
#include "platform/Text.h"

// What startSchemeSearch read and checked on the window thread.
struct SchemeSearchJob {
  SearchCondition condition;  // its scheme steps are read by the thread
  Text schemeName;            // with the scheme's multiples chosen
  int generation = 0;         // the window's opening the results belong to
};

// Starts the thread; a thread left from a closed window is waited for first (it was told
// to stop when the window closed). The thread stops at program end.
void startSchemeSearchThread(SchemeSearchJob job);
// The thread's body, also callable on its own.
void runSchemeSearchThread(const SchemeSearchJob& job);
// Tells a running search to stop and waits for its thread.
void stopSchemeSearchThread();
// Tells a running search to stop without waiting: its window is closing.
void abandonSchemeSearch();

// The rows of a stored scheme as the search runs them; nothing when it cannot run.
std::optional<std::vector<SchemeStep>> readSchemeSteps(const Text& name);
