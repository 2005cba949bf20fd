/*
 * Draws each prop as a list of coloured shapes, from code alone. A drawing function describes one
 * object in unit coordinates, and a Pen turns these into finished shapes as they come, so scaling,
 * mirroring and turning stay out of the drawings. draw finds the function through a table keyed by
 * object and returns what the Pen gathered, and held calls draw with a placement that makes the
 * object stick out from a hand. levelObject is a separate lookup from child names to objects,
 * whose result can be given to draw. Shapes keep the order of the calls, and the drawings count on
 * later ones covering earlier ones.
 */
#include "content/prop_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qm::kit::props {

namespace {

// kInk is the outline that rect, oval, poly and line fall back on when a drawing names none.
constexpr rt::Colour kInk{28, 22, 24, 255}, kSteel{158, 164, 172, 255}, kIron{88, 90, 98, 255};
constexpr rt::Colour kWood{132, 88, 48, 255}, kDarkWood{86, 56, 30, 255};
constexpr rt::Colour kRed{178, 34, 30, 255}, kRust{150, 70, 35, 255}, kBlood{140, 10, 14, 255};
constexpr rt::Colour kYellow{214, 180, 50, 255}, kPale{226, 218, 200, 255};
constexpr rt::Colour kLeather{110, 70, 40, 255}, kBlack{34, 32, 36, 255};
constexpr rt::Colour kSkin{226, 170, 150, 255}, kPink{220, 140, 150, 255};
constexpr rt::Colour kPorcelain{214, 222, 220, 255}, kGreenPaint{70, 120, 70, 255};
constexpr rt::Colour kRope{196, 164, 110, 255}, kFire{250, 150, 30, 255};
// Alpha 0 is what matters here: as an outline it makes rect, oval and poly set a stroke width of
// 0, and as a fill it leaves a ring hollow.
constexpr rt::Colour kNone{0, 0, 0, 0};

// Draws in the unit box (-0.5..0.5 both ways) scaled to the object's box and placed by a Fit.
class Pen {
 public:
  // Keeps a reference to the library but its own copy of the Fit, so the library has to outlive
  // the Pen while the Fit may be a temporary.
  Pen(rt::ClassLibrary& lib, const Fit& f) : lib_(lib), fit_(f) {}

  // x and y are the upper left corner in unit coordinates, with y growing downwards. Sizes scale
  // with the object, but the 1.5 outline does not, so it stays equally thick on a small and a
  // large prop.
  void rect(double x, double y, double w, double h, rt::Colour fill, rt::Colour line = kInk) {
    // Two opposite corners are mapped rather than a corner and a size, because mirroring or
    // turning can swap which one is left or upper. The min and abs below restore a box with a
    // positive size, and after an odd number of quarter turns its width and height have changed
    // places by themselves.
    const rt::Vec2 a = map({x, y}), b = map({x + w, y + h});
    out_.push_back(
        {.kind = rt::ShapeKind::Rect,
         .box = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
         .fill = fill,
         .stroke = line,
         .strokeWidth = line.a ? 1.5f : 0});
  }
  // Borrows rect for the mapping and then changes the kind of the shape just added. This works
  // because only quarter turns exist: the mapped box stays parallel to the axes, so an ellipse
  // filling it is still the right one.
  void oval(double x, double y, double w, double h, rt::Colour fill, rt::Colour line = kInk) {
    rect(x, y, w, h, fill, line);
    out_.back().kind = rt::ShapeKind::Ellipse;
  }
  // An unfilled oval, its outline `width` wide.
  void ring(double x, double y, double w, double h, rt::Colour c, float width) {
    oval(x, y, w, h, kNone, c);
    // Replaces the 1.5 that rect has just set. It must follow the oval call directly, since it
    // touches whichever shape is last in the list.
    out_.back().strokeWidth = width;
  }
  // A convex outline.
  void poly(std::initializer_list<rt::Vec2> pts, rt::Colour fill, rt::Colour line = kInk) {
    // The mapped points are a temporary vector, so they are handed to the library and the shape
    // carries what keepPoints returns. The line method below does the same.
    out_.push_back({.kind = rt::ShapeKind::Polygon,
                    .fill = fill,
                    .stroke = line,
                    .strokeWidth = line.a ? 1.5f : 0,
                    .points = lib_.keepPoints(mapped(pts))});
  }
  // An open path through the points in order. The width goes into the shape as given, unscaled by
  // the Fit, so a thin tool keeps its line weight at any size.
  void line(std::initializer_list<rt::Vec2> pts, float width, rt::Colour c = kInk) {
    out_.push_back({.kind = rt::ShapeKind::Line,
                    .fill = c,
                    .stroke = c,
                    .strokeWidth = width,
                    .points = lib_.keepPoints(mapped(pts))});
  }
  // Moves the list out, so it is the last call on a Pen; draw makes a new one for each object.
  std::vector<rt::Shape> take() { return std::move(out_); }

