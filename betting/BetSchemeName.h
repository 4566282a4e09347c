#pragma once
// Scheme names become file names in the scheme folder, so every name is checked before
// a path is made of it: what the user types and what the names list holds alike.

#include "platform/Text.h"

enum class BetSchemeNameFault {
  None,
  Blank,               // empty, or blanks only
  ForbiddenCharacter,  // | / \ : * ? " < > or a control character, or not well-formed GBK
  BadEnds,             // "." or "..", or starts or ends with a blank or a dot
  Reserved,            // the names list's own name, in any case
  TooLong,             // its file name would pass the file system's limit of 255 bytes
};

BetSchemeNameFault checkBetSchemeName(const Text& name);
inline bool isValidBetSchemeName(const Text& name) { return checkBetSchemeName(name) == BetSchemeNameFault::None; }
