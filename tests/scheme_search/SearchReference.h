#pragma once
// The search written straight from its description, on texts alone: the counter taken per
// trial, the plan rebuilt at every draw from the text plan engine, sets searched with
// findText, multiples and scheme rows read from their texts at every draw. Slow and plain,
// it is what the fast search is checked against.

#include "platform/List.h"
#include "platform/Text.h"

// The conditions as the window's boxes hold them.
struct ReferenceCondition {
  Text periods;          // toInteger
  int codeCountIndex = 0;  // selected index of the code-count box
  Text cycle;            // toInteger
  int comparatorIndex = 2;  // -1 none, 0 "=", 1 "<=", 2 ">="
  Text profitTarget;     // toNumber
  bool straightOn = false;
  Text straightMultiples;
  bool schemeOn = false;
  Text schemeFile;  // the scheme file's whole text: lines of 局★multiple★after hit★after miss
  Text unitCost;
  Text unitPrize;
  Text playCode;  // "A-B-K"
};

struct ReferenceResult {
  List<List<Text>> rows;  // columns 0 to 5 of each result row
  List<Text> seeds;
};

ReferenceResult referenceSearch(const ReferenceCondition& condition, const List<Text>& history, int& counter);
