/*
 * Plain value types for 2D placement: points, rectangles and affine transforms that are composed,
 * applied and inverted, with helpers for bounds.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace qm::rt {

struct Vec2 {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  // Both sides must be without extent: a 5 by 0 line is not empty.
  bool empty() const { return w <= 0 && h <= 0; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves: with sx 2 and 90 degrees, (1, 0) goes to about (x, y +
  // 2).
  static Affine fromTransform(double x, double y, double sx, double sy, double rotDeg) {
    const double r = rotDeg * (3.14159265358979323846 / 180.0);
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Affine operator*(const Affine& o) const {  // this applied after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool invert(Affine& out) const {
    const double det = a * d - b * c;
    // On failure `out` is left as it was; a zero scale on either axis ends up here.
    if (det == 0 || !std::isfinite(det)) return false;
    const double id = 1.0 / det;
    out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
};

// Axis-aligned bounds of a rectangle after a transform.
inline Rect transformRect(const Affine& m, const Rect& r) {
  // After a rotation any corner may be the extreme one, so all four are mapped.
  const Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                     m.apply({r.x + r.w, r.y + r.h})};
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// With `aValid` false `a` is ignored, so a running union can start without a rectangle.
inline Rect unite(const Rect& a, const Rect& b, bool aValid) {
  if (!aValid) return b;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace qm::rt
