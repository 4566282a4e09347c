// The artwork's GIF encoder, read back through the view's own GIF reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <random>

#include "assets/Assets.h"
#include "assets/Gif.h"
#include "tests/view/ViewHost.h"

namespace {

// Decodes through Qt's GIF reader and converts each frame to RGB32, so pixels compare as qRgb
// values; loops, when given, receives the reader's loop count.
std::vector<QImage> readFrames(const Bytes& gif, int* loops = nullptr) {
  QByteArray data(gif.data(), static_cast<qsizetype>(gif.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  std::vector<QImage> frames;
  QImage frame;
  while (reader.read(&frame)) frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
  if (loops) *loops = reader.loopCount();
  return frames;
}

Picture pictureOf(int width, int height, const std::vector<PaletteColour>& palette, std::mt19937& random, bool flat) {
  Picture p;
  p.width = width;
  p.height = height;
  // Drawn on every call, flat or not, so the generator's sequence depends only on the seed and the
  // call order.
  const std::size_t flatColour = random() % palette.size();
  for (int i = 0; i < width * height; ++i) {
    const PaletteColour& c = palette[flat ? flatColour : random() % palette.size()];
    // Four bytes per pixel, row by row, with alpha always 255.
    p.rgba.insert(p.rgba.end(), {c[0], c[1], c[2], 255});
  }
  return p;
}

// Noise fills the code table many times over (widening and clearing it); a flat frame makes
// the longest strings. Every pixel comes back as drawn.
TEST(Gif, FramesComeBackPixelForPixel) {
  viewHost();
  // A fixed seed gives the same frames on every run, so a failure repeats.
  std::mt19937 random(11);
  // The smallest palette, one just past a power of two, and the largest a GIF palette can hold.
  for (std::size_t colours : {2u, 17u, 256u}) {
    SCOPED_TRACE(colours);
    std::vector<PaletteColour> palette;
    for (std::size_t i = 0; i < colours; ++i) {
      // Colour i is (i, 255 − i, i·7 mod 256), so every entry differs from the others in its first
      // byte.
      palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)});
    }
    const std::vector<Picture> frames = {pictureOf(160, 90, palette, random, false), pictureOf(160, 90, palette, random, true),
                                         pictureOf(160, 90, palette, random, false)};
    int loops = 0;
    const std::vector<QImage> read = readFrames(encodeAnimatedGif(frames, palette, 10), &loops);
    ASSERT_EQ(read.size(), frames.size());
    // Qt's reader reports -1 for an animation that repeats for ever.
    EXPECT_EQ(loops, -1) << "loops for ever";
    for (std::size_t f = 0; f < frames.size(); ++f) {
      ASSERT_EQ(read[f].size(), QSize(160, 90));
      for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 160; ++x) {
          const std::uint8_t* px = &frames[f].rgba[static_cast<std::size_t>(y * 160 + x) * 4];
          // ASSERT stops at the first wrong pixel, so a bad frame gives one failure instead of up
          // to 14 400 (160 × 90).
          ASSERT_EQ(read[f].pixel(x, y), qRgb(px[0], px[1], px[2])) << "frame " << f << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(Gif, UnusableInputGivesNoBytes) {
  std::mt19937 random(5);
  const std::vector<PaletteColour> two = {{{0, 0, 0}}, {{255, 255, 255}}};
  const Picture small = pictureOf(4, 4, two, random, false);
  // No frames, a one-colour palette, and frames of unequal size (4×4 then 5×4) each give an empty
  // result.
  EXPECT_TRUE(encodeAnimatedGif({}, two, 10).empty());
  EXPECT_TRUE(encodeAnimatedGif({small}, {{{0, 0, 0}}}, 10).empty());
  EXPECT_TRUE(encodeAnimatedGif({small, pictureOf(5, 4, two, random, false)}, two, 10).empty());
}

TEST(Gif, TheSearchBusyMarkIsAnAnimationOfItsDesignedSize) {
  viewHost();
  // The asset must decode to more than one frame, each 400 by 300, with the first two different,
  // so it visibly animates.
  const std::vector<QImage> frames = readFrames(asset("busy-search"));
  ASSERT_GT(frames.size(), 1u);
  for (const QImage& frame : frames) EXPECT_EQ(frame.size(), QSize(400, 300));
  EXPECT_NE(frames[0], frames[1]);
}

}  // namespace
