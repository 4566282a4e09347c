#pragma once
// A tiny stroke font (digits and the letters our titles use), drawn as round-capped
// strokes so it scales to any size and stays smooth.

#include <string_view>

#include "assets/Canvas.h"

struct TextStyle {
  float height = 20;       // cap height in pixels
  float strokeWidth = 3;   // pen width in pixels
  float spacing = 0.18f;   // gap between letters, in units of height, added to the pen width
  float slant = 0;         // horizontal shift per unit of height going up (italic)
};

// Ink width of the text, pen width included.
float textWidth(std::string_view text, const TextStyle& style);
// The text's shape with its ink box's top-left corner at (x, y); unknown characters are blanks.
Shape textShape(std::string_view text, float x, float y, const TextStyle& style);
// The shape centred on (cx, cy).
Shape centredText(std::string_view text, float cx, float cy, const TextStyle& style);
