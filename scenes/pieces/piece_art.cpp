/*
 * Computes the outlines of the shared shapes from a few sizes and hands them to the class library,
 * which keeps the points. The filled polygons go through shape, while bolt builds a line of its
 * own and the round ones use the kit's ellipse. Nothing here is random: variation comes from the
 * seed passed in, so the same arguments give the same art.
 */
#include "scenes/pieces/piece_art.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace qm::pieces::art {

namespace {

// Angles are in degrees, from the right towards positive y: 90 gives cx, cy + r.
rt::Vec2 polar(double cx, double cy, double r, double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

}  // namespace

rt::Shape shape(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill) {
  return {
      .kind = rt::ShapeKind::Polygon, .fill = fill, .points = lib.keepPoints(std::move(points))};
}

// The lean moves only the upper points, and the foot stays put. With w = 20, h = 40 and lean = 6
// the tip is at 6, -40 and the shoulders are at 0, -28 and 7.4, -24.
rt::Shape flame(rt::ClassLibrary& lib, double w, double h, double lean, rt::Colour fill) {
  return shape(lib,
               {{-w / 2, 0},
                {-w * 0.45, -h * 0.35},
                {-w * 0.15 + lean * 0.5, -h * 0.7},
                {lean, -h},
                {w * 0.25 + lean * 0.4, -h * 0.6},
                {w * 0.5, -h * 0.3},
                {w * 0.35, 0}},
               fill);
}

rt::Shape chunk(rt::ClassLibrary& lib, kit::At centre, double r, int seed, rt::Colour fill) {
  const double cx = centre.x, cy = centre.y;
  std::vector<rt::Vec2> p;
  // Gives 5 to 7 corners for a seed of 0 or more, each between 0.6 r and r from the centre. Seed 4
  // gives 6 corners, the first at 0.8 r and turned by 68 degrees.
  const int corners = 5 + seed % 3;
  for (int i = 0; i < corners; ++i)
    p.push_back(polar(cx, cy, r * (0.6 + 0.4 * ((i * 7 + seed * 3) % 5) / 4.0),
                      i * 360.0 / corners + seed * 17));
  return shape(lib, std::move(p), fill);
}

rt::Shape star(rt::ClassLibrary& lib, kit::At centre, int rays, double outer, double inner,
               double turn, rt::Colour fill) {
  const double cx = centre.x, cy = centre.y;
  const rt::Shape s = kit::star(lib, rays, outer, inner, turn, fill);
  if (cx == 0 && cy == 0) return s;
  // Moves a copy, so the kit's own list stays as it was.
  std::vector<rt::Vec2> p(s.points.begin(), s.points.end());
  for (rt::Vec2& v : p) v = {v.x + cx, v.y + cy};
  return shape(lib, std::move(p), fill);
}

rt::Shape bolt(rt::ClassLibrary& lib, rt::Vec2 a, rt::Vec2 b, int steps, double spread, int seed,
               rt::Colour colour, float width) {
  std::vector<rt::Vec2> p{a};
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // The unit normal of a to b; when both ends are the same point it is 0, which avoids a division
  // by zero.
  const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
  for (int i = 1; i < steps; ++i) {
    // The kinks switch sides, and an odd seed swaps them. From 0, 0 to 40, 0 in 4 steps with
    // spread 5 and seed 0 they are 10, 5, then 20, -5, then 30, 5.
    const double t = double(i) / steps, side = ((i + seed) % 2 ? 1 : -1) * spread;
    p.push_back({a.x + dx * t + nx * side, a.y + dy * t + ny * side});
  }
  p.push_back(b);
  return {.kind = rt::ShapeKind::Line,
          .fill = colour,
          .stroke = colour,
          .strokeWidth = width,
          .points = lib.keepPoints(std::move(p))};
}

rt::Shape disc(kit::At centre, double r, rt::Colour fill, rt::Colour stroke, float strokeWidth) {
  return kit::ellipse(centre.x - r, centre.y - r, 2 * r, 2 * r, fill, stroke, strokeWidth);
}

std::vector<rt::Shape> puff(double r, rt::Colour fill) {
  // The side discs reach 1.2 r to the left and 1.25 r to the right, so the puff is wider than its
  // radius suggests.
  return {disc(kit::At(0, 0), r, fill), disc(kit::At(-0.6 * r, 0.2 * r), 0.6 * r, fill),
          disc(kit::At(0.6 * r, 0.25 * r), 0.65 * r, fill),
          disc(kit::At(0.1 * r, -0.5 * r), 0.55 * r, fill)};
}

std::vector<rt::Shape> oneAFrame(std::vector<rt::Shape> shapes) {
  for (std::size_t i = 0; i < shapes.size(); ++i)
    shapes[i] = kit::onFrames(shapes[i], int(i) + 1, int(i) + 1);
  return shapes;
}

rt::Keyframe key(int frame, kit::At at, double scale, double rotation, double alpha) {
  return {.frame = frame,
          .x = at.x,
          .y = at.y,
          .scaleX = scale,
          .scaleY = scale,
          .rotation = rotation,
          .alpha = alpha};
}

}  // namespace qm::pieces::art
