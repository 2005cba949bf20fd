#include "content/art_kit.h"

#include <deque>

namespace qm::content {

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

rt::Shape polygon(rt::ClassLibrary& lib, std::initializer_list<rt::Vec2> points, rt::Colour fill) {
  return {.kind = rt::ShapeKind::Polygon, .fill = fill, .points = lib.keepPoints(points)};
}

rt::Shape line(rt::ClassLibrary& lib, std::initializer_list<rt::Vec2> points, rt::Colour colour,
               float width) {
  return {.kind = rt::ShapeKind::Line,
          .fill = colour,
          .stroke = colour,
          .strokeWidth = width,
          .points = lib.keepPoints(points)};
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

rt::Shape textField(rt::ClassLibrary& lib, double x, double y, double w, double h,
                    std::string_view field, float size, rt::Colour colour, rt::Align align) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = colour,
          .textField = lib.keepText(std::string(field)),
          .fontSize = size,
          .align = align};
}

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

rt::Art art(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes) {
  return {lib.keep(std::move(shapes))};
}

std::span<const rt::CueRow> stopOnFirstFrame() {
  static const std::vector<rt::CueRow> sheet{{1, {rt::cue::stop()}}};
  return sheet;
}

rt::Placement place(std::string name, std::string className, double x, double y, int from, int to,
                    double scaleX, double scaleY) {
  rt::Placement p;
  p.name = std::move(name);
  p.className = std::move(className);
  p.from = from;
  p.to = to;
  p.keys.push_back({.frame = 0, .x = x, .y = y, .scaleX = scaleX, .scaleY = scaleY});
  return p;
}

rt::ClassDef makeClass(std::string name, int frames, rt::Art a,
                       std::vector<rt::Placement> placements) {
  rt::ClassDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.art = a;
  d.placements = std::move(placements);
  for (rt::Placement& p : d.placements)
    if (p.to == 0) p.to = frames;
  return d;
}

}  // namespace qm::content