 private:
  // The order is scale, mirror, turn, then shift to the centre. So w and h of the Fit measure the
  // drawing before it is turned. With w 40, h 10 and one quarter turn, the point (0.5, 0) becomes
  // (20, 0) and then (0, 20) from the centre; mirrored, it ends at (0, -20).
  rt::Vec2 map(rt::Vec2 p) const {
    double x = p.x * fit_.w * (fit_.mirrored ? -1 : 1), y = p.y * fit_.h;
    // The double remainder brings negative turns into 0..3, as % keeps the sign in C++: -1 gives
    // -1 + 4 = 3, three clockwise turns instead of one the other way.
    for (int i = 0; i < (fit_.quarterTurns % 4 + 4) % 4; ++i) {
      const double t = x;
      x = -y;  // clockwise on the screen, y pointing down
      y = t;
    }
    return {fit_.centre.x + x, fit_.centre.y + y};
  }
  std::vector<rt::Vec2> mapped(std::initializer_list<rt::Vec2> pts) const {
    std::vector<rt::Vec2> v;
    for (rt::Vec2 p : pts) v.push_back(map(p));
    return v;
  }
  rt::ClassLibrary& lib_;
  Fit fit_;
  std::vector<rt::Shape> out_;
};

// Long tools: a handle along y from the bottom and a head at the top.
void handle(Pen& p, double top, rt::Colour c = kWood) {
  // The height is worked out from the top so that the foot always ends at 0.5: a top of -0.45
  // gives a height of 0.95.
  p.rect(-0.08, top, 0.16, 0.5 - top, c);
}

// The oval comes first and is wider than the body, 0.5 against 0.42 to each side, so only its
// flanks stay visible and form the belly of the barrel.
void barrel(Pen& p) {
  p.oval(-0.5, -0.42, 1, 0.84, kWood);
  p.rect(-0.42, -0.5, 0.84, 1, kWood);
  for (double y : {-0.3, 0.25}) p.rect(-0.46, y, 0.92, 0.07, kIron);
  for (double x : {-0.2, 0.0, 0.2}) p.line({{x, -0.45}, {x, 0.45}}, 1, kDarkWood);
}

// The ovals round off a plain rectangle at the shoulder and the foot. The pale band goes on last
// without an outline, so it reads as paint and not as a separate part.
void gasBottle(Pen& p) {
  p.oval(-0.5, -0.36, 1, 0.3, kRed);
  p.rect(-0.5, -0.22, 1, 0.68, kRed);
  p.oval(-0.5, 0.36, 1, 0.14, kRed);
  p.rect(-0.14, -0.5, 0.28, 0.16, kSteel);
  p.rect(-0.3, -0.46, 0.6, 0.06, kSteel);
  p.rect(-0.5, 0.02, 1, 0.1, kPale, kNone);
}

void shotgun(Pen& p) {
  p.rect(-0.1, -0.32, 0.6, 0.2, kIron);                                        // barrels
  p.rect(-0.02, -0.1, 0.3, 0.16, kWood);                                       // fore-end
  p.poly({{-0.5, 0.0}, {-0.14, -0.34}, {-0.06, 0.06}, {-0.44, 0.44}}, kWood);  // stock
  p.rect(-0.16, -0.34, 0.1, 0.28, kIron);                                      // action
  p.line({{-0.14, 0.0}, {-0.2, 0.3}, {-0.05, 0.3}}, 1.5f);                     // trigger guard
}

void sink(Pen& p) {
  p.poly({{-0.5, -0.3}, {0.5, -0.3}, {0.38, 0.4}, {-0.38, 0.4}}, kPorcelain);
  p.oval(-0.42, -0.36, 0.84, 0.2, {170, 180, 180, 255});
  p.line({{0.1, -0.3}, {0.1, -0.5}, {-0.15, -0.5}, {-0.15, -0.42}}, 3, kSteel);
  p.rect(-0.06, 0.4, 0.12, 0.1, kSteel);
}

void cage(Pen& p) {
  p.rect(-0.5, -0.5, 1, 0.07, kIron);
  p.rect(-0.5, 0.43, 1, 0.07, kIron);
  // Eight bars, not seven: seven gaps of 0.92 / 7 run from -0.46 to 0.46. Their ends at 0.45 reach
  // 0.02 into the rails, which closes the joint.
  for (int i = 0; i <= 7; ++i) {
    const double x = -0.46 + i * 0.92 / 7;
    p.line({{x, -0.45}, {x, 0.45}}, 3, kSteel);
  }
  p.rect(0.3, -0.05, 0.1, 0.14, kYellow);  // the padlock
}

// Both states share the plate and the pan, so the trap keeps its place and size when one state is
// exchanged for the other.
void bearTrap(Pen& p, bool open) {
  p.oval(-0.5, -0.1, 1, 0.6, kIron);
  p.oval(-0.12, 0.05, 0.24, 0.3, kSteel);
  if (open) {  // jaws laid flat, teeth up
    // s mirrors one jaw onto the other side. For s = 1 and t = 0.25 the tooth stands on 0.25 and
    // 0.15 with its tip at 0.2, so steps of 0.1 in t set the teeth edge to edge.
    for (double s : {-1.0, 1.0}) {
      p.line({{s * 0.45, 0.2}, {s * 0.5, -0.3}, {s * 0.15, -0.45}}, 3, kSteel);
      for (double t : {0.25, 0.35, 0.45})
        p.poly({{s * t, -0.3}, {s * (t - 0.05), -0.5}, {s * (t - 0.1), -0.3}}, kPale);
    }
  } else {  // jaws shut: two arcs meeting, teeth crossed
    p.line({{-0.45, 0.2}, {-0.3, -0.45}, {0.0, -0.5}}, 3, kSteel);
    p.line({{0.45, 0.2}, {0.3, -0.45}, {0.0, -0.5}}, 3, kSteel);
    // The teeth hang from -0.44 with their tips at -0.28, the other way up from those of the open
    // trap.
    for (double x : {-0.2, -0.07, 0.07, 0.2})
      p.poly({{x - 0.05, -0.44}, {x + 0.05, -0.44}, {x, -0.28}}, kPale);
  }
}

// A side view with the back on the left, so the sitter faces +x; a mirrored Fit turns him round.
// electricChair builds on these same parts, so a change here shows there too.
void chair(Pen& p) {
  p.rect(-0.5, -0.5, 0.12, 1, kWood);         // back post
  p.rect(-0.5, -0.5, 0.5, 0.1, kWood);        // top rail
  p.rect(-0.5, -0.05, 1, 0.12, kWood);        // seat
  p.rect(0.38, 0.07, 0.1, 0.43, kWood);       // front leg
  p.rect(-0.44, 0.07, 0.1, 0.43, kDarkWood);  // back leg
}

void table(Pen& p) {
  p.rect(-0.5, -0.5, 1, 0.3, kWood);
  p.rect(-0.45, -0.2, 0.1, 0.7, kDarkWood);
  p.rect(0.35, -0.2, 0.1, 0.7, kDarkWood);
  // The rollers rise to -0.62, above the unit box. Nothing clips a drawing to the box, so a table
  // 50 high has rollers 6 above its top edge.
  p.oval(-0.5, -0.62, 0.14, 0.42, kIron);  // the rollers at both ends
  p.oval(0.36, -0.62, 0.14, 0.42, kIron);
  p.line({{-0.36, -0.44}, {0.36, -0.44}}, 1, kIron);
}

void ironMaiden(Pen& p) {
  p.poly({{-0.3, -0.5}, {0.3, -0.5}, {0.45, -0.3}, {0.4, 0.5}, {-0.4, 0.5}, {-0.45, -0.3}}, kIron);
  p.oval(-0.18, -0.46, 0.36, 0.22, kSteel);  // the face
  p.oval(-0.08, -0.4, 0.05, 0.03, kInk, kNone);
  p.oval(0.03, -0.4, 0.05, 0.03, kInk, kNone);
  p.line({{0, -0.2}, {0, 0.5}}, 1.5f);
  for (double y : {-0.1, 0.1, 0.3}) p.oval(-0.04, y, 0.08, 0.04, kSteel);
}

// Everything except the blade. It has its own entry in the table as well as serving guillotine, so
// the frame can be drawn without a blade.
void guillotineFrame(Pen& p) {
  p.rect(-0.45, -0.5, 0.12, 1, kWood);
  p.rect(0.33, -0.5, 0.12, 1, kWood);
  p.rect(-0.5, -0.5, 1, 0.07, kWood);
  p.rect(-0.5, 0.2, 1, 0.1, kDarkWood);
  p.oval(-0.1, 0.2033, 0.2, 0.0733, kInk);  // the lunette, in the board
}

void guillotine(Pen& p) {
  guillotineFrame(p);
  // The blade spans -0.33 to 0.33, exactly the gap between the inner edges of the posts; move a
  // post and this has to follow. The lower edge slants, from -0.3 on the left to -0.18 on the
  // right.
  p.poly({{-0.33, -0.4}, {0.33, -0.4}, {0.33, -0.18}, {-0.33, -0.3}}, kSteel);
}

// The cap and its wire reach up to -0.75, a quarter of the height above the box, so the box
// measures the chair alone.
void electricChair(Pen& p) {
  chair(p);
  p.rect(-0.44, -0.58, 0.3, 0.08, kIron);
  p.line({{-0.3, -0.58}, {-0.2, -0.75}, {0.2, -0.7}}, 2, kBlack);
  p.rect(-0.2, -0.1, 0.6, 0.05, kLeather);
}

void fuseBox(Pen& p) {
  p.rect(-0.5, -0.5, 1, 1, kIron);
  p.rect(-0.38, -0.38, 0.76, 0.5, kBlack);
  // x is the middle of a fuse, hence the shift by half its width of 0.12.
  for (double x : {-0.25, 0.0, 0.25}) p.rect(x - 0.06, -0.3, 0.12, 0.3, kSteel);
  p.rect(0.2, 0.2, 0.12, 0.24, kYellow);  // the lever
}

void cables(Pen& p) {
  p.line({{-0.3, -0.5}, {0.2, -0.2}, {-0.2, 0.1}, {0.3, 0.5}}, 4, kBlack);
  p.line({{0.2, -0.5}, {-0.3, -0.1}, {0.25, 0.2}, {-0.1, 0.5}}, 3, {150, 40, 40, 255});
}

// The orange of the room's chainsaw on the wall, the one taken down.
void chainsaw(Pen& p) {
  p.rect(-0.5, -0.3, 0.45, 0.6, {230, 120, 30, 255});
  p.poly({{-0.05, -0.12}, {0.45, -0.12}, {0.5, 0.0}, {0.45, 0.12}, {-0.05, 0.12}}, kSteel);
  p.line({{-0.45, -0.3}, {-0.3, -0.5}, {-0.1, -0.3}}, 3, kBlack);
  // Short ticks just above the upper edge of the bar, at -0.14 against -0.12, stand for the chain.
  for (double x : {0.05, 0.15, 0.25, 0.35}) p.line({{x, -0.14}, {x + 0.05, -0.14}}, 2, kInk);
}

void door(Pen& p) {
  p.rect(-0.5, -0.5, 1, 1, kWood);
  p.rect(-0.38, -0.4, 0.76, 0.32, kDarkWood);
  p.rect(-0.38, 0.05, 0.76, 0.38, kDarkWood);
  p.oval(0.24, -0.04, 0.12, 0.07, kYellow);
}

// The cap is 1.2 wide and so overhangs the post by a tenth of the width on either side.
void pillar(Pen& p) {
  p.rect(-0.5, -0.5, 1, 1, kWood);
  p.rect(-0.6, -0.5, 1.2, 0.05, kDarkWood);
  for (double y : {-0.2, 0.15}) p.line({{-0.4, y}, {0.4, y + 0.05}}, 1, kDarkWood);
}

// The jaws leave a gap from -0.15 to 0.15 that the steel bar fills exactly. The base plate lies
// below the box, from 0.5 to 0.55.
void vice(Pen& p) {
  p.rect(-0.5, -0.2, 0.35, 0.7, {60, 80, 150, 255});
  p.rect(0.15, -0.2, 0.35, 0.7, {60, 80, 150, 255});
  p.rect(-0.15, 0.2, 0.3, 0.15, kSteel);
  p.line({{-0.6, 0.28}, {0.6, 0.28}}, 2, kSteel);
  p.rect(-0.6, 0.5, 1.2, 0.05, kIron);
}

void surgeryTools(Pen& p) {
  p.rect(-0.5, 0.1, 1, 0.3, kSteel);  // the tray
  p.line({{-0.4, 0.0}, {-0.05, -0.1}}, 2, kSteel);
  p.poly({{-0.05, -0.14}, {0.05, -0.12}, {-0.05, -0.06}}, kPale);
  p.line({{0.05, 0.05}, {0.4, -0.3}}, 2, kSteel);
  p.line({{0.15, 0.05}, {0.45, -0.2}}, 2, kSteel);
}

void tarBucket(Pen& p) {
  p.poly({{-0.45, -0.35}, {0.45, -0.35}, {0.35, 0.5}, {-0.35, 0.5}}, kIron);
  p.oval(-0.45, -0.45, 0.9, 0.2, kBlack);
  // The bail peaks at -0.7, above the box. The drip comes after the bucket and the tar so that it
  // runs over the rim and down the side.
  p.line({{-0.45, -0.35}, {0, -0.7}, {0.45, -0.35}}, 2, kIron);
  p.oval(0.2, -0.4, 0.16, 0.4, kBlack, kNone);  // a drip
}

void featherBag(Pen& p) {
  p.poly({{-0.45, -0.2}, {-0.2, -0.4}, {0.2, -0.4}, {0.45, -0.2}, {0.5, 0.5}, {-0.5, 0.5}}, kPale);
  p.line({{-0.25, -0.4}, {0.0, -0.25}, {0.25, -0.4}}, 2, kLeather);
  for (double x : {-0.15, 0.1}) p.oval(x, -0.62, 0.16, 0.24, {250, 250, 245, 255});
}

void feathers(Pen& p) {
  for (double x : {-0.3, 0.0, 0.3}) p.oval(x - 0.12, -0.4, 0.24, 0.8, {250, 250, 245, 255});
}

void torch(Pen& p) {
  p.rect(-0.5, -0.2, 0.55, 0.4, kRed);
  p.rect(0.05, -0.08, 0.4, 0.16, kSteel);
  p.poly({{0.45, -0.1}, {0.5, 0}, {0.45, 0.1}}, kSteel);
  p.line({{-0.35, 0.2}, {-0.4, 0.5}}, 3, kBlack);
}

void glove(Pen& p) {
  // The fingers point up, towards -0.5, and the open cuff is at the bottom; the ink lines only
  // divide the one outline into fingers.
  p.poly({{-0.4, 0.5}, {-0.45, -0.1}, {-0.2, -0.5}, {0.3, -0.5}, {0.45, -0.1}, {0.4, 0.5}},
         kYellow);
  for (double x : {-0.15, 0.05, 0.25}) p.line({{x, -0.5}, {x, -0.15}}, 1, kInk);
}

void keys(Pen& p) {
  p.ring(-0.5, -0.5, 0.5, 0.5, kYellow, 2);
  p.line({{-0.1, -0.1}, {0.45, 0.45}}, 2, kYellow);
  p.line({{0.3, 0.3}, {0.42, 0.18}}, 2, kYellow);
  p.line({{-0.2, -0.05}, {0.1, 0.45}}, 2, {200, 200, 190, 255});
}

void lug(Pen& p) {  // a wheel wrench, a cross
  p.line({{-0.5, 0}, {0.5, 0}}, 4, kIron);
  p.line({{0, -0.5}, {0, 0.5}}, 4, kIron);
  p.oval(-0.5, -0.2, 0.16, 0.4, kSteel);
}

// Drawn standing with the head at the top, as held expects of the tools in its default case. The
// head goes on after the handle and covers part of it.
void axe(Pen& p) {
  handle(p, -0.45);
  p.poly({{0.06, -0.48}, {0.5, -0.5}, {0.5, -0.1}, {0.06, -0.22}}, kSteel);
}

void hammer(Pen& p) {
  handle(p, -0.3);
  p.rect(-0.4, -0.5, 0.8, 0.22, kIron);
}

void sledgeHammer(Pen& p) {
  handle(p, -0.32, kWood);
  p.rect(-0.5, -0.5, 1, 0.28, kIron);
  p.line({{-0.1, -0.5}, {-0.1, -0.22}}, 1, kBlack);
}

// Unlike the other handled tools its working end is at the bottom, which is why held has a case of
// its own for it. The blade is drawn over the lower part of the full-length handle.
void shovel(Pen& p) {
  handle(p, -0.5);
  p.rect(-0.2, -0.5, 0.4, 0.06, kWood);  // the grip
  p.poly({{-0.4, 0.1}, {0.4, 0.1}, {0.35, 0.4}, {0, 0.5}, {-0.35, 0.4}}, kSteel);
}

void crowbar(Pen& p) {
  p.line({{0.1, 0.5}, {0.1, -0.35}, {-0.2, -0.5}}, 4, kRust);
  p.line({{0.1, 0.5}, {0.35, 0.42}}, 4, kRust);
}

void stake(Pen& p) {
  p.poly({{-0.4, -0.5}, {0.4, -0.5}, {0.4, 0.25}, {0, 0.5}, {-0.4, 0.25}}, kWood);
  p.line({{-0.4, -0.42}, {0.4, -0.42}}, 1, kDarkWood);
}

void handSaw(Pen& p) {
  p.poly({{-0.2, -0.3}, {0.5, -0.05}, {0.5, 0.3}, {-0.2, 0.3}}, kSteel);
  p.rect(-0.5, -0.4, 0.3, 0.8, kWood);
  // Each tooth is 0.08 wide and hangs 0.12 below the lower edge of the blade, so the last one, at
  // 0.35, ends at 0.43, within the blade.
  for (double x : {-0.1, 0.05, 0.2, 0.35})
    p.poly({{x, 0.3}, {x + 0.08, 0.3}, {x + 0.04, 0.42}}, kSteel);
}

// The blade is up and the grip at the bottom, the same way up as the hammers, so that the half
// turn in held sends the blade outwards.
void machete(Pen& p) {  // a broad steel blade on a brown grip
  p.rect(-0.3, 0.2, 0.6, 0.3, kWood);
  p.poly({{-0.4, 0.2}, {0.4, 0.2}, {0.45, -0.4}, {0.1, -0.5}, {-0.4, -0.35}}, kSteel);
}

void whip(Pen& p) {
  p.rect(-0.1, 0.15, 0.2, 0.35, kLeather);
  p.line({{0, 0.15}, {0.3, -0.1}, {-0.2, -0.3}, {0.25, -0.5}}, 2, kLeather);
}

void paintCan(Pen& p) {
  p.rect(-0.4, -0.3, 0.8, 0.8, kGreenPaint);
  p.oval(-0.4, -0.4, 0.8, 0.2, {90, 150, 90, 255});
  p.line({{-0.4, -0.3}, {0, -0.6}, {0.4, -0.3}}, 1.5f, kIron);
  p.rect(-0.4, 0.0, 0.8, 0.15, kPale, kNone);
}

void scalpel(Pen& p) {
  p.line({{0, 0.5}, {0, -0.2}}, 2.5f, kSteel);
  p.poly({{-0.15, -0.2}, {0.15, -0.2}, {0, -0.5}}, kPale);
}

void tongs(Pen& p) {
  p.line({{-0.1, 0.5}, {-0.05, -0.5}}, 2, kSteel);
  p.line({{0.1, 0.5}, {0.05, -0.5}}, 2, kSteel);
  p.oval(-0.12, 0.05, 0.24, 0.1, kSteel);
}

// The bone lies inside the bloody end, so the order has to be skin, blood, bone.
void limb(Pen& p) {
  p.oval(-0.3, -0.5, 0.6, 1, kSkin);
  p.oval(-0.3, 0.3, 0.6, 0.2, kBlood);
  p.oval(-0.1, 0.36, 0.2, 0.1, kPale, kNone);  // the bone
}

void brain(Pen& p) {
  p.oval(-0.5, -0.4, 1, 0.8, kPink);
  p.line({{-0.3, -0.1}, {-0.1, -0.2}, {0.1, 0.0}, {0.3, -0.15}}, 1.5f, {170, 90, 100, 255});
  p.line({{-0.3, 0.15}, {0.0, 0.05}, {0.3, 0.2}}, 1.5f, {170, 90, 100, 255});
}

// Its top seen from above, deep enough that what stands behind it stands on the floor beyond
// it rather than on its edge, and the tray lies on it.
void bench(Pen& p) {
  // The far edge is at -0.95, so a bench 40 high shows its top 18 above the upper edge of its box;
  // the box covers only the front.
  p.poly({{-0.5, -0.5}, {-0.44, -0.95}, {0.44, -0.95}, {0.5, -0.5}}, {156, 110, 64, 255});
  p.rect(-0.5, -0.5, 1, 0.25, kWood);
  p.rect(-0.45, -0.25, 0.1, 0.75, kDarkWood);
  p.rect(0.35, -0.25, 0.1, 0.75, kDarkWood);
  p.rect(-0.4, 0.15, 0.8, 0.08, kDarkWood);
}

void brick(Pen& p) {
  p.rect(-0.5, -0.5, 1, 1, kRust);
  p.line({{-0.5, 0}, {0.5, 0}}, 1, {110, 50, 25, 255});
}

void logPiece(Pen& p) {
  p.rect(-0.45, -0.5, 0.9, 1, kWood);
  p.oval(0.3, -0.5, 0.2, 1, {180, 140, 90, 255});
}

void shells(Pen& p) {
  // Each shell is a red case of 0.7 over a yellow base of 0.3, which together fill the height of
  // the box. x is the left edge here, not the middle.
  for (double x : {-0.45, -0.1, 0.25}) {
    p.rect(x, -0.5, 0.22, 0.7, kRed);
    p.rect(x, 0.2, 0.22, 0.3, kYellow);
  }
}

// A hole gnawed through the floorboards: a splintered rim round the dark, seen from above.
void ratHole(Pen& p) {
  p.poly({{-0.5, 0.05}, {-0.36, -0.3}, {-0.2, -0.2}, {-0.05, -0.42}, {0.12, -0.24}, {0.3, -0.38},
          {0.5, 0.0}, {0.34, 0.36}, {0.1, 0.26}, {-0.12, 0.42}, {-0.34, 0.3}},
         kDarkWood);
  p.oval(-0.38, -0.26, 0.76, 0.56, kBlack, kNone);
  p.line({{-0.32, -0.1}, {-0.16, -0.04}}, 1, kWood);
  p.line({{0.18, 0.16}, {0.34, 0.1}}, 1, kWood);
}

// The first shot's spray on the wall behind the killer, hidden by him until he falls: a
// blot, its spatter and its runs.
void sinkBlood(Pen& p) {
  // The blot, spatter and runs have no ink outline, so where they overlap they merge into one
  // stain.
  p.oval(-0.35, -0.4, 0.7, 0.45, kBlood, kNone);
  p.oval(-0.5, -0.48, 0.16, 0.12, kBlood, kNone);
  p.oval(0.3, -0.5, 0.14, 0.1, kBlood, kNone);
  p.line({{-0.15, 0}, {-0.15, 0.42}}, 1.5f, kBlood);
  p.line({{0.12, 0}, {0.12, 0.5}}, 1.5f, kBlood);
}

void scissors(Pen& p) {  // open, the blades up
  p.line({{-0.05, 0.1}, {-0.35, -0.5}}, 2.5f, kSteel);
  p.line({{0.05, 0.1}, {0.35, -0.5}}, 2.5f, kSteel);
  p.ring(-0.45, 0.1, 0.4, 0.4, kRed, 3);
  p.ring(0.05, 0.1, 0.4, 0.4, kRed, 3);
  p.oval(-0.05, 0.0, 0.1, 0.1, kIron);
}

void rope(Pen& p) {  // a coil with its loose end
  p.ring(-0.5, -0.4, 1, 0.8, kRope, 4);
  p.ring(-0.3, -0.24, 0.6, 0.48, kRope, 4);
  p.line({{0.3, 0.2}, {0.42, 0.5}}, 4, kRope);
}

void choppingBlock(Pen& p) {  // a stump with a cleaver in it
  p.rect(-0.45, -0.1, 0.9, 0.6, kWood);
  // The lighter oval is centred on the upper edge of the stump at -0.1 and hides it, which makes
  // the flat front look round. The cleaver follows, so that it stands on this surface.
  p.oval(-0.45, -0.25, 0.9, 0.3, {180, 140, 90, 255});
  p.poly({{-0.1, -0.12}, {0.3, -0.12}, {0.3, -0.45}, {-0.1, -0.45}}, kSteel);
  p.rect(0.3, -0.36, 0.2, 0.1, kBlack);
}

void toyBox(Pen& p) {
  p.rect(-0.5, -0.15, 1, 0.65, kRed);
  p.poly({{-0.5, -0.15}, {0.5, -0.15}, {0.4, -0.5}, {-0.6, -0.5}}, kDarkWood);
  p.oval(-0.3, 0.05, 0.22, 0.22, kYellow);
  p.oval(0.1, 0.05, 0.22, 0.22, {60, 120, 200, 255});
  // Drawn after the lid, so the head lies in front of it, and it rises above the box to -0.62.
  p.oval(-0.15, -0.62, 0.3, 0.3, kPale);  // a doll's head peeping out
}

void trapDoor(Pen& p) {  // a floor hatch, seen from above, its ring handle
  p.rect(-0.5, -0.5, 1, 1, kDarkWood);
  for (double y : {-0.2, 0.1}) p.line({{-0.5, y}, {0.5, y}}, 1, kBlack);
  for (double y : {-0.4, 0.3}) p.rect(-0.45, y, 0.3, 0.1, kIron);
  p.ring(0.15, -0.1, 0.24, 0.24, kIron, 2);
}

void oven(Pen& p) {
  p.rect(-0.1, -0.5, 0.2, 0.3, kIron);  // the flue
  p.rect(-0.45, -0.2, 0.9, 0.6, kIron);
  p.rect(-0.3, -0.08, 0.6, 0.36, kBlack);
  // The glowing bars need the black mouth beneath them, so they come after it.
  for (double y : {0.02, 0.1, 0.18}) p.line({{-0.2, y}, {0.2, y}}, 1.5f, kFire);
  p.rect(-0.4, 0.4, 0.1, 0.1, kBlack);
  p.rect(0.3, 0.4, 0.1, 0.1, kBlack);
}

void padlock(Pen& p) {
  p.line({{-0.25, 0.0}, {-0.25, -0.3}, {0, -0.5}, {0.25, -0.3}, {0.25, 0.0}}, 4, kSteel);
  // The body starts at -0.05 and covers the feet of the shackle, which end at 0.0, so the two look
  // joined.
  p.rect(-0.45, -0.05, 0.9, 0.55, kRust);
  p.oval(-0.08, 0.1, 0.16, 0.16, kBlack);
  p.rect(-0.03, 0.2, 0.06, 0.15, kBlack);
}

void ratCage(Pen& p) {
  p.poly({{-0.45, -0.2}, {0, -0.5}, {0.45, -0.2}}, kIron);
  p.rect(-0.5, 0.42, 1, 0.08, kIron);
  // Six bars over five gaps, from -0.42 to 0.42. The rat comes after them and so lies over the
  // bars.
  for (int i = 0; i <= 5; ++i) {
    const double x = -0.42 + i * 0.84 / 5;
    p.line({{x, -0.2}, {x, 0.42}}, 2, kSteel);
  }
  p.oval(-0.2, 0.2, 0.34, 0.2, {120, 110, 100, 255});  // the rat
  p.line({{0.14, 0.32}, {0.32, 0.36}}, 1, kPink);
}

using Drawing = void (*)(Pen&);

// A Drawing takes nothing but the Pen, so each state of the trap needs a function of its own to
// stand in the table.
void bearTrapShut(Pen& p) {
  bearTrap(p, false);
}
void bearTrapOpen(Pen& p) {
  bearTrap(p, true);
}

// The count of 55 must match the entries. One too many does not compile, but one too few leaves a
// last pair with a null drawing under the enumerator of value 0, and draw would call it for that
// object. Each object stands here once.
constexpr std::array<std::pair<Object, Drawing>, 55> kDrawings{{
    {Object::Axe, &axe},
    {Object::Barrel, &barrel},
    {Object::BearTrap, &bearTrapShut},
    {Object::BearTrapOpen, &bearTrapOpen},
    {Object::Bench, &bench},
    {Object::Brick, &brick},
    {Object::Brain, &brain},
    {Object::Cables, &cables},
    {Object::Cage, &cage},
    {Object::Chainsaw, &chainsaw},
    {Object::Chair, &chair},
    {Object::ChoppingBlock, &choppingBlock},
    {Object::Crowbar, &crowbar},
    {Object::Door, &door},
    {Object::ElectricChair, &electricChair},
    {Object::FeatherBag, &featherBag},
    {Object::Feathers, &feathers},
    {Object::FuseBox, &fuseBox},
    {Object::GasBottle, &gasBottle},
    {Object::Glove, &glove},
    {Object::Guillotine, &guillotine},
    {Object::GuillotineFrame, &guillotineFrame},
    {Object::Hammer, &hammer},
    {Object::HandSaw, &handSaw},
    {Object::IronMaiden, &ironMaiden},
    {Object::Keys, &keys},
    {Object::Limb, &limb},
    {Object::Log, &logPiece},
    {Object::Lug, &lug},
    {Object::Machete, &machete},
    {Object::Oven, &oven},
    {Object::PaintCan, &paintCan},
    {Object::Padlock, &padlock},
    {Object::Pillar, &pillar},
    {Object::RatCage, &ratCage},
    {Object::RatHole, &ratHole},
    {Object::Rope, &rope},
    {Object::Scalpel, &scalpel},
    {Object::Scissors, &scissors},
    {Object::Shells, &shells},
    {Object::Shotgun, &shotgun},
    {Object::Shovel, &shovel},
    {Object::Sink, &sink},
    {Object::SinkBlood, &sinkBlood},
    {Object::SledgeHammer, &sledgeHammer},
    {Object::Stake, &stake},
    {Object::SurgeryTools, &surgeryTools},
    {Object::TarBucket, &tarBucket},
    {Object::Tongs, &tongs},
    {Object::Torch, &torch},
    {Object::TortureTable, &table},
    {Object::ToyBox, &toyBox},
    {Object::TrapDoor, &trapDoor},
    {Object::Vice, &vice},
    {Object::Whip, &whip},
}};

// Names are matched exactly, capitals included. Several children may share an object, as the six
// logs do, and both bear traps start from the shut drawing.
constexpr std::pair<std::string_view, Object> kLevel[] = {
    {"axe", Object::Axe},
    {"barrel", Object::Barrel},
    {"bearTrap_1", Object::BearTrap},
    {"bearTrap_2", Object::BearTrap},
    {"brick", Object::Brick},
    {"cables", Object::Cables},
    {"cage", Object::Cage},
    {"chainSaw", Object::Chainsaw},
    {"chair", Object::Chair},
    {"counter", Object::Bench},
    {"crowbar", Object::Crowbar},
    {"door", Object::Door},
    {"electricBox", Object::FuseBox},
    {"electricChair", Object::ElectricChair},
    {"featherBag", Object::FeatherBag},
    {"flameThrower", Object::Torch},
    {"glove", Object::Glove},
    {"guillotine", Object::Guillotine},
    {"hammer", Object::Hammer},
    {"handSaw", Object::HandSaw},
    {"hotTar", Object::TarBucket},
    {"ironMaiden", Object::IronMaiden},
    {"key", Object::Keys},
    {"log_1", Object::Log},
    {"log_2", Object::Log},
    {"log_3", Object::Log},
    {"log_4", Object::Log},
    {"log_5", Object::Log},
    {"log_6", Object::Log},
    {"lug", Object::Lug},
    {"pillar", Object::Pillar},
    {"propane", Object::GasBottle},
    {"ratHole", Object::RatHole},
    {"shells", Object::Shells},
    {"shotgun", Object::Shotgun},
    {"shovel", Object::Shovel},
    {"sink", Object::Sink},
    {"sinkBlood", Object::SinkBlood},
    {"sledgeHammer", Object::SledgeHammer},
    {"stake", Object::Stake},
    {"surgeryTools", Object::SurgeryTools},
    {"tortureTable", Object::TortureTable},
    {"vice", Object::Vice},
};

}  // namespace

