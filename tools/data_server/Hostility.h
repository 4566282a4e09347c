#pragma once
// The sample server turned against the program: each mode spoils the answers of some
// files the way a broken or hostile server would, so tests (and people, with
// `--hostile MODE`) can show that the program keeps working.
//
//   stall          draw files: half the body, then silence with the connection kept open
//   404, 500       every path: that status with an HTML error page as the body
//   huge           draw files and banners: a body of 100 MB
//   long-lines     lines of 1 MB in the names, the announcement, a banner URL and the draw files
//   not-gbk        bytes that are no GBK (0x80, 0xFF, a lead byte without its second byte)
//                  in the names, the announcement and the draw files
//   other-schemes  URL lists that point at file:// (a local copy of the very file wanted),
//                  ftp:// and other schemes
//   no-urls        URL lists that are empty, hold empty lines or point where nothing listens
//   bad-pictures   banner URLs whose bodies are no pictures: HTML, cut-off and corrupt
//                  PNG and JPEG, a GIF and a BMP header with nothing behind them

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Hostility { None, Stall, NotFound, ServerError, Huge, LongLines, NotGbk, OtherSchemes, NoUrls, BadPictures };

// The mode of a `--hostile` argument; nullopt for an unknown name.
std::optional<Hostility> hostilityByName(std::string_view name);
std::string_view hostilityName(Hostility mode);
std::vector<Hostility> everyHostility();  // None excluded

inline constexpr std::size_t kHugeBodyBytes = 100u * 1024 * 1024;
inline constexpr std::size_t kLongLineBytes = 1024 * 1024;
inline constexpr int kBadPictureCount = 6;

// The bodies that bad-pictures serves at /banner/bad/1 … /banner/bad/6, given a real banner.
std::string badPicture(int index, const std::string& realPng);
// A text of bytes that are no GBK, with `tail` after them.
std::string notGbk(std::string_view tail);
