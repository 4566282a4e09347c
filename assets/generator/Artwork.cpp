#include "assets/generator/Artwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/StrokeFont.h"

namespace {

const Colour kWhite = rgb(255, 255, 255);
const Colour kClear = rgb(255, 255, 255, 0);
// The title bands' blue, shared by the window faces.
const Colour kBandBlue = rgb(0, 136, 255);

Picture digitBall(int digit) {
  Canvas c(60, 60, kWhite);
  // Soft shadow under the ball.
  c.fill(circle(31, 32.5f, 27.5f), solid(rgb(60, 50, 110, 0.35f)), 3.0f);
  // The body: lit from the upper left, deep violet towards the lower right.
  c.fill(circle(30, 30, 27.5f),
         radialGradient(22, 19, 40, rgb(150, 140, 255), rgb(38, 18, 120)));
  // A rim of reflected light along the bottom edge.
  c.fill(subtract(circle(30, 30, 26.5f), circle(30, 28, 26.0f)), solid(rgb(190, 180, 255, 0.45f)), 1.5f);
  // The gloss: a bright cap fading downwards.
  c.fill(ellipse(30, 16.5f, 17.5f, 10.5f), verticalGradient(6, rgb(255, 255, 255, 0.85f), 27, rgb(255, 255, 255, 0.0f)));
  const std::string text(1, static_cast<char>('0' + digit));
  TextStyle style{.height = 27, .strokeWidth = 4.6f};
  c.fill(centredText(text, 30.8f, 31.8f, style), solid(rgb(20, 0, 70, 0.45f)), 1.6f);
  c.fill(centredText(text, 30, 31, style), solid(kWhite));
  return c.picture();
}

// A face of a 30x30 window button: a rounded blue tile with a white symbol.
Picture windowFace(const Shape& symbol, Colour top, Colour bottom, bool pressed) {
  Canvas c(30, 30, kClear);
  const float shift = pressed ? 1.0f : 0.0f;
  c.fill(roundedRect(1, 1, 28, 28, 6), verticalGradient(1, pressed ? bottom : top, 29, pressed ? top : bottom));
  c.fill(subtract(roundedRect(1, 1, 28, 28, 6), roundedRect(2, 2, 26, 26, 5)), solid(rgb(255, 255, 255, 0.35f)));
  c.fill(translated(symbol, shift, shift), solid(kWhite));
  return c.picture();
}

Picture minimiseFace(bool pressed) {
  return windowFace(strokes({{{9, 19}, {21, 19}}}, 3), rgb(60, 170, 255), rgb(0, 100, 220), pressed);
}

Picture closeFace(bool pressed) {
  const Shape cross = strokes({{{10, 10}, {20, 20}}, {{20, 10}, {10, 20}}}, 3);
  return pressed ? windowFace(cross, rgb(255, 110, 100), rgb(200, 30, 30), true)
                 : windowFace(cross, rgb(60, 170, 255), rgb(0, 100, 220), false);
}

// The logo: a violet tile with a white "V" above a small ball.
Picture logo(int size) {
  const float s = static_cast<float>(size) / 40.0f;
  Canvas c(size, size, kClear);
  c.fill(roundedRect(1 * s, 1 * s, 38 * s, 38 * s, 9 * s), verticalGradient(0, rgb(110, 120, 255), 40 * s, rgb(60, 30, 170)));
  c.fill(ellipse(20 * s, 10 * s, 15 * s, 7 * s), verticalGradient(2 * s, rgb(255, 255, 255, 0.45f), 16 * s, rgb(255, 255, 255, 0)));
  c.fill(strokes({{{10 * s, 9 * s}, {20 * s, 30 * s}, {30 * s, 9 * s}}}, 5 * s), solid(kWhite));
  c.fill(circle(30 * s, 29 * s, 5 * s), radialGradient(28.5f * s, 27.5f * s, 6 * s, rgb(255, 240, 150), rgb(240, 150, 0)));
  return c.picture();
}

Picture titlePicture(int height) {
  Canvas c(150, height, kClear);
  TextStyle style{.height = static_cast<float>(height) * 0.78f, .strokeWidth = 3.8f, .spacing = 0.12f, .slant = 0.12f};
  const float y = (static_cast<float>(height) - style.height) / 2;
  c.fill(textShape("Vorlix", 5.5f, y + 1.2f, style), solid(rgb(0, 30, 90, 0.4f)), 1.8f);
  c.fill(textShape("Vorlix", 4, y, style), solid(kWhite));
  return c.picture();
}

Picture megaphone() {
  Canvas c(50, 30, kClear);
  const Colour red = rgb(235, 40, 40), dark = rgb(160, 10, 20);
  // Handle, mouth piece and horn.
  c.fill(roundedRect(9, 18, 6, 9, 2), solid(dark));
  c.fill(roundedRect(5, 10, 8, 10, 2), verticalGradient(10, red, 20, dark));
  c.fill(polygon({{12, 10}, {30, 2}, {30, 28}, {12, 20}}), verticalGradient(2, rgb(255, 90, 80), 28, dark));
  c.fill(ellipse(30, 15, 3, 13), solid(rgb(255, 150, 140)));
  // Sound waves.
  c.fill(strokes({arc(33, 15, 6, 7, -50, 50, 12), arc(33, 15, 11, 12, -50, 50, 16)}, 2.2f), solid(red));
  return c.picture();
}

// An image-button face: a rounded tile with a vertical gradient; the view draws the caption over it.
Picture buttonFace(int width, int height, Colour top, Colour bottom, bool pressed) {
  Canvas c(width, height, kClear);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Shape tile = roundedRect(0.5f, 0.5f, w - 1, h - 1, 5);
  c.fill(tile, verticalGradient(0, pressed ? bottom : top, h, pressed ? top : bottom));
  c.fill(subtract(tile, roundedRect(1.5f, 1.5f, w - 3, h - 3, 4)), solid(mix(bottom, rgb(0, 0, 0), 0.25f)));
  if (!pressed) {
    c.fill(intersect(roundedRect(2, 2, w - 4, h - 4, 4), [h](float, float y) { return y - h * 0.48f; }),
           verticalGradient(2, rgb(255, 255, 255, 0.45f), h * 0.5f, rgb(255, 255, 255, 0.08f)));
  }
  return c.picture();
}

// The title band of the tool windows, stretched by the view to the window's width.
Picture titleBand(int width, int height) {
  Canvas c(width, height, kBandBlue);
  const float h = static_cast<float>(height);
  c.fill([](float, float) { return -1.0f; }, verticalGradient(0, rgb(70, 175, 255), h, rgb(0, 110, 225)));
  c.fill([h](float, float y) { return y - h * 0.45f; }, solid(rgb(255, 255, 255, 0.12f)));
  c.fill([h](float, float y) { return h - 1.5f - y; }, solid(rgb(0, 70, 160)));
  return c.picture();
}

// The busy mark of a running search: a wave of light running along five dots. It is shown
// squeezed to an eighth of its width and a tenth of its height, so the dots are drawn a
// little narrow to come out round.
Animation busyAnimation() {
  const Colour page = rgb(238, 243, 251), pale = rgb(170, 210, 255), lit = kBandBlue;
  Animation art;
  art.name = "busy-search";
  // Every colour is a dot of some brightness laid over the page with some coverage.
  for (int level = 0; level < 16; ++level) {
    for (int cover = 0; cover < 16; ++cover) {
      const Colour c = mix(page, mix(pale, lit, static_cast<float>(level) / 15), static_cast<float>(cover) / 15);
      const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v)); };
      art.palette.push_back({byte(c.r), byte(c.g), byte(c.b)});
    }
  }
  constexpr int kFrames = 10, kDots = 5;
  for (int frame = 0; frame < kFrames; ++frame) {
    Canvas c(400, 300, page);
    const float crest = static_cast<float>(frame) * kDots / kFrames;
    for (int dot = 0; dot < kDots; ++dot) {
      float distance = std::fabs(static_cast<float>(dot) - crest);
      distance = std::min(distance, kDots - distance);
      const float light = std::clamp(1.0f - distance / 1.6f, 0.0f, 1.0f);
      const float scale = 0.7f + 0.3f * light;
      c.fill(ellipse(40.0f + 80.0f * static_cast<float>(dot), 150, 28 * scale, 35 * scale), solid(mix(pale, lit, light)), 4);
    }
    art.frames.push_back(c.picture());
  }
  art.frameDelay = 10;
  return art;
}

}  // namespace