// An object without an entry in the table gives an empty list and no error.
std::vector<rt::Shape> draw(rt::ClassLibrary& lib, Object o, const Fit& fit) {
  Pen pen(lib, fit);
  // The loop does not stop at a match, so a second entry for the same object would be drawn on top
  // of the first.
  for (const auto& [object, drawing] : kDrawings)
    if (object == o) drawing(pen);
  return pen.take();
}

// Lays the object along y, with length as its reach and w as its breadth. The centre is chosen so
// that y = 0 falls a little inside the near end, by 2, 4 or 8 units, and the rest extends towards
// +y.
std::vector<rt::Shape> held(rt::ClassLibrary& lib, Object o, double w, double length) {
  switch (o) {
    case Object::Brain:
    case Object::FeatherBag:
    case Object::Feathers:
    case Object::Glove:
    case Object::Limb:
    case Object::PaintCan:
    case Object::TarBucket:
      // The top of the drawing is the near end, at -2, so a bucket or a can hangs from its upper
      // edge. With length 20 the box runs from -2 to 18.
      return draw(lib, o, {.w = w, .h = length, .centre = {0, length / 2 - 2}});
    case Object::Shotgun:
    case Object::Chainsaw:
    case Object::HandSaw:
    case Object::Torch:  // drawn lying, muzzle or nozzle to +x: a quarter turn points it away
      // w and length change places because the Fit measures before the turn. With length 50 the
      // centre is at 17, which puts the butt at -8 and the muzzle at 42.
      return draw(lib, o, {.w = length, .h = w, .centre = {0, length / 2 - 8}, .quarterTurns = 1});
    case Object::Shovel:  // drawn blade down: the blade already goes first
      return draw(lib, o, {.w = w, .h = length, .centre = {0, length / 2 - 4}});
    default:  // long tools, drawn standing head up: turned over, the head goes first
      // The half turn takes the top at -0.5 to the far end. With length 60 the centre is at 26,
      // the foot of the handle at -4 and the head at 56.
      return draw(lib, o, {.w = w, .h = length, .centre = {0, length / 2 - 4}, .quarterTurns = 2});
  }
}

// A name outside the table gives nullopt, so the caller has to check before using the result. The
// search is linear, and the first match wins.
std::optional<Object> levelObject(std::string_view childName) {
  for (const auto& [name, object] : kLevel)
    if (name == childName) return object;
  return std::nullopt;
}

}  // namespace qm::kit::props
