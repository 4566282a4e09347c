/*
 * Prints each internal error to stderr, passes it to the installed handler, and then ends the
 * process.
 */
#include "platform/InternalError.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {
std::mutex handlerMutex;
InternalErrorHandler installedHandler;
}  // namespace

void setInternalErrorHandler(InternalErrorHandler handler) {
  std::lock_guard<std::mutex> hold(handlerMutex);
  installedHandler = std::move(handler);
}

void raiseInternalError(int code, const std::string& message) {
  InternalErrorHandler handler;
  {
    std::lock_guard<std::mutex> hold(handlerMutex);
    // The handler is copied under the lock and called after the lock is released, so a handler
    // that installs another handler does not deadlock on handlerMutex.
    handler = installedHandler;
  }
  std::fprintf(stderr, "internal error %d: %s\n", code, message.c_str());
  if (handler) handler(code, message);
  // _Exit skips atexit functions and static destructors; a handler that throws never reaches this
  // line.
  std::_Exit(-1);
}

void raiseIndexError(int index, int count) {
  raiseInternalError(internal_error_codes::kIndexOutOfRange,
                     "index " + std::to_string(index) + " out of range 1.." + std::to_string(count));
}
