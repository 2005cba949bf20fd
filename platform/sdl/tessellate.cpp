/*
 * Appends one art shape to a Mesh as coloured triangles. The outline is first mapped to pixels in
 * the mesh's scratch buffer, then filled as a strip and stroked edge by edge, each edge cut into
 * quads. Stroking after the transform keeps a line equally wide in every direction even when the
 * transform stretches the shape. Vertices and indices are not cleared here, so shapes pile up in
 * call order until the caller clears the mesh.
 */
#include "platform/sdl/tessellate.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

SDL_Color shade(rt::Colour c, float alpha) {
  const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

bool finite(rt::Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Returns an index rather than a pointer, so it stays valid when the vector grows.
int vertex(Mesh& out, rt::Vec2 p, SDL_Color c) {
  out.vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0, 0}});
  return static_cast<int>(out.vertices.size()) - 1;
}

void triangle(Mesh& out, int a, int b, int c) {
  out.indices.push_back(a);
  out.indices.push_back(b);
  out.indices.push_back(c);
}

// A convex outline in pixels as a zig-zag strip: its triangles are slabs across the shape
// rather than the long slivers of a fan, which keeps their bounding boxes (what a software
// rasteriser scans) small.
void fillConvex(const std::vector<rt::Vec2>& px, SDL_Color c, Mesh& out) {
  if (px.size() < 3 || c.a == 0) return;
  const int first = vertex(out, px[0], c);
  for (std::size_t i = 1; i < px.size(); ++i) vertex(out, px[i], c);
  // l and r close in from both ends in turn: five points give (0,1,4), (1,3,4), (1,2,3), always
  // two triangles fewer than points.
  int l = 0, r = static_cast<int>(px.size()) - 1;
  for (bool left = true; r - l >= 2; left = !left) {
    if (left) {
      triangle(out, first + l, first + l + 1, first + r);
      ++l;
    } else {
      triangle(out, first + l, first + r - 1, first + r);
      --r;
    }
  }
}

// A thick segment between two pixel points, with square caps so that joints close.
void segment(rt::Vec2 a, rt::Vec2 b, double halfWidth, SDL_Color c, Mesh& out) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // Coinciding points have no direction, and the division below would fail.
  if (len <= 0) return;
  const double ux = (b.x - a.x) / len * halfWidth, uy = (b.y - a.y) / len * halfWidth;
  // (ux, uy) is halfWidth long, so each end moves out by half the stroke's width.
  a = {a.x - ux, a.y - uy};
  b = {b.x + ux, b.y + uy};
  const double nx = -uy, ny = ux;
  const int i = vertex(out, {a.x + nx, a.y + ny}, c);
  vertex(out, {b.x + nx, b.y + ny}, c);
  vertex(out, {a.x - nx, a.y - ny}, c);
  vertex(out, {b.x - nx, b.y - ny}, c);
  triangle(out, i, i + 1, i + 2);
  triangle(out, i + 2, i + 1, i + 3);
}

// A long slanted segment in short pieces, for the same reason as the strip above.
void pieces(rt::Vec2 a, rt::Vec2 b, double halfWidth, SDL_Color c, Mesh& out) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // A piece is at least 24 pixels or four stroke widths long, unless the segment itself is
  // shorter: 100 pixels at halfWidth 1 make 4 pieces of 25. The cap of 64 bounds the triangles of
  // a huge segment.
  const int n = std::clamp(static_cast<int>(len / std::max(24.0, halfWidth * 8)), 1, 64);
  for (int i = 0; i < n; ++i) {
    const double t0 = double(i) / n, t1 = double(i + 1) / n;
    segment({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
            {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, halfWidth, c, out);
  }
}

void strokePath(const std::vector<rt::Vec2>& px, bool closed, double halfWidth, SDL_Color c,
                Mesh& out) {
  if (px.size() < 2 || c.a == 0) return;
  for (std::size_t i = 1; i < px.size(); ++i) pieces(px[i - 1], px[i], halfWidth, c, out);
  // With two points the closing edge would only retrace the first.
  if (closed && px.size() > 2) pieces(px.back(), px.front(), halfWidth, c, out);
}

// The shape's outline in pixels.
void outline(const rt::Shape& s, const rt::Affine& m, std::vector<rt::Vec2>& px) {
  px.clear();
  const rt::Rect& b = s.box;
  switch (s.kind) {
    case rt::ShapeKind::Rect:
      for (rt::Vec2 p : {rt::Vec2{b.x, b.y}, rt::Vec2{b.x + b.w, b.y},
                         rt::Vec2{b.x + b.w, b.y + b.h}, rt::Vec2{b.x, b.y + b.h}})
        px.push_back(m.apply(p));
      break;
    case rt::ShapeKind::Ellipse: {
      const double rx = b.w / 2, ry = b.h / 2;
      const double radiusPx = std::max(std::abs(rx), std::abs(ry)) * pixelScale(m);
      // Aims at sides of about 6 pixels: a radius of 60 gives 63.
      const int n = std::clamp(static_cast<int>(std::ceil(2 * kPi * radiusPx / 6)), 12, 96);
      for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        px.push_back(m.apply({b.x + rx + rx * std::cos(t), b.y + ry + ry * std::sin(t)}));
      }
      break;
    }
    case rt::ShapeKind::Polygon:
    case rt::ShapeKind::Line:
      for (rt::Vec2 p : s.points) px.push_back(m.apply(p));
      break;
    // Leaves px empty, on which tessellate returns without drawing.
    case rt::ShapeKind::Text:
      break;
  }
}

}  // namespace

double pixelScale(const rt::Affine& m) {
  // The absolute value gives a mirroring transform the same scale as its unmirrored twin.
  const double det = std::abs(m.a * m.d - m.b * m.c);
  return std::isfinite(det) ? std::sqrt(det) : 0;
}

void tessellate(const rt::Shape& s, const rt::Affine& m, float alpha, Mesh& out) {
  std::vector<rt::Vec2>& px = out.scratch;
  outline(s, m, px);
  // One NaN or infinite point drops the whole shape, before its lengths are cast to int.
  if (px.empty() || !std::all_of(px.begin(), px.end(), finite)) return;
  // Thin strokes are widened to one pixel so that they do not vanish when scaled down.
  const double halfWidth = std::max(0.5, s.strokeWidth * pixelScale(m) / 2);
  if (s.kind == rt::ShapeKind::Line) {
    // A line whose stroke is fully transparent takes the fill colour.
    const rt::Colour c = s.stroke.a > 0 ? s.stroke : s.fill;
    strokePath(px, false, halfWidth, shade(c, alpha), out);
    return;
  }
  fillConvex(px, shade(s.fill, alpha), out);
  // Tests the shape's own width, since halfWidth is never below 0.5 and would outline shapes that
  // have no stroke. It comes after the fill to lie on top.
  if (s.strokeWidth > 0) strokePath(px, true, halfWidth, shade(s.stroke, alpha), out);
}

}  // namespace qm::sdl
