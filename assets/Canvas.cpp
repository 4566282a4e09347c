/*
 * Paints pictures from signed distance shapes. Each shape returns a point's distance in pixels to
 * its edge, negative inside. Combinators merge shapes with min and max. Canvas::fill samples every
 * pixel centre, turns the distance into a coverage, and blends the paint over a grid of float
 * colours. picture() then rounds that grid into RGBA bytes.
 */
#include "assets/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

Colour rgb(int r, int g, int b, float a) {
  return Colour{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), a};
}

Colour mix(const Colour& from, const Colour& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Colour{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
}

Shape circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  // Scaled-circle distance: exact enough for anti-aliasing when rx and ry are close.
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    const float k = std::hypot(nx, ny);
    const float gradient = std::hypot(nx / rx, ny / ry);
    // At the centre the gradient is zero, so the depth of the smaller radius is returned instead
    // of dividing by zero.
    if (gradient == 0) return -std::min(rx, ry);
    // k - 1 divided by the length of k's gradient, which is gradient / k, estimates the distance
    // to the rim.
    return (k - 1.0f) * k / gradient;
  };
}

Shape roundedRect(float x, float y, float w, float h, float radius) {
  const float hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
  return [=](float px, float py) {
    // qx and qy measure how far the point lies past the rectangle shrunk by radius. Example: a
    // 28x28 box at (1,1) with radius 6 has its centre at (15,15). The point (15,1) gives qx = -8
    // and qy = 6, so outside is 6 and the result is 6 + 0 - 6 = 0, on the edge.
    const float qx = std::abs(px - cx) - hx + radius;
    const float qy = std::abs(py - cy) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

namespace {

// Projects p onto ab, clamps the projection to the segment and measures to that point. A
// zero-length segment keeps t at 0 and measures to a.
float segmentDistance(Point p, Point a, Point b) {
  const float abx = b.x - a.x, aby = b.y - a.y;
  const float lengthSquared = abx * abx + aby * aby;
  float t = 0;
  if (lengthSquared > 0) t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSquared, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * abx), p.y - (a.y + t * aby));
}

}  // namespace

Shape strokes(std::vector<std::vector<Point>> polylines, float width) {
  return [lines = std::move(polylines), half = width / 2](float x, float y) {
    float best = std::numeric_limits<float>::max();
    const Point p{x, y};
    for (const auto& line : lines) {
      // A one-point line has no segments, so it is measured as a zero-length segment, which gives
      // a round dot.
      if (line.size() == 1) best = std::min(best, segmentDistance(p, line[0], line[0]));
      for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, segmentDistance(p, line[i - 1], line[i]));
    }
    // Subtracting half the width moves the edge out from the centreline, so points within width/2
    // of it count as inside.
    return best - half;
  };
}

Shape polygon(std::vector<Point> corners) {
  return [c = std::move(corners)](float x, float y) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    const Point p{x, y};
    // j trails i, starting at the last corner, so every edge is visited, the closing edge
    // included. Each edge that a rightward ray from (x, y) crosses flips inside, so an odd count
    // means inside.
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      best = std::min(best, segmentDistance(p, c[j], c[i]));
      if ((c[i].y > y) != (c[j].y > y) && x < (c[j].x - c[i].x) * (y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
        inside = !inside;
      }
    }
    return inside ? -best : best;
  };
}

// min of two distances is the union, max is the intersection, and max against the negated second
// shape cuts b out of a.
Shape unite(Shape a, Shape b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Shape intersect(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape subtract(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// The shape is moved by sampling it at the point shifted back by (dx, dy).
Shape translated(Shape shape, float dx, float dy) {
  return [=](float x, float y) { return shape(x - dx, y - dy); };
}

Paint solid(Colour colour) {
  return [=](float, float) { return colour; };
}
// mix clamps, so points above y0 get top and points below y1 get bottom.
Paint verticalGradient(float y0, Colour top, float y1, Colour bottom) {
  return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}
Paint horizontalGradient(float x0, Colour left, float x1, Colour right) {
  return [=](float x, float) { return mix(left, right, (x - x0) / (x1 - x0)); };
}
// The distance from the centre over radius gives the mix, so anything beyond radius is edge.
Paint radialGradient(float cx, float cy, float radius, Colour centre, Colour edge) {
  return [=](float x, float y) { return mix(centre, edge, std::hypot(x - cx, y - cy) / radius); };
}

// Yields steps + 1 points, both end angles included. For example, 0 to 360 in 4 steps gives five
// points, and the last repeats the first.
std::vector<Point> arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const float deg = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps);
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    points.push_back({cx + rx * std::cos(rad), cy + ry * std::sin(rad)});
  }
  return points;
}

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      const float x = px + 0.5f, y = py + 0.5f;
      // With softness 1, a distance of -0.5 or less covers fully and +0.5 or more not at all.
      // Softness 3 spreads that ramp from -1.5 to +1.5.
      const float coverage = std::clamp(0.5f - shape(x, y) / softness, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      const Colour src = paint(x, y);
      const float alpha = std::clamp(src.a, 0.0f, 1.0f) * coverage;
      Colour& dst = pixels_[static_cast<std::size_t>(py) * width_ + px];
      // Straight-alpha source-over: the source alpha plus what shows through of the destination.
      // Example: alpha 0.5 over an opaque black pixel gives alpha 1 and half the source's channel.
      const float outAlpha = alpha + dst.a * (1 - alpha);
      // A transparent source over a transparent pixel leaves nothing to divide by, so the pixel is
      // kept.
      if (outAlpha <= 0) continue;
      const auto blend = [&](float s, float d) { return (s * alpha + d * dst.a * (1 - alpha)) / outAlpha; };
      dst = Colour{blend(src.r, dst.r), blend(src.g, dst.g), blend(src.b, dst.b), outAlpha};
    }
  }
}

Picture Canvas::picture() const {
  Picture picture;
  picture.width = width_;
  picture.height = height_;
  picture.rgba.reserve(pixels_.size() * 4);
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  for (const Colour& c : pixels_) {
    picture.rgba.push_back(byte(c.r));
    picture.rgba.push_back(byte(c.g));
    picture.rgba.push_back(byte(c.b));
    // Alpha is scaled from 0..1 to 0..255 before the same rounding and clamping as the channels.
    picture.rgba.push_back(byte(c.a * 255.0f));
  }
  return picture;
}
