/*
 * Checks the built-in pictures from digitBall and asset: the format detected from their bytes,
 * their decoded size, and sampled pixel colours. It also checks that every name from assetNames is
 * either given a size here, a GIF, or starts with "ball-".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/Assets.h"
#include "platform/Pictures.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb pixel(const Picture& p, int x, int y) {
  // Pixels are row-major RGBA, four bytes each; for x=10, y=38 in a 60-wide ball the offset is
  // (38*60+10)*4 = 9160. y is widened to size_t before the multiply so the offset does not
  // overflow int.
  const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2]};
}

TEST(AssetsTest, DigitBallsAre60x60JpegsOfABlueVioletDiscOnWhite) {
  std::set<Bytes> distinct;
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    const Bytes& bytes = digitBall(d);
    ASSERT_EQ(detectPictureFormat(bytes), PictureFormat::Jpeg);
    const auto ball = decodeJpeg(bytes);
    ASSERT_TRUE(ball.has_value());
    ASSERT_EQ(ball->width, 60);
    ASSERT_EQ(ball->height, 60);
    const Rgb corner = pixel(*ball, 1, 1);
    // A sum above 720 means the three channels average above 240.
    EXPECT_GT(corner.r + corner.g + corner.b, 3 * 240) << "ground must be white";
    // Left of the digit, below the gloss: the body's colour.
    const Rgb body = pixel(*ball, 10, 38);
    // Blue must exceed both red and green by more than 30.
    EXPECT_GT(body.b, body.r + 30);
    EXPECT_GT(body.b, body.g + 30);
    distinct.insert(bytes);
  }
  // Ten distinct byte strings mean no two digits share a ball.
  EXPECT_EQ(distinct.size(), 10u) << "each digit must have its own ball";
  // Digit 10 gives the same bytes as digit 0.
  EXPECT_EQ(digitBall(10), digitBall(0));
}

TEST(AssetsTest, NamedPicturesDecodeAtTheirDesignedSizesAndPressedFacesDiffer) {
  struct Case {
    const char* name;
    int width, height;
  } cases[] = {
      {"logo", 40, 40},           {"logo-tool", 36, 36},         {"icon-16", 16, 16},
      {"icon-32", 32, 32},        {"icon-48", 48, 48},           {"title", 150, 34},
      {"title-tool", 150, 30},    {"minimise", 30, 30},          {"minimise-pressed", 30, 30},
      {"close", 30, 30},          {"close-pressed", 30, 30},     {"megaphone", 50, 30},
      {"button-tool", 90, 30},    {"button-tool-pressed", 90, 30}, {"button-plan", 90, 30},
      {"button-plan-pressed", 90, 30}, {"button-action", 90, 30}, {"button-action-pressed", 90, 30},
      {"button-switch", 75, 26},  {"button-switch-pressed", 75, 26}, {"title-band", 1200, 40},
      {"title-band-main", 1200, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes& bytes = asset(c.name);
    ASSERT_EQ(detectPictureFormat(bytes), PictureFormat::Png);
    const auto picture = decodePng(bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    const std::string name = c.name;
    // "-pressed" is 8 characters, so "close-pressed" is compared with "close", and the two must
    // differ.
    if (name.ends_with("-pressed")) {
      EXPECT_NE(bytes, asset(name.substr(0, name.size() - 8)));
    }
  }
  // An unknown name gives empty bytes rather than failing.
  EXPECT_TRUE(asset("no-such-picture").empty());
  // A picture added to the generator without a size here would go unchecked. Animations are
  // read back by the view's own reader (tests/view).
  for (std::string_view name : assetNames()) {
    const bool listed = std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return name == c.name; });
    const bool animation = detectPictureFormat(asset(name)) == PictureFormat::Gif;
    EXPECT_TRUE(listed || animation || name.starts_with("ball-")) << name;
  }
}

TEST(AssetsTest, TitleLettersAreWhiteOnClear) {
  const auto title = decodePng(asset("title"));
  ASSERT_TRUE(title.has_value());
  int white = 0, clear = 0;
  for (std::size_t i = 0; i < title->rgba.size(); i += 4) {
    const auto* px = &title->rgba[i];
    // Each comparison adds 1 when true; a pixel counts as white only if it is fully opaque and all
    // three channels are above 245.
    white += px[3] == 255 && px[0] > 245 && px[1] > 245 && px[2] > 245;
    clear += px[3] == 0;
  }
  EXPECT_GT(white, 150) << "the title needs visible white letters";
  // 150*34/2 is 2550, half the pixels of the 150x34 title.
  EXPECT_GT(clear, 150 * 34 / 2) << "the band colour must show around the letters";
}

}  // namespace