std::vector<Artwork> drawAllArtwork() {
  std::vector<Artwork> all;
  for (int d = 0; d <= 9; ++d) all.push_back({"ball-" + std::to_string(d), true, digitBall(d)});
  all.push_back({"logo", false, logo(40)});
  all.push_back({"logo-tool", false, logo(36)});
  all.push_back({"icon-16", false, logo(16)});
  all.push_back({"icon-32", false, logo(32)});
  all.push_back({"icon-48", false, logo(48)});
  all.push_back({"title", false, titlePicture(34)});
  all.push_back({"title-tool", false, titlePicture(30)});
  all.push_back({"minimise", false, minimiseFace(false)});
  all.push_back({"minimise-pressed", false, minimiseFace(true)});
  all.push_back({"close", false, closeFace(false)});
  all.push_back({"close-pressed", false, closeFace(true)});
  all.push_back({"megaphone", false, megaphone()});
  struct Family {
    const char* name;
    int width, height;
    Colour top, bottom;
  };
  const Family families[] = {
      {"button-tool", 90, 30, rgb(90, 190, 255), rgb(0, 105, 215)},
      {"button-plan", 90, 30, rgb(150, 140, 255), rgb(75, 45, 190)},
      {"button-action", 90, 30, rgb(255, 185, 80), rgb(225, 105, 0)},
      {"button-switch", 75, 26, rgb(255, 120, 110), rgb(205, 30, 40)},
  };
  for (const Family& f : families) {
    all.push_back({f.name, false, buttonFace(f.width, f.height, f.top, f.bottom, false)});
    all.push_back({std::string(f.name) + "-pressed", false, buttonFace(f.width, f.height, f.top, f.bottom, true)});
  }
  all.push_back({"title-band", false, titleBand(1200, 40)});
  all.push_back({"title-band-main", false, titleBand(1200, 50)});
  return all;
}

std::vector<Animation> drawAllAnimations() { return {busyAnimation()}; }
