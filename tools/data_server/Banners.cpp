/*
 * Draws the sample server's three 829 x 120 banners on a Canvas, each style from its own function
 * fed by one Mersenne Twister seeded from the seed and the index, so a given pair always draws the
 * same picture. drawBanner picks the style, then encodes index 2 as JPEG at quality 88 and the
 * rest as PNG, which matches the extension that bannerPath gives.
 */
#include "tools/data_server/Banners.h"

#include <cmath>
#include <random>

#include "assets/Canvas.h"
#include "assets/StrokeFont.h"

namespace {

constexpr int kWidth = 829;
constexpr int kHeight = 120;

// Returns -1 at every point, so when used as a shape it covers the whole canvas under the same
// sign rule the stripe shape below uses.
const Shape everywhere = [](float, float) { return -1.0f; };

// Deep blue with bubbles of light.
void bubbles(Canvas& c, std::mt19937& random) {
  c.fill(everywhere, horizontalGradient(0, rgb(10, 40, 120), kWidth, rgb(40, 120, 230)));
  std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), r(6, 34), a(0.08f, 0.3f);
  for (int i = 0; i < 28; ++i) {
    const float cx = x(random), cy = y(random), radius = r(random);
    c.fill(circle(cx, cy, radius), radialGradient(cx - radius / 3, cy - radius / 3, radius * 1.4f,
                                                  rgb(255, 255, 255, a(random) + 0.2f), rgb(120, 200, 255, 0.05f)));
  }
}

// Warm orange with diagonal stripes and a row of numbers.
void stripes(Canvas& c, std::mt19937& random) {
  c.fill(everywhere, verticalGradient(0, rgb(255, 160, 40), kHeight, rgb(210, 60, 20)));
  const float period = std::uniform_real_distribution<float>(30, 50)(random);
  // Adding 1000 keeps fmod's argument positive; the value is negative where a point lies within
  // period / 5 of the middle of its period, so with a period of 40 a band of 16 of every 40 pixels
  // is filled.
  c.fill([period](float x, float y) { return std::abs(std::fmod(x + y + 1000.0f, period) - period / 2) - period / 5; },
         solid(rgb(255, 255, 255, 0.12f)));
  std::string digits;
  for (int i = 0; i < 5; ++i) digits += static_cast<char>('0' + random() % 10);
  TextStyle style{.height = 64, .strokeWidth = 9, .spacing = 0.35f};
  for (int i = 0; i < 5; ++i) {
    const float cx = 470 + i * 72.0f;
    c.fill(circle(cx + 2, 62, 32), solid(rgb(90, 20, 0, 0.35f)), 3);
    c.fill(circle(cx, 60, 31), radialGradient(cx - 10, 48, 40, rgb(255, 250, 230), rgb(255, 200, 120)));
    c.fill(centredText(digits.substr(static_cast<std::size_t>(i), 1), cx, 60, {.height = 34, .strokeWidth = 5.5f}),
           solid(rgb(200, 50, 10)));
  }
  c.fill(textShape("Vorlix", 40, 28, style), solid(rgb(255, 255, 255, 0.9f)));
}

// Green and teal with waves.
void waves(Canvas& c, std::mt19937& random) {
  c.fill(everywhere, horizontalGradient(0, rgb(0, 130, 110), kWidth, rgb(30, 190, 120)));
  std::uniform_real_distribution<float> phase(0, 6.28f), length(90, 220);
  for (int w = 0; w < 5; ++w) {
    std::vector<Point> line;
    const float p = phase(random), l = length(random), base = 20.0f + w * 20.0f;
    for (int x = -10; x <= kWidth + 10; x += 6) {
      line.push_back({static_cast<float>(x), base + 9 * std::sin(x / l * 6.28f + p)});
    }
    c.fill(strokes({line}, 3.0f + w), solid(rgb(255, 255, 255, 0.10f + 0.05f * w)));
  }
}

}  // namespace

std::string bannerPath(int index) { return "banner/" + std::to_string(index) + (index == 2 ? ".jpg" : ".png"); }

Bytes drawBanner(int index, std::uint64_t seed) {
  Canvas canvas(kWidth, kHeight, rgb(255, 255, 255));
  // seed * 31 + index is cut to 32 bits, so the three banners of one seed use different streams.
  std::mt19937 random(static_cast<std::uint32_t>(seed * 31 + static_cast<std::uint64_t>(index)));
  switch (index) {
    case 1: bubbles(canvas, random); break;
    case 2: stripes(canvas, random); break;
    // Any index other than 1 or 2 draws waves.
    default: waves(canvas, random); break;
  }
  const Picture picture = canvas.picture();
  return index == 2 ? encodeJpeg(picture, 88) : encodePng(picture);
}
