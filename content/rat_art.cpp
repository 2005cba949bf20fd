/*
 * Builds a side-on rat out of lines, polygons and ellipses laid out in the rat's own coordinates.
 * A Frame made from the pose places those points, and the shapes are appended from back to front,
 * so the head covers the body and the eye covers the head.
 */
#include "content/rat_art.h"

#include <cmath>

#include "content/art_kit.h"

namespace qm::kit {

namespace {

constexpr rt::Colour kFur{146, 142, 146}, kPale{226, 222, 226}, kPink{236, 150, 166};
constexpr rt::Colour kEye{16, 12, 14}, kGlint{255, 255, 255};
constexpr double kPi = 3.14159265358979;

// Points of the rat's own frame (facing +x, y down) placed by its pose.
struct Frame {
  // Held by reference, so a Frame must not outlive the pose it was made from.
  const RatPose& p;
  // Turns by the tilt first, then scales, and mirrors x last, so a positive tilt lowers the head
  // whichever way the rat faces. At tilt 90, size 1 and dir -1, (8, 0) lands 8 below the centre.
  rt::Vec2 operator()(double x, double y) const {
    const double a = p.tilt * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {p.x + p.dir * p.size * (x * c - y * s), p.y + p.size * (x * s + y * c)};
  }
  std::vector<rt::Vec2> oval(double cx, double cy, double rx, double ry) const {
    std::vector<rt::Vec2> pts;
    for (int i = 0; i < 14; ++i) {
      const double t = 2 * kPi * i / 14;
      pts.push_back((*this)(cx + rx * std::cos(t), cy + ry * std::sin(t)));
    }
    return pts;
  }
};

void outlined(rt::ClassLibrary& lib, std::vector<rt::Vec2> pts, float width,
              std::vector<rt::Shape>& out) {
  // The copy is taken before pts is moved away, and repeating the first point closes the outline;
  // pts must not be empty.
  std::vector<rt::Vec2> ring = pts;
  ring.push_back(pts.front());
  out.push_back(polygon(lib, std::move(pts), kFur));
  out.push_back(line(lib, std::move(ring), kPale, width));
}

rt::Shape dot(const Frame& f, double x, double y, double r, rt::Colour c) {
  const rt::Vec2 at = f(x, y);
  return ellipseAround(At(at.x, at.y), r * f.p.size, r * f.p.size, c);
}

}  // namespace

void ratShapes(rt::ClassLibrary& lib, const RatPose& p, std::vector<rt::Shape>& out) {
  const Frame f{p};
  const float edge = float(0.7 * p.size), tail = float(1.6 * p.size);
  out.push_back(
      line(lib, {f(-7, 0), f(-12, 1 + 2 * p.swish), f(-18, -1 - 2 * p.swish)}, kPink, tail));
  for (double fx : {-4.0, 4.0}) {
    // The feet swing against each other: at stride 1 their lower ends are at -2.4 and 2.4, drawn
    // together under the body.
    const double swing = 1.6 * p.stride * (fx < 0 ? 1 : -1);
    out.push_back(line(lib, {f(fx, 3), f(fx + swing, 6)}, kPink, edge * 1.6f));
  }
  outlined(lib, f.oval(0, 0, 8, 5), edge, out);
  outlined(lib, {f(6, -3.5), f(11, -2.5), f(15.5, 1), f(11, 3.2), f(6, 3.5)}, edge, out);
  out.push_back(dot(f, 7.5, -4.2, 2.3, kPale));
  out.push_back(dot(f, 7.5, -4.2, 1.6, kPink));
  out.push_back(dot(f, 11, -0.6, 1.3, kEye));
  out.push_back(dot(f, 10.6, -1.1, 0.45, kGlint));
  out.push_back(dot(f, 15.4, 1, 1.1, kPink));
}

}  // namespace qm::kit
