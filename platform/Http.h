#pragma once
// Blocking HTTP GET (libcurl). http and https only, redirects included.
// Returns the body whatever the status; no bytes when the URL is empty or the request fails.

#include "platform/Text.h"

struct HttpOptions {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  std::size_t maxBodyBytes = 32u * 1024u * 1024u;
};

Bytes httpGet(const Text& url, const HttpOptions& options = {});
