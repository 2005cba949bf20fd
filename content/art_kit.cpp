/*
 * Builds plain data records for shapes, placements, key frames and class definitions. Shapes start
 * from a basic builder and pass by value through modifiers that set one more property, such as a
 * frame range, and return the changed copy. The finished list goes to the library, which keeps it
 * and gives back the art that makeClass takes together with the placements. Data that a record
 * only views is handed to the library first, so the caller's own strings and vectors may go away.
 */
#include "content/art_kit.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace qm::kit {

rt::Shape rect(double x, double y, double w, double h, rt::Colour fill, rt::Colour stroke,
               float strokeWidth) {
  return {.kind = rt::ShapeKind::Rect,
          .box = {x, y, w, h},
          .fill = fill,
          .stroke = stroke,
          .strokeWidth = strokeWidth};
}

rt::Shape ellipse(double x, double y, double w, double h, rt::Colour fill, rt::Colour stroke,
                  float strokeWidth) {
  rt::Shape s = rect(x, y, w, h, fill, stroke, strokeWidth);
  s.kind = rt::ShapeKind::Ellipse;
  return s;
}

// The box starts one radius left of and above the centre: centre 10, 20 with radii 4 and 3 gives
// left 6, top 17, width 8, height 6.
rt::Shape ellipseAround(At centre, double rx, double ry, rt::Colour fill) {
  return {.kind = rt::ShapeKind::Ellipse,
          .box = {centre.x - rx, centre.y - ry, 2 * rx, 2 * ry},
          .fill = fill};
}

rt::Shape polygon(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill) {
  return {
      .kind = rt::ShapeKind::Polygon, .fill = fill, .points = lib.keepPoints(std::move(points))};
}

// Walks once round the circle, alternating outer and inner points. With 5 rays there are 10
// points, 36 degrees apart: at turn 0 the outer ones lie at 0, 72, 144 and so on, the inner ones
// at 36, 108 and so on.
rt::Shape star(rt::ClassLibrary& lib, int rays, double outer, double inner, double turn,
               rt::Colour fill) {
  std::vector<rt::Vec2> points;
  for (int i = 0; i < 2 * rays; ++i) {
    // 180.0 keeps the division in floating point; with integers, 7 rays would get uneven steps.
    const double a = (turn + 180.0 * i / rays) * std::numbers::pi / 180;
    const double r = i % 2 == 0 ? outer : inner;
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return polygon(lib, std::move(points), fill);
}

rt::Shape line(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour colour,
               float width) {
  return {.kind = rt::ShapeKind::Line,
          .fill = colour,
          .stroke = colour,
          .strokeWidth = width,
          .points = lib.keepPoints(std::move(points))};
}

rt::Shape label(rt::ClassLibrary& lib, double x, double y, double w, double h,
                std::string_view text, float size, rt::Colour colour, rt::Align align) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = colour,
          .text = lib.keepText(std::string(text)),
          .fontSize = size,
          .align = align};
}

// Here the kept string is the field's name, not the words to show.
rt::Shape textField(rt::ClassLibrary& lib, double x, double y, double w, double h,
                    std::string_view field, float size, rt::Colour colour, rt::Align align) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = colour,
          .textField = lib.keepText(std::string(field)),
          .fontSize = size,
          .align = align};
}

// The fill is fully transparent; the flag is what makes the shape count for hits.
rt::Shape hitBox(double x, double y, double w, double h) {
  rt::Shape s = rect(x, y, w, h, palette::kNone);
  s.hitArea = true;
  return s;
}

rt::Shape onFrames(rt::Shape s, int from, int to) {
  s.fromFrame = from;
  s.toFrame = to;
  return s;
}

rt::Shape onFrame(rt::Shape s, int frame) {
  return onFrames(s, frame, frame);
}

rt::Shape traced(rt::Shape s) {
  s.traceOnly = true;
  return s;
}

rt::Art art(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes) {
  return {lib.keep(std::move(shapes))};
}

// The rows are static, so every clip that uses this sheet shares one copy that outlives the call.
std::span<const rt::CueRow> stopOnFirstFrame() {
  static const std::vector<rt::CueRow> sheet{{1, {rt::cue::stop()}}};
  return sheet;
}

// One key at frame 0, before the parent's first frame, leaves nothing to move towards, so the
// child keeps this transform over the whole span.
rt::Placement place(std::string name, std::string className, At at, Frames span, double scaleX,
                    double scaleY) {
  rt::Placement p{std::move(name), std::move(className), span.from, span.to, {}, true};
  p.keys.push_back({.frame = 0, .x = at.x, .y = at.y, .scaleX = scaleX, .scaleY = scaleY});
  return p;
}

rt::Placement hidden(rt::Placement p) {
  p.visible = false;
  return p;
}

rt::Placement keyed(std::string name, std::string className, Frames span,
                    std::initializer_list<rt::Keyframe> keys, bool visible) {
  return {std::move(name), std::move(className), span.from, span.to, keys, visible};
}

// Only the x scale changes sign, so a mirrored key at scale 2 has scales -2 and 2 and stays
// upright.
rt::Keyframe keyAt(int frame, At at, double scale, bool mirrored) {
  return {
      .frame = frame, .x = at.x, .y = at.y, .scaleX = mirrored ? -scale : scale, .scaleY = scale};
}

rt::Keyframe scaleKey(int frame, double scale, double alpha) {
  return {.frame = frame, .scaleX = scale, .scaleY = scale, .alpha = alpha};
}

rt::Keyframe stretchKey(int frame, double scaleY) {
  return {.frame = frame, .scaleY = scaleY};
}

rt::ClassDef makeClass(std::string name, int frames, rt::Art a,
                       std::vector<rt::Placement> placements) {
  rt::ClassDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.art = a;
  d.placements = std::move(placements);
  // An end of 0 means the last frame, which is known only here: Frames::all() is 1 to 0 and
  // becomes 1 to 40 in a class of 40 frames. Placements added after this call keep their 0.
  for (rt::Placement& p : d.placements)
    if (p.to == 0) p.to = frames;
  return d;
}

}  // namespace qm::kit
