// Bytes that claim to be a PNG picture (a banner from the data server): a picture of a sane
// size, or none.

#include <cstddef>
#include <cstdint>

#include "PictureChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes bytes(reinterpret_cast<const char*>(data), size);
  checkDecodedPicture(decodePng(bytes));
  checkDecodedPicture(decodePicture(bytes));
  return 0;
}
