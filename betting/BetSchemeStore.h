#pragma once
// The stored bet schemes: the folder "gjbtfaq" in the program's directory, its names list
// "gjbtfamc.txt" (every name followed by "|") and one file per scheme, named after it with
// ".txt". Every write replaces its file whole (temporary file, then rename), so a reader on
// another thread sees the old file or the new one. No path is made of a name that fails
// checkBetSchemeName.

#include <optional>
#include <vector>

#include "betting/BetScheme.h"
#include "platform/List.h"
#include "platform/Text.h"

// Creates the folder when missing; false when it cannot be made or something else is
// in its place.
bool ensureBetSchemeFolder();

// The names list's pieces as stored, empty pieces left out; no file gives none.
List<Text> readStoredSchemeNames();
// Each name followed by "|": the names list's content and the form of savedSchemeNames.
// A name ending in half a double-byte character is left out: its "|" would not split.
Text joinSchemeNames(const List<Text>& names);
// Splits such a text at "|"; empty pieces are left out.
List<Text> splitSchemeNames(const Text& joined);
// The stored names that pass the name check, in stored order: what a user may pick.
List<Text> listBetSchemeNames();
bool writeSchemeNames(const Text& joined);

// The scheme file's text, up to the first zero byte; nothing when the name fails the
// check or the file is missing or unreadable.
std::optional<Text> readBetSchemeText(const Text& name);
// The rows of a scheme that parses whole (no bad line) and passes checkBetSchemeRows
// except, optionally, the way back to row 1; nothing otherwise.
std::optional<std::vector<BetSchemeRow>> readCheckedBetScheme(const Text& name, bool needWayBack = true);

bool writeBetSchemeText(const Text& name, const Text& text);
// True when the file is gone afterwards (also when there was none).
bool deleteBetSchemeFile(const Text& name);
