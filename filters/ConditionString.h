#pragma once
// A filter row's selection as text: its selected captions, always in the row's caption
// order (the order its "全" gives), so that what a filter keeps never depends on the order
// of the clicks. A plain row runs one-character captions together ("37"); a comma row
// puts "," after every caption ("05,17,").
//
// A comma row's text is a set of whole entries: an entry is found, added and removed only
// where it starts the text or follows a ",", so "N型," is not found inside "反N型,".

#include <vector>

#include "platform/Text.h"

// Where part starts an entry of a comma-row text: at position 1 or right after a ",";
// -1 when it starts none. The empty part is found at 1 in any non-empty text.
int findEntry(const Text& condition, const Text& part);

// Whether the row's text holds caption as an entry.
bool hasEntry(const Text& condition, const Text& caption, bool withComma);

// The row's text with caption selected or not, rebuilt in caption order; an entry whose
// caption is not in the order (an older text) is dropped, a selected stranger goes last.
Text conditionWith(const Text& condition, const Text& caption, bool selected, const std::vector<Text>& captionOrder,
                   bool withComma);

// Every caption selected: what the row's "全" stores.
Text fullCondition(const std::vector<Text>& captionOrder, bool withComma);
