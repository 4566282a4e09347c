#include "draw/DataServerClient.h"

#include "app/Globals.h"
#include "platform/Http.h"

Bytes fetchBytes(const Text& url) { return httpGet(url); }

Text fetchText(const Text& url) { return toText(httpGet(url)); }

Text fetchStartupFile(const Text& name) { return fetchText(globals().dataServerBase + "/" + name); }

Text lotteryUrl(const List<Text>& urls, int lottery) {
  if (lottery < 1 || lottery > urls.count()) return Text();
  return urls[lottery];
}
