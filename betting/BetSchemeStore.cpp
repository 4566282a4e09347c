/*
 * Turns scheme names into paths in the scheme folder and reads and writes the names list, a text
 * of names each followed by "|". Every function that builds a path from a name first runs
 * isValidBetSchemeName, and on failure returns nothing or false without touching the disk.
 * splitSchemeNames and joinSchemeNames undo each other for names that do not end in half a
 * character. readCheckedBetScheme chains three steps: reading the text, parsing it, and checking
 * the rows.
 */
#include "betting/BetSchemeStore.h"

#include "betting/BetSchemeName.h"
#include "platform/Files.h"
#include "platform/GbkScan.h"

namespace {

const Text kFolder = "gjbtfaq";
const Text kNamesFile = "gjbtfaq\\gjbtfamc.txt";

// The name goes into the path as it is, for example "A" gives gjbtfaq\A.txt, so callers check it
// first.
Text schemePath(const Text& name) { return kFolder + "\\" + name + ".txt"; }

}  // namespace

bool ensureBetSchemeFolder() { return createFolder(kFolder); }

// "a||b|" splits into "a", "", "b", "" and keeps "a" and "b". The trailing "|" that
// joinSchemeNames writes therefore adds no name.
List<Text> splitSchemeNames(const Text& joined) {
  List<Text> names;
  for (const Text& piece : splitText(joined, "|")) {
    if (!piece.empty()) names.append(piece);
  }
  return names;
}

List<Text> readStoredSchemeNames() {
  const std::optional<Bytes> bytes = readWholeFile(kNamesFile);
  // A missing or unreadable list gives the same empty list as an empty file.
  return bytes ? splitSchemeNames(toText(*bytes)) : List<Text>();
}

Text joinSchemeNames(const List<Text>& names) {
  TextBuilder out;
  for (const Text& name : names) {
    // Half a character would take the "|" after it as its second byte, and with it the
    // next name; such a name cannot be a file name, so it is left out.
    if (gbk::endsInLoneLead(name.bytes())) continue;
    out.append(name).append('|');
  }
  return out.take();
}

List<Text> listBetSchemeNames() {
  List<Text> names;
  for (const Text& name : readStoredSchemeNames()) {
    // Stored order and any duplicates are kept.
    if (isValidBetSchemeName(name)) names.append(name);
  }
  return names;
}

bool writeSchemeNames(const Text& joined) { return writeWholeFile(kNamesFile, Bytes(joined.bytes())); }

std::optional<Text> readBetSchemeText(const Text& name) {
  if (!isValidBetSchemeName(name)) return std::nullopt;
  const std::optional<Bytes> bytes = readWholeFile(schemePath(name));
  if (!bytes) return std::nullopt;
  return toText(*bytes);
}

std::optional<std::vector<BetSchemeRow>> readCheckedBetScheme(const Text& name, bool needWayBack) {
  const std::optional<Text> text = readBetSchemeText(name);
  if (!text) return std::nullopt;
  ParsedBetScheme parsed = parseBetSchemeText(*text);
  if (parsed.badLines != 0) return std::nullopt;
  const BetSchemeFault fault = checkBetSchemeRows(parsed.rows);
  // A NoWayBack fault passes only when needWayBack is false. Every other fault fails either way.
  if (fault != BetSchemeFault::None && (needWayBack || fault != BetSchemeFault::NoWayBack)) return std::nullopt;
  return std::move(parsed.rows);
}

bool writeBetSchemeText(const Text& name, const Text& text) {
  return isValidBetSchemeName(name) && writeWholeFile(schemePath(name), Bytes(text.bytes()));
}

bool deleteBetSchemeFile(const Text& name) {
  if (!isValidBetSchemeName(name)) return false;
  const Text path = schemePath(name);
  // A failed delete still counts as success when no file is left, for example a scheme that was
  // never saved.
  return deleteFile(path) || !fileExists(path);
}
