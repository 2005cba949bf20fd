/*
 * Builds the plain values that effect clips are made of: shapes, keys, placements and class
 * definitions. Lists of points and shapes are handed to the class library, and the results refer
 * to what it keeps. No class is registered here, so a caller makes its shapes, keeps them as art,
 * wraps that in a definition and adds the definition itself.
 */
#include "content/effects/effect_art.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace qm::effects::content {

rt::Art keep(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes) {
  return {lib.keep(std::move(shapes))};
}

// Turns a centre and radii into a corner-based box: centre 1.5, -0.5 with radii 1 and 0.7 gives a
// box at 0.5, -1.2, sized 2 by 1.4.
rt::Shape ellipse(double cx, double cy, double rx, double ry, rt::Colour fill) {
  return {.kind = rt::ShapeKind::Ellipse, .box = {cx - rx, cy - ry, 2 * rx, 2 * ry}, .fill = fill};
}

rt::Shape polygon(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill) {
  return {
      .kind = rt::ShapeKind::Polygon, .fill = fill, .points = lib.keepPoints(std::move(points))};
}

rt::Shape star(rt::ClassLibrary& lib, int rays, double outer, double inner, double turn,
               rt::Colour fill) {
  std::vector<rt::Vec2> points;
  for (int i = 0; i < 2 * rays; ++i) {
    // Points alternate between the radii every 180 / rays degrees, outer first: 4 rays give 8
    // points 45 degrees apart. With zero rays the loop doesn't run, so nothing is divided by zero.
    const double a = (turn + 180.0 * i / rays) * std::numbers::pi / 180;
    const double r = i % 2 == 0 ? outer : inner;
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return polygon(lib, std::move(points), fill);
}

rt::Shape onFrame(rt::Shape s, int frame) {
  s.fromFrame = frame;
  s.toFrame = frame;
  return s;
}

rt::Keyframe key(int frame, double scale, double alpha) {
  return {.frame = frame, .scaleX = scale, .scaleY = scale, .alpha = alpha};
}

rt::Keyframe stretchKey(int frame, double scaleY) {
  return {.frame = frame, .scaleY = scaleY};
}

rt::Placement keyed(std::string name, std::string className, int from, int to,
                    std::initializer_list<rt::Keyframe> keys) {
  return {std::move(name), std::move(className), from, to, keys, true};
}

rt::Placement at(std::string name, std::string className, int from, int to, double x, double y) {
  return {std::move(name), std::move(className), from, to, {rt::Keyframe{.x = x, .y = y}}, true};
}

rt::ClassDef effectClass(std::string name, int frames, rt::Art art,
                         std::vector<rt::Placement> placements) {
  rt::ClassDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.art = art;
  d.placements = std::move(placements);
  return d;
}

}  // namespace qm::effects::content
