// Pictures as controls show them: every format the program meets, and nothing for bad bytes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/Pictures.h"
#include "tests/view/ViewHost.h"
#include "ui/qt/PictureFace.h"

namespace {

// A 2 x 3 RGBA picture: six pixels of four bytes, 24 in all, all opaque, whose first byte runs 0,
// 40, ..., 200 so that the pixels differ.
Picture twoByThree() {
  Picture p;
  p.width = 2;
  p.height = 3;
  for (int i = 0; i < 6; ++i) p.rgba.insert(p.rgba.end(), {std::uint8_t(40 * i), 20, 200, 255});
  return p;
}

// A 5 x 4 red picture written by Qt's own BMP writer, so this case does not depend on the platform
// encoders.
Bytes bmp() {
  QImage image(5, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return Bytes(out.constData(), static_cast<std::size_t>(out.size()));
}

// Two frames of 2 x 1 pixels, looping.
Bytes animatedGif() {
  const unsigned char bytes[] = {
      'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0,
      0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
      0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x0a, 0,
      0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x0c, 0x0a, 0,
      0x3b};
  return Bytes(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// For each case, the still decoder must give a null image exactly when the expected size is empty,
// and the face must be empty on the same cases and report animation only for the GIF.
TEST(PictureFace, EachFormatDecodesAndBadBytesShowNothing) {
  viewHost();
  struct Case {
    const char* what;
    Bytes bytes;
    QSize size;  // empty: no picture
    bool animated;
  } cases[] = {
      {"png", encodePng(twoByThree()), QSize(2, 3), false},
      {"jpeg", encodeJpeg(twoByThree()), QSize(2, 3), false},
      {"bmp", bmp(), QSize(5, 4), false},
      {"animated gif", animatedGif(), QSize(2, 1), true},
      {"png cut short", encodePng(twoByThree()).substr(0, 40), QSize(), false},
      {"gif signature only", Bytes("GIF89a"), QSize(), false},
      {"text", Bytes("not a picture"), QSize(), false},
      {"nothing", Bytes(), QSize(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage still = ui::view::decodeStill(c.bytes);
    // An empty QSize marks the bad-input cases, so a null image must line up with it.
    EXPECT_EQ(still.isNull(), c.size.isEmpty());
    if (!still.isNull()) {
      EXPECT_EQ(still.size(), c.size);
    }
    ui::view::PictureFace face;
    // The face takes shared ownership of a copy of the bytes; the second argument is left null
    // here.
    face.set(std::make_shared<const Bytes>(c.bytes), nullptr);
    EXPECT_EQ(face.empty(), c.size.isEmpty());
    EXPECT_EQ(face.animated(), c.animated);
  }
}

}  // namespace
