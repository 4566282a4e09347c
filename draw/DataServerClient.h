#pragma once
// Reading the data server and the draw files it points to: one blocking GET per file, the
// body read as text up to its first zero byte, whatever the HTTP status. A failure or an
// empty answer gives the empty text.

#include <functional>

#include "platform/List.h"
#include "platform/Text.h"

Text fetchText(const Text& url);
Bytes fetchBytes(const Text& url);
// A start-up file: dataServerBase + "/" + name.
Text fetchStartupFile(const Text& name);
// Line `lottery` of a URL list; the empty text when the list has no such line, so a
// lottery without a URL reads like a failed download.
Text lotteryUrl(const List<Text>& urls, int lottery);

// Answers every download from memory instead of HTTP (tests, fuzz targets); an empty
// function puts HTTP back. Installed before the program starts, removed after it ended.
using Fetcher = std::function<Bytes(const Text& url)>;
void setFetcher(Fetcher fetcher);
