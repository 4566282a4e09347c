/*
 * Owns the single Globals instance; globals() raises an internal error when called before
 * allocateGlobals or after releaseGlobals.
 */
#include "app/Globals.h"

namespace {
std::unique_ptr<Globals> instance;
}

Globals& globals() {
  if (!instance) raiseInternalError(internal_error_codes::kIndexOutOfRange, "program data used before it exists");
  return *instance;
}

void allocateGlobals() { instance = std::make_unique<Globals>(); }

void releaseGlobals() { instance.reset(); }
