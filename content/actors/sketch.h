#pragma once
// Placeholder art and placement builders for the scene and actor content. Shapes, points and
// texts are kept by the class library, so the spans in a ClassDef live as long as it does.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/art.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::sketch {

namespace colour {
inline constexpr rt::Colour kKiller{120, 20, 24}, kKillerSkin{178, 196, 170}, kHorn{60, 10, 10};
inline constexpr rt::Colour kLisa{70, 110, 190}, kLisaSkin{238, 200, 170}, kHair{110, 60, 30};
inline constexpr rt::Colour kDog{150, 100, 50}, kDogDark{90, 60, 30};
inline constexpr rt::Colour kPatrick{60, 120, 80}, kPatrickSkin{226, 190, 160};
inline constexpr rt::Colour kBlood{170, 10, 16}, kSteel{150, 156, 166}, kWood{130, 90, 50};
inline constexpr rt::Colour kInk{245, 240, 225}, kDark{30, 26, 28}, kMask{225, 235, 240};
inline constexpr rt::Colour kFire{250, 150, 30}, kNone{0, 0, 0, 0};
}  // namespace colour

inline rt::Shape box(double x, double y, double w, double h, rt::Colour fill,
                     rt::Colour stroke = colour::kNone, float strokeWidth = 0) {
  return {.kind = rt::ShapeKind::Rect,
          .box = {x, y, w, h},
          .fill = fill,
          .stroke = stroke,
          .strokeWidth = strokeWidth};
}

inline rt::Shape oval(double x, double y, double w, double h, rt::Colour fill,
                      rt::Colour stroke = colour::kNone, float strokeWidth = 0) {
  rt::Shape s = box(x, y, w, h, fill, stroke, strokeWidth);
  s.kind = rt::ShapeKind::Ellipse;
  return s;
}

inline rt::Shape poly(rt::ClassLibrary& lib, std::vector<rt::Vec2> points, rt::Colour fill) {
  return {
      .kind = rt::ShapeKind::Polygon, .fill = fill, .points = lib.keepPoints(std::move(points))};
}

inline rt::Shape text(rt::ClassLibrary& lib, double x, double y, double w, double h, std::string s,
                      float size, rt::Colour c = colour::kInk) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = c,
          .text = lib.keepText(std::move(s)),
          .fontSize = size,
          .align = rt::Align::Centre};
}

inline rt::Shape textField(double x, double y, double w, double h, std::string_view field,
                           float size, rt::Colour c = colour::kInk) {
  return {.kind = rt::ShapeKind::Text,
          .box = {x, y, w, h},
          .fill = c,
          .textField = field,
          .fontSize = size,
          .align = rt::Align::Centre};
}

inline rt::Shape onFrames(rt::Shape s, int from, int to) {
  s.fromFrame = from;
  s.toFrame = to;
  return s;
}

inline rt::Art keep(rt::ClassLibrary& lib, std::vector<rt::Shape> shapes) {
  return {lib.keep(std::move(shapes))};
}

// A child over frames from..to of its parent, standing still.
inline rt::Placement place(std::string name, std::string className, int from, int to, double x,
                           double y, bool visible = true) {
  rt::Placement p{std::move(name), std::move(className), from, to, {}, visible};
  p.keys.push_back({.frame = 0, .x = x, .y = y});
  return p;
}

// A child moving through key frames (parent frames; linear between keys).
inline rt::Placement move(std::string name, std::string className, int from, int to,
                          std::initializer_list<rt::Keyframe> keys, bool visible = true) {
  return {std::move(name), std::move(className), from, to, keys, visible};
}

// A key of a moving child: position and a uniform scale (negative x scale mirrors).
inline rt::Keyframe at(int frame, double x, double y, double scale = 1, bool mirrored = false) {
  return {.frame = frame, .x = x, .y = y, .scaleX = mirrored ? -scale : scale, .scaleY = scale};
}

inline rt::ClassDef clip(std::string name, int frames, rt::Art art = {},
                         std::vector<rt::Placement> placements = {}) {
  rt::ClassDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.art = art;
  d.placements = std::move(placements);
  return d;
}

}  // namespace qm::sketch
