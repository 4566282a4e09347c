#pragma once
// Blocking HTTP GET (libcurl). http and https only, redirects included.
// Returns the body whatever the status; no bytes when the URL is empty or the request fails.
//
// There is no limit on how long a download may take while it keeps arriving: only a stall (no
// byte for stallTimeoutMs), a connection not made within connectTimeoutMs, a body over the cap,
// or the calling thread's stop flag (see abandonDownloadsOnStop) ends it early.

#include <atomic>

#include "platform/Text.h"

struct HttpOptions {
  long connectTimeoutMs = 5000;
  long stallTimeoutMs = 15000;
  std::size_t maxBodyBytes = 32u * 1024u * 1024u;
};

Bytes httpGet(const Text& url, const HttpOptions& options = {});

// Downloads made on the calling thread from now on end, with no bytes, within a few
// milliseconds of `stop` becoming true: a thread told to stop must not sit out a transfer.
// nullptr forgets the flag. The flag must outlive the thread's downloads.
void abandonDownloadsOnStop(const std::atomic<bool>* stop);
