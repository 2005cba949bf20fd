#include "content/art_kit.h"

#include <deque>

namespace qm::content {

namespace {
std::deque<std::vector<rt::Shape>>& shapeStore() {
  static std::deque<std::vector<rt::Shape>> store;
  return store;
}
std::deque<std::vector<rt::Vec2>>& pointStore() {
  static std::deque<std::vector<rt::Vec2>> store;
  return store;
}
std::deque<std::string>& textStore() {
  static std::deque<std::string> store;
  return store;
}
std::span<const rt::Vec2> keepPoints(std::initializer_list<rt::Vec2> points) {
  return pointStore().emplace_back(points);
}
}  // namespace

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

rt::Shape polygon(std::initializer_list<rt::Vec2> points, rt::Colour fill) {
  return {.kind = rt::ShapeKind::Polygon, .fill = fill, .points = keepPoints(points)};
}

rt::Shape line(std::initializer_list<rt::Vec2> points, rt::Colour colour, float width) {
  return {.kind = rt::ShapeKind::Line,
          .fill = colour,
          .stroke = colour,
          .strokeWidth = width,
          .points = keepPoints(points)};
}

rt::Shape label(double x, double y, double w, double h, std::string_view text, float size,
                rt::Colour colour, rt::Align align) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = colour,
          .text = keep(std::string(text)),
          .fontSize = size,
          .align = align};
}

rt::Shape textField(double x, double y, double w, double h, std::string_view field, float size,
                    rt::Colour colour, rt::Align align) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = colour,
          .textField = keep(std::string(field)),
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

rt::Art art(std::vector<rt::Shape> shapes) {
  return {shapeStore().emplace_back(std::move(shapes))};
}

std::string_view keep(std::string text) {
  return textStore().emplace_back(std::move(text));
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
