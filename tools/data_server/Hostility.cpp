/*
 * Maps hostility modes to and from their `--hostile` names through one table, and builds the
 * spoiled bodies the modes serve. hostilityByName and hostilityName both scan kNames, but None is
 * not in the table: both handle it through the literal "none", which is also why everyHostility,
 * which copies the table, leaves it out. badPicture derives its broken bodies from a real banner's
 * bytes, and notGbk wraps a caller's tail in bytes outside GBK.
 */
#include "tools/data_server/Hostility.h"

#include <array>
#include <utility>

namespace {

// The entries' order is the order everyHostility returns. A mode that is in the enum but not in
// this table is named "none" by hostilityName and cannot be chosen by name.
constexpr std::array<std::pair<Hostility, std::string_view>, 9> kNames{{
    {Hostility::Stall, "stall"},
    {Hostility::NotFound, "404"},
    {Hostility::ServerError, "500"},
    {Hostility::Huge, "huge"},
    {Hostility::LongLines, "long-lines"},
    {Hostility::NotGbk, "not-gbk"},
    {Hostility::OtherSchemes, "other-schemes"},
    {Hostility::NoUrls, "no-urls"},
    {Hostility::BadPictures, "bad-pictures"},
}};

}  // namespace

std::optional<Hostility> hostilityByName(std::string_view name) {
  if (name == "none") return Hostility::None;
  for (const auto& [mode, modeName] : kNames) {
    if (modeName == name) return mode;
  }
  return std::nullopt;
}

std::string_view hostilityName(Hostility mode) {
  for (const auto& [each, name] : kNames) {
    if (each == mode) return name;
  }
  // Reached for None and for any mode that has no table entry.
  return "none";
}

std::vector<Hostility> everyHostility() {
  std::vector<Hostility> modes;
  for (const auto& entry : kNames) modes.push_back(entry.first);
  return modes;
}

// Indexes 1 to 5 pick a case; every other index, 6 included, gets the BMP header of the default
// case.
std::string badPicture(int index, const std::string& realPng) {
  switch (index) {
    case 1:
      return "<html><body><h1>404 Not Found</h1></body></html>";
    case 2:  // cut off in the middle of its data
      // Keeps the first half, rounded down: a 1001-byte banner gives 500 bytes, and an empty
      // banner gives an empty body.
      return realPng.substr(0, realPng.size() / 2);
    case 3: {  // the signature, then a header that claims a vast picture, then noise
      std::string png = realPng.substr(0, 16);
      png += std::string("\x7f\xff\xff\xff\x7f\xff\xff\xff\x08\x06\x00\x00\x00", 13);
      // The noise is a fixed pattern of i, so every run serves the same bytes.
      for (int i = 0; i < 512; ++i) png.push_back(static_cast<char>(i * 37 + 11));
      return png;
    }
    case 4: {  // a JPEG start and nothing a decoder can use
      std::string jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11);
      for (int i = 0; i < 512; ++i) jpeg.push_back(static_cast<char>(i * 53 + 7));
      return jpeg;
    }
    case 5:
      return std::string("GIF89a\xff\xff\xff\xff\xf7\x00\x00", 13);
    default:
      return std::string("BM\xff\xff\xff\x7f\x00\x00\x00\x00\x36\x00\x00\x00", 14);
  }
}

// The bad bytes come both before and after the tail, so a reader meets them whether it checks the
// start of the text or its end.
std::string notGbk(std::string_view tail) { return std::string("\x80\xff\xfe\xa1\x20\xff", 6) + std::string(tail) + "\x81"; }
