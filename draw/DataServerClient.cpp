/*
 * Routes every download through one function: an installed Fetcher when one is set, HTTP
 * otherwise.
 */
#include "draw/DataServerClient.h"

#include "app/Globals.h"
#include "platform/Http.h"

#include <utility>

namespace {
Fetcher& fetcher() {
  static Fetcher installed;
  return installed;
}
}  // namespace

void setFetcher(Fetcher f) { fetcher() = std::move(f); }

Bytes fetchBytes(const Text& url) { return fetcher() ? fetcher()(url) : httpGet(url); }

Text fetchText(const Text& url) { return toText(fetchBytes(url)); }

Text fetchStartupFile(const Text& name) { return fetchText(globals().dataServerBase + "/" + name); }

Text lotteryUrl(const List<Text>& urls, int lottery) {
  // Lists count from 1: with three URLs, lottery 3 gives the third, while 0 or 4 gives the empty
  // text.
  if (lottery < 1 || lottery > urls.count()) return Text();
  return urls[lottery];
}
