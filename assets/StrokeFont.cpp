/*
 * Draws text as stroked polylines. makeGlyph describes each character on a grid one unit high, and
 * glyph builds all 128 ASCII glyphs once. textWidth and textShape advance through the glyphs by
 * the same step, scaled by the style's height, pen width and spacing. strokes then joins every
 * placed line into one Shape.
 */
#include "assets/StrokeFont.h"

#include <utility>

namespace {

using Lines = std::vector<std::vector<Point>>;

struct Glyph {
  float width = 0;  // ink width in units of height
  Lines lines;
};

// Digits are 0.56 wide, lower-case letters sit between 0.45 and 1 (y grows downwards).
Glyph makeGlyph(char c) {
  switch (c) {
    case '0': return {0.56f, {arc(0.28f, 0.5f, 0.28f, 0.5f, 0, 360, 48)}};
    case '1': return {0.56f, {{{0.12f, 0.2f}, {0.34f, 0.0f}, {0.34f, 1.0f}}}};
    case '2': {
      auto top = arc(0.28f, 0.27f, 0.27f, 0.27f, 195, 370, 28);
      top.push_back({0.0f, 1.0f});
      top.push_back({0.56f, 1.0f});
      return {0.56f, {top}};
    }
    case '3': {
      auto top = arc(0.28f, 0.25f, 0.25f, 0.24f, 200, 450, 30);
      auto bottom = arc(0.28f, 0.745f, 0.28f, 0.255f, 270, 520, 30);
      return {0.56f, {top, bottom}};
    }
    case '4': return {0.56f, {{{0.42f, 1.0f}, {0.42f, 0.0f}, {0.0f, 0.68f}, {0.56f, 0.68f}}}};
    case '5': {
      Lines lines{{{0.52f, 0.0f}, {0.08f, 0.0f}, {0.04f, 0.45f}}};
      auto bowl = arc(0.28f, 0.68f, 0.28f, 0.32f, 232, 500, 30);
      bowl.insert(bowl.begin(), {0.04f, 0.45f});
      lines.push_back(bowl);
      return {0.56f, lines};
    }
    case '6': {
      auto stem = arc(0.6f, 0.68f, 0.6f, 0.68f, 180, 252, 12);
      return {0.56f, {arc(0.28f, 0.68f, 0.28f, 0.32f, 0, 360, 40), stem}};
    }
    // Nine is six turned half round: every point is mirrored in both axes within the 0.56 by 1
    // box.
    case '9': {
      Glyph six = makeGlyph('6');
      for (auto& line : six.lines) {
        for (auto& p : line) p = {0.56f - p.x, 1.0f - p.y};
      }
      return six;
    }
    case '7': return {0.56f, {{{0.0f, 0.0f}, {0.56f, 0.0f}, {0.18f, 1.0f}}}};
    case '8': return {0.56f, {arc(0.28f, 0.245f, 0.23f, 0.245f, 0, 360, 40), arc(0.28f, 0.745f, 0.28f, 0.255f, 0, 360, 40)}};
    case 'V': return {0.62f, {{{0.0f, 0.0f}, {0.31f, 1.0f}, {0.62f, 0.0f}}}};
    case 'o': return {0.5f, {arc(0.25f, 0.725f, 0.25f, 0.275f, 0, 360, 40)}};
    case 'r': return {0.34f, {{{0.0f, 0.45f}, {0.0f, 1.0f}}, arc(0.36f, 0.8f, 0.36f, 0.34f, 180, 265, 14)}};
    case 'l': return {0.0f, {{{0.0f, 0.0f}, {0.0f, 1.0f}}}};
    // The dot of 'i' is a one-point line, which strokes draws as a round dot; zero-width glyphs
    // get their ink only from the pen.
    case 'i': return {0.0f, {{{0.0f, 0.45f}, {0.0f, 1.0f}}, {{0.0f, 0.2f}}}};
    case 'x': return {0.46f, {{{0.0f, 0.45f}, {0.46f, 1.0f}}, {{0.46f, 0.45f}, {0.0f, 1.0f}}}};
    case '-': return {0.36f, {{{0.0f, 0.6f}, {0.36f, 0.6f}}}};
    // Every other character, space included, is a blank 0.4 wide.
    default: return {0.4f, {}};
  }
}

const Glyph& glyph(char c) {
  static const auto table = [] {
    std::vector<Glyph> glyphs;
    for (int i = 0; i < 128; ++i) glyphs.push_back(makeGlyph(static_cast<char>(i)));
    return glyphs;
  }();
  const auto index = static_cast<unsigned char>(c);
  // Bytes of 128 and above, such as UTF-8 bytes, map to the blank of the space.
  return table[index < 128 ? index : ' '];
}

}  // namespace

float textWidth(std::string_view text, const TextStyle& style) {
  if (text.empty()) return 0;
  float width = style.strokeWidth;
  for (std::size_t i = 0; i < text.size(); ++i) {
    width += glyph(text[i]).width * style.height;
    // Each gap between two glyphs adds the spacing and one pen width. Example: "10" at height 20,
    // pen 3 and spacing 0.18 gives 3 + 11.2 + 3.6 + 3 + 11.2 = 32.
    if (i + 1 < text.size()) width += style.spacing * style.height + style.strokeWidth;
  }
  return width;
}

Shape textShape(std::string_view text, float x, float y, const TextStyle& style) {
  Lines all;
  const float half = style.strokeWidth / 2;
  float penX = x + half;
  for (char c : text) {
    const Glyph& g = glyph(c);
    for (const auto& line : g.lines) {
      std::vector<Point> placed;
      for (const Point& p : line) {
        // Slant shifts a point right in proportion to 1 - p.y, so points nearer the top move
        // further.
        const float px = penX + p.x * style.height + (1.0f - p.y) * style.slant * style.height;
        // y is mapped onto the height less the pen width, offset by half a pen, so the round caps
        // stay between y and y + height.
        placed.push_back({px, y + half + p.y * (style.height - style.strokeWidth)});
      }
      all.push_back(std::move(placed));
    }
    // The same advance as in textWidth, so the shape's ink matches the width reported there.
    penX += g.width * style.height + style.spacing * style.height + style.strokeWidth;
  }
  return strokes(std::move(all), style.strokeWidth);
}

Shape centredText(std::string_view text, float cx, float cy, const TextStyle& style) {
  // The text's ink box is centred on (cx, cy): half the measured width to the left and half the
  // height up.
  return textShape(text, cx - textWidth(text, style) / 2, cy - style.height / 2, style);
}
