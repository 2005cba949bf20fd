/*
 * Draws heads as flat lists of shapes, where later shapes cover earlier ones. The skull and hair
 * are drawn once with no frame range set, while the marks, eyes, brows and mouth of an expression
 * are built in a scratch list and then pinned to one frame. The eye drawing is shared by the heads
 * and by a separate four-frame blink clip, which fills the gap left by faces with blinking eyes.
 * Coordinates are centred on the head and y grows downwards.
 */
#include "content/face.h"

namespace qm::kit::face {

namespace {

constexpr rt::Colour kInk{28, 22, 24, 255}, kWhite{245, 242, 235, 255}, kMouth{70, 18, 22, 255};
constexpr rt::Colour kTear{120, 170, 230, 230}, kBlood{165, 12, 16, 255};
constexpr rt::Colour kSoot{58, 42, 34, 255}, kBlister{200, 90, 60, 200}, kAsh{215, 205, 190, 255};
constexpr double kEyeX = 6;

// Here x and y are the top left corner of the box, not the centre, so callers subtract half the
// size themselves. The default stroke is transparent and has no width, which leaves the ellipse
// without an outline.
rt::Shape ellipse(double x, double y, double w, double h, rt::Colour fill,
                  rt::Colour stroke = {0, 0, 0, 0}, float width = 0) {
  return {.kind = rt::ShapeKind::Ellipse,
          .box = {x, y, w, h},
          .fill = fill,
          .stroke = stroke,
          .strokeWidth = width};
}

rt::Shape stroke(rt::ClassLibrary& lib, std::vector<rt::Vec2> pts, float width,
                 rt::Colour c = kInk) {
  return {.kind = rt::ShapeKind::Line,
          .fill = c,
          .stroke = c,
          .strokeWidth = width,
          .points = lib.keepPoints(std::move(pts))};
}

rt::Shape fill(rt::ClassLibrary& lib, std::vector<rt::Vec2> pts, rt::Colour c) {
  return {.kind = rt::ShapeKind::Polygon, .fill = c, .points = lib.keepPoints(std::move(pts))};
}

using Out = std::vector<rt::Shape>;

// `ink` draws the strokes of shut and dead eyes (pale on a charred face).
void eyes(rt::ClassLibrary& lib, Out& s, Eyes e, double y, rt::Colour ink = kInk) {
  // Both eyes are the same drawing moved to x = -6 and x = 6, not mirrored, so a lopsided look
  // would lean the same way on both sides.
  for (double side : {-1.0, 1.0}) {
    const double x = side * kEyeX;
    switch (e) {
      // Draws nothing, because the blink clip is laid over this gap. A head without that clip has
      // to ask for Open instead, or it would have no eyes.
      case Eyes::Blinking:
        break;
      case Eyes::Open:
        s.push_back(ellipse(x - 3.5, y - 2.5, 7, 5, kWhite, kInk, 1));
        s.push_back(ellipse(x - 1.5, y - 1.5, 3, 3, kInk));
        break;
      case Eyes::Wide:
        s.push_back(ellipse(x - 4, y - 4, 8, 8, kWhite, kInk, 1));
        s.push_back(ellipse(x - 1, y - 1, 2, 2, kInk));
        break;
      case Eyes::Shut:
        s.push_back(stroke(lib, {{x - 4, y - 1}, {x, y + 1}, {x + 4, y - 1}}, 1.5f, ink));
        break;
      case Eyes::Squint:
        s.push_back(ellipse(x - 3.5, y - 1, 7, 2.5, kWhite, kInk, 1));
        s.push_back(ellipse(x - 1, y - 1, 2, 2, kInk));
        break;
      case Eyes::Dead:
        s.push_back(stroke(lib, {{x - 3, y - 3}, {x + 3, y + 3}}, 2, ink));
        s.push_back(stroke(lib, {{x - 3, y + 3}, {x + 3, y - 3}}, 2, ink));
        break;
      case Eyes::Rolled:
        // The white and the pupil below both start at y - 2.5, so the pupil touches the upper edge
        // of the eye.
        s.push_back(ellipse(x - 3.5, y - 2.5, 7, 5, kWhite, kInk, 1));
        s.push_back(ellipse(x - 1, y - 2.5, 2, 1.5, kInk));
        break;
    }
  }
}

void brows(rt::ClassLibrary& lib, Out& s, Brows b) {
  const double y = -9;
  for (double side : {-1.0, 1.0}) {
    // The end near the nose and the end near the temple. Multiplying by side mirrors the pair:
    // -2.5 and -9 on the left, 2.5 and 9 on the right.
    const double in = side * 2.5, out = side * 9;
    switch (b) {
      case Brows::None:
        break;
      case Brows::Calm:
        s.push_back(stroke(lib, {{in, y}, {out, y}}, 1.5f));
        break;
      case Brows::Angry:  // down towards the nose
        s.push_back(stroke(lib, {{in, y + 2}, {out, y - 2}}, 2));
        break;
      case Brows::Worried:  // up towards the nose
        s.push_back(stroke(lib, {{in, y - 2.5}, {out, y + 1}}, 1.5f));
        break;
      case Brows::Raised:
        s.push_back(stroke(lib, {{in, y - 2}, {side * 5.5, y - 4}, {out, y - 2}}, 1.5f));
        break;
    }
  }
}

void mouth(rt::ClassLibrary& lib, Out& s, Mouth m) {
  const double y = 8;
  switch (m) {
    case Mouth::Flat:
      s.push_back(stroke(lib, {{-4, y}, {4, y}}, 1.5f));
      break;
    case Mouth::Smile:
      s.push_back(stroke(lib, {{-5, y - 1}, {-2, y + 1.5}, {2, y + 1.5}, {5, y - 1}}, 1.5f));
      break;
    case Mouth::Grin:
      s.push_back(fill(lib, {{-6, y - 1}, {6, y - 1}, {3, y + 3}, {-3, y + 3}}, kWhite));
      // The white fill has no outline of its own, so this line traces it and returns to its first
      // point to close the shape.
      s.push_back(stroke(lib, {{-6, y - 1}, {-3, y + 3}, {3, y + 3}, {6, y - 1}, {-6, y - 1}}, 1));
      break;
    case Mouth::Frown:
      s.push_back(stroke(lib, {{-5, y + 2}, {-2, y - 0.5}, {2, y - 0.5}, {5, y + 2}}, 1.5f));
      break;
    case Mouth::Open:
      s.push_back(ellipse(-3, y - 2, 6, 6, kMouth, kInk, 1));
      break;
    case Mouth::Scream:
      s.push_back(ellipse(-4.5, y - 3, 9, 10, kMouth, kInk, 1));
      break;
    case Mouth::Teeth:
      s.push_back(rt::Shape{.kind = rt::ShapeKind::Rect,
                            .box = {-5, y - 2, 10, 4},
                            .fill = kWhite,
                            .stroke = kInk,
                            .strokeWidth = 1});
      s.push_back(stroke(lib, {{-5, y}, {5, y}}, 0.8f));
      break;
    case Mouth::Tongue:
      s.push_back(ellipse(-4, y - 2, 8, 5, kMouth, kInk, 1));
      s.push_back(ellipse(-1, y + 1, 4, 5, {200, 80, 90, 255}));
      break;
  }
}

// Marks rely on the fixed places of the features: tears start at y = 1, below eyes centred on -3,
// and blood runs from 10, below the mouth line at 8, to 17, one unit past the chin at 16. Moving a
// feature means moving its marks too.
void mark(rt::ClassLibrary& lib, Out& s, Mark m) {
  switch (m) {
    case Mark::None:
      break;
    case Mark::Tears:
      s.push_back(fill(lib, {{-7, 1}, {-5.5, 5}, {-8.5, 5}}, kTear));
      s.push_back(fill(lib, {{7, 1}, {8.5, 5}, {5.5, 5}}, kTear));
      break;
    case Mark::Blood:
      s.push_back(fill(lib, {{1, 10}, {4, 10}, {3, 17}}, kBlood));
      break;
    case Mark::Burnt:
      s.push_back(ellipse(-12, -4, 8, 10, kBlister));
      s.push_back(ellipse(5, 2, 7, 8, kSoot));
      break;
    case Mark::Charred:
      // This patch spans y from -12 to 8, so it lies behind the eyes and brows; dark strokes for
      // shut or dead eyes would be hard to see on it, hence the pale ink chosen in headFrames.
      // Brow and mouth lines stay dark.
      s.push_back(ellipse(-13, -12, 26, 20, kSoot));
      s.push_back(ellipse(-10, 0, 9, 10, kBlister));
      s.push_back(ellipse(3, -6, 9, 9, kBlister));
      break;
  }
}

void headShape(rt::ClassLibrary& lib, Out& s, const HeadLook& l) {
  if (l.style == Hair::Bob)  // hair falling behind the head
    s.push_back(fill(lib, {{-16, -10}, {16, -10}, {17, 12}, {-17, 12}}, l.hair));
  // The skull spans -14 to 14 across and -16 to 16 down. For a bob it must come between the two
  // hair pieces, so that the back piece shows only around it and the fringe lies on top.
  s.push_back(ellipse(-14, -16, 28, 32, l.skin, l.outline, 1.5f));
  switch (l.style) {
    case Hair::Bob:
      s.push_back(
          fill(lib, {{-15, -6}, {-12, -15}, {0, -19}, {12, -15}, {15, -6}, {4, -12}}, l.hair));
      break;
    case Hair::Short:
      s.push_back(
          fill(lib, {{-14, -7}, {-10, -15}, {0, -17}, {10, -15}, {14, -7}, {0, -12}}, l.hair));
      break;
    case Hair::Horned:
      s.push_back(
          fill(lib, {{-13, -8}, {-9, -15}, {0, -17}, {9, -15}, {13, -8}, {0, -13}}, l.hair));
      s.push_back(fill(lib, {{-11, -12}, {-6, -15}, {-14, -26}}, l.hair));
      s.push_back(fill(lib, {{11, -12}, {6, -15}, {14, -26}}, l.hair));
      break;
  }
}

}  // namespace

std::vector<rt::Shape> headFrames(rt::ClassLibrary& lib, const HeadLook& look,
                                  std::span<const Expression> faces, bool eyesClip) {
  Out head;
  headShape(lib, head, look);
  Out s = head;  // every frame
  for (std::size_t i = 0; i < faces.size(); ++i) {
    Out f;
    const Expression& e = faces[i];
    mark(lib, f, e.mark);  // under the features, which show through soot and blood
    // The swap to open eyes is made here and not in the expression, so one list of faces serves
    // heads with and without an eyes clip.
    eyes(lib, f, e.eyes == Eyes::Blinking && !eyesClip ? Eyes::Open : e.eyes, kEyesY,
         e.mark == Mark::Charred ? kAsh : kInk);
    brows(lib, f, e.brows);
    mouth(lib, f, e.mouth);
    // Frames count from 1, so faces[0] lands on frame 1. An empty list of faces gives just the
    // bare head.
    const int frame = static_cast<int>(i) + 1;
    for (rt::Shape& x : f) {
      x.fromFrame = frame;
      x.toFrame = frame;
      s.push_back(x);
    }
  }
  return s;
}

std::vector<rt::Shape> blinkingEyes(rt::ClassLibrary& lib) {
  Out s;
  // Takes the part by value, since its shapes are stamped with the frame range before they are
  // copied out.
  const auto frames = [&s](Out part, int from, int to) {
    for (rt::Shape& x : part) {
      x.fromFrame = from;
      x.toFrame = to;
      s.push_back(x);
    }
  };
  Out open, half, shut;
  // Drawn around y = 0 because the clip itself sits at kEyesY on the head; using that height here
  // as well would shift the eyes twice.
  eyes(lib, open, Eyes::Open, 0);
  eyes(lib, half, Eyes::Squint, 0);
  eyes(lib, shut, Eyes::Shut, 0);
  frames(std::move(open), 1, 1);
  // Copied before the move below gives the list away: the half-shut eyes serve both frame 2,
  // closing, and frame 4, opening.
  Out half2 = half;
  frames(std::move(half), 2, 2);
  frames(std::move(shut), 3, 3);
  frames(std::move(half2), 4, 4);
  return s;
}

}  // namespace qm::kit::face
