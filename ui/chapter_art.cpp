/*
 * Builds one flat list of shapes in which each shape carries the frame of its chapter, so frame n
 * of a clip shows chapter n. The scene helpers return untagged shapes around the origin, with y
 * growing downwards, and chapterPictures puts a wall panel behind each scene and tags both. Order
 * in the list is paint order.
 */
#include "ui/chapter_art.h"

#include "content/art_kit.h"
#include "content/prop_art.h"

namespace qm::ui {

namespace {

using namespace kit;
using namespace kit::palette;
using props::Object;

void append(std::vector<rt::Shape>& out, const std::vector<rt::Shape>& shapes) {
  out.insert(out.end(), shapes.begin(), shapes.end());
}

void add(std::vector<rt::Shape>& out, const std::vector<rt::Shape>& shapes, int chapter) {
  for (const rt::Shape& s : shapes) out.push_back(onFrame(s, chapter));
}

// Chapter 1, the basement: the cellar door under its bulb, the axe leaning by it, a bloody hand
// on the wall.
std::vector<rt::Shape> basement(rt::ClassLibrary& lib, double w, double h) {
  // The floor strip runs from h * 0.3 to the bottom edge at h * 0.5. The door is centred at h *
  // 0.01 and is h * 0.62 high, so its foot at h * 0.32 stands just on the strip.
  std::vector<rt::Shape> s{rect(-w / 2, h * 0.3, w, h * 0.2, {36, 30, 28}),
                           ellipse(-w * 0.3, -h * 0.5, w * 0.6, h * 0.9, {255, 240, 200, 26}),
                           line(lib, {{0, -h / 2}, {0, -h * 0.38}}, kAsh, 1),
                           ellipse(-w * 0.03, -h * 0.4, w * 0.06, h * 0.1, {255, 230, 150})};
  append(s,
         props::draw(lib, Object::Door, {.w = w * 0.26, .h = h * 0.62, .centre = {0, h * 0.01}}));
  append(s, props::draw(lib, Object::Axe,
                        {.w = w * 0.1, .h = h * 0.42, .centre = {w * 0.25, h * 0.1}}));
  s.push_back(polygon(lib,
                      {{-w * 0.3, -h * 0.05},
                       {-w * 0.26, -h * 0.2},
                       {-w * 0.22, -h * 0.06},
                       {-w * 0.2, -h * 0.16},
                       {-w * 0.2, h * 0.02},
                       {-w * 0.27, h * 0.08}},
                      {150, 10, 14, 230}));
  return s;
}

// A chapter this game does not hold: a door under a padlock, in the dark.
std::vector<rt::Shape> locked(rt::ClassLibrary& lib, double w, double h) {
  std::vector<rt::Shape> s = props::draw(lib, Object::Door, {.w = w * 0.26, .h = h * 0.62});
  // The floor goes in at the front, so that the door already in the list is painted over it.
  s.insert(s.begin(), rect(-w / 2, h * 0.3, w, h * 0.2, {30, 26, 26}));
  append(s, props::draw(lib, Object::Padlock, {.w = w * 0.12, .h = h * 0.3}));
  // The dark sheet has the door's own box, w * 0.26 by h * 0.62 about the origin, and comes last
  // so that it dims the padlock too. Resize the two together.
  s.push_back(rect(-w * 0.13, -h * 0.31, w * 0.26, h * 0.62, {0, 0, 0, 110}));
  return s;
}

}  // namespace

std::vector<rt::Shape> chapterPictures(rt::ClassLibrary& lib, double w, double h) {
  std::vector<rt::Shape> out;
  for (int c = 1; c <= kChapterPictures; ++c) {
    out.push_back(onFrame(rect(-w / 2, -h / 2, w, h, kWall, kGold, 2), c));
    add(out, c == 1 ? basement(lib, w, h) : locked(lib, w, h), c);
  }
  return out;
}

}  // namespace qm::ui
