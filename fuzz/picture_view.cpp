// Bytes a picture control shows, decoded as the view decodes them: PNG and JPEG through our
// decoders, BMP and (animated) GIF through Qt's readers. Bad bytes show nothing.

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzProgram.h"
#include "ui/qt/PictureFace.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::make_shared<const Bytes>(reinterpret_cast<const char*>(data), size);
  const QImage still = ui::view::decodeStill(*bytes);
  fuzzCheck(still.isNull() || (still.width() > 0 && still.height() > 0), "a picture has a size");
  ui::view::PictureFace face;
  face.set(bytes, nullptr);
  if (!face.empty()) fuzzCheck(!face.image().isNull(), "a shown picture has an image");
  return 0;
}
