#pragma once
// Picture decoding for PNG (libpng simplified API) and JPEG (libjpeg).
// Bad or oversized bytes give no picture; nothing here ever ends the process.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
};

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Bmp };

PictureFormat detectPictureFormat(const Bytes& bytes);
std::optional<Picture> decodePng(const Bytes& bytes);
std::optional<Picture> decodeJpeg(const Bytes& bytes);
// PNG or JPEG by their signatures; GIF and BMP are left to the view.
std::optional<Picture> decodePicture(const Bytes& bytes);

// Encoders used by the artwork generator and screenshots.
Bytes encodePng(const Picture& picture);
Bytes encodeJpeg(const Picture& picture, int quality = 90);
