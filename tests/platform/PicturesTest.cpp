/*
 * Tests the picture codecs: exact PNG and close JPEG round trips, decoders refusing cut or garbage
 * bytes and oversized dimensions, encoders refusing pictures whose pixel buffer does not fit their
 * size, and format detection by leading bytes. Every test builds its input with sample(), whose
 * red and blue halves and row-dependent green let channel and row order be checked after decoding.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Pictures.h"

namespace {

// Left half red, right half blue, alpha opaque: enough structure to see rows and
// channels come back in the right order.
Picture sample(int width = 16, int height = 8) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool left = x < width / 2;
      // Pixels go in row by row, four bytes each in R, G, B, A order; green is y × 10, so the last
      // row of the default 8-row picture has 70.
      picture.rgba.insert(picture.rgba.end(), {std::uint8_t(left ? 250 : 0), std::uint8_t(y * 10),
                                               std::uint8_t(left ? 0 : 250), 255});
    }
  }
  return picture;
}

TEST(PicturesTest, PngRoundTripIsExact) {
  Picture picture = sample();
  picture.rgba[3] = 17;  // PNG keeps alpha
  const Bytes png = encodePng(picture);
  ASSERT_EQ(detectPictureFormat(png), PictureFormat::Png);
  const auto decoded = decodePicture(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  EXPECT_EQ(decoded->rgba, picture.rgba);
}

TEST(PicturesTest, JpegRoundTripIsClose) {
  const Picture picture = sample();
  const Bytes jpeg = encodeJpeg(picture, 95);
  ASSERT_EQ(detectPictureFormat(jpeg), PictureFormat::Jpeg);
  const auto decoded = decodePicture(jpeg);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, 16);
  ASSERT_EQ(decoded->height, 8);
  ASSERT_EQ(decoded->rgba.size(), picture.rgba.size());
  long totalError = 0;
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
    totalError += std::abs(int(decoded->rgba[i]) - int(picture.rgba[i]));
  }
  // The sum covers 16 × 8 × 4 = 512 bytes; the mean error per byte, after integer division, must
  // stay below 8.
  EXPECT_LT(totalError / long(picture.rgba.size()), 8);  // lossy, and ringing at the edge
  // Red stays left, blue right, rows in order.
  const auto at = [&](int x, int y, int channel) { return int(decoded->rgba[(y * 16 + x) * 4 + channel]); };
  // at() reads pixel (x, y) at (y × 16 + x) × 4 + channel; (0, 0) lies in the red half and (15, 7)
  // in the blue half of the last row, where green was 70.
  EXPECT_GT(at(0, 0, 0), 200);
  EXPECT_LT(at(0, 0, 2), 50);
  EXPECT_GT(at(15, 7, 2), 200);
  EXPECT_LT(at(15, 7, 0), 50);
  EXPECT_NEAR(at(15, 7, 1), 70, 20);
  EXPECT_EQ(decoded->rgba[3], 255);
}

TEST(PicturesTest, BrokenBytesGiveNoPicture) {
  const Bytes png = encodePng(sample());
  const Bytes jpeg = encodeJpeg(sample(64, 64));
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", ""},
      {"garbage", "not a picture at all"},
      {"png signature only", png.substr(0, 8)},
      {"png cut in its data", png.substr(0, png.size() / 2)},
      {"png missing its last data bytes", png.substr(0, png.size() - 20)},
      {"jpeg signature only", jpeg.substr(0, 3)},
      {"jpeg cut in its data", jpeg.substr(0, jpeg.size() / 2)},
      {"jpeg header then garbage", jpeg.substr(0, 200) + std::string(400, '\x55')},
  };
  // Each broken input must be refused by both format decoders and by decodePicture.
  for (const auto& c : cases) {
    EXPECT_FALSE(decodePng(c.bytes)) << c.name;
    EXPECT_FALSE(decodeJpeg(c.bytes)) << c.name;
    EXPECT_FALSE(decodePicture(c.bytes)) << c.name;
  }
}

TEST(PicturesTest, SizeLimitOfDecoding) {
  const struct {
    int width, height;
    bool accepted;
  } cases[] = {{8192, 2, true}, {2, 8192, true}, {8193, 2, false}, {2, 8193, false}};
  // 8192 pixels on either side decode and 8193 do not, while both encoders still give bytes at
  // every size tried.
  for (const auto& c : cases) {
    const Picture picture = sample(c.width, c.height);
    const Bytes png = encodePng(picture);
    const Bytes jpeg = encodeJpeg(picture);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(decodePng(png).has_value(), c.accepted) << c.width << "x" << c.height;
    EXPECT_EQ(decodeJpeg(jpeg).has_value(), c.accepted) << c.width << "x" << c.height;
  }
}

TEST(PicturesTest, EncodersRefuseInconsistentPictures) {
  // A 4 × 4 picture needs 64 bytes; after pop_back it has 63.
  Picture lying = sample(4, 4);
  lying.rgba.pop_back();
  for (const Picture& picture : {Picture{}, lying}) {
    EXPECT_EQ(encodePng(picture), "");
    EXPECT_EQ(encodeJpeg(picture), "");
  }
}

TEST(PicturesTest, FormatBySignature) {
  const struct {
    Bytes bytes;
    PictureFormat format;
  } cases[] = {
      {"\x89PNG\r\n\x1a\nrest", PictureFormat::Png},
      {"\xff\xd8\xff\xe0", PictureFormat::Jpeg},
      {"GIF89a", PictureFormat::Gif},
      {"GIF87a", PictureFormat::Gif},
      {"BM\x36\x00", PictureFormat::Bmp},
      {"\x89PNG", PictureFormat::Unknown},
      {"\xff\xd8", PictureFormat::Unknown},
      {"B", PictureFormat::Unknown},
      {"", PictureFormat::Unknown},
      {"<html>", PictureFormat::Unknown},
  };
  // Only a complete signature counts: the cut PNG and JPEG prefixes give Unknown.
  for (const auto& c : cases) EXPECT_EQ(detectPictureFormat(c.bytes), c.format) << c.bytes;
  // GIF and BMP are not decoded here.
  EXPECT_FALSE(decodePicture("GIF89a"));
}

}  // namespace
