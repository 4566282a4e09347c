#pragma once
// A small anti-aliased painter for the program's own artwork and the sample
// server's banners. Shapes are signed distance functions in pixels (negative
// inside), so every edge comes out smooth without supersampling.

#include <functional>
#include <vector>

#include "platform/Pictures.h"

struct Colour {
  float r = 0, g = 0, b = 0, a = 1;  // 0..255 for the channels, 0..1 for alpha
};

Colour rgb(int r, int g, int b, float a = 1.0f);
Colour mix(const Colour& from, const Colour& to, float t);  // t clamped to 0..1

struct Point {
  float x = 0, y = 0;
};

using Shape = std::function<float(float x, float y)>;
using Paint = std::function<Colour(float x, float y)>;

Shape circle(float cx, float cy, float radius);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundedRect(float x, float y, float w, float h, float radius);
// Round-capped strokes along polylines; a one-point polyline is a dot.
Shape strokes(std::vector<std::vector<Point>> polylines, float width);
// A filled polygon (even-odd), its edge anti-aliased.
Shape polygon(std::vector<Point> corners);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape translated(Shape shape, float dx, float dy);

Paint solid(Colour colour);
Paint verticalGradient(float y0, Colour top, float y1, Colour bottom);
Paint horizontalGradient(float x0, Colour left, float x1, Colour right);
Paint radialGradient(float cx, float cy, float radius, Colour centre, Colour edge);

// Points along an elliptic arc; angles in degrees, 0 = right, 90 = down (y grows downwards).
std::vector<Point> arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, int steps = 24);

class Canvas {
 public:
  Canvas(int width, int height, Colour background);
  int width() const { return width_; }
  int height() const { return height_; }
  // Paints over every pixel the shape covers. softness widens the edge (in pixels)
  // for shadows and glows; 1 is a crisp anti-aliased edge.
  void fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
  Picture picture() const;

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;  // premultiplied would be faster; this is small artwork
};
