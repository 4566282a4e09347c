#pragma once
// What every decoded picture must satisfy, and that it survives our own PNG encoder.

#include <optional>

#include "FuzzProgram.h"
#include "platform/Pictures.h"

inline void checkDecodedPicture(const std::optional<Picture>& picture) {
  if (!picture) return;
  fuzzCheck(picture->width > 0 && picture->height > 0, "a picture has a size");
  fuzzCheck(picture->width <= 8192 && picture->height <= 8192, "a picture is no larger than the program takes");
  fuzzCheck(picture->rgba.size() == static_cast<std::size_t>(picture->width) * picture->height * 4, "four bytes a pixel");
  // Large pictures cost the fuzzer more time than they find.
  if (picture->rgba.size() > 4u * 1024 * 1024) return;
  const std::optional<Picture> again = decodePng(encodePng(*picture));
  fuzzCheck(again && again->rgba == picture->rgba, "a decoded picture encodes and decodes to itself");
}
