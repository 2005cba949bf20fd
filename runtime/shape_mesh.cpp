#include "runtime/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include "runtime/outline.h"

namespace qm::rt {

namespace {

// A vector's length: its coordinates are pixels, far from where hypot's care against
// overflow counts, and the vertices keep floats, so the plain root gives the same points.
inline double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

constexpr double kPi = 3.14159265358979323846;
constexpr double kSoftEdge = 1.0;  // pixels over which a smoothed edge fades out
constexpr double kMiterLimit = 2.0;

Colour shade(Colour c, float alpha) {
  const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
  return {c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(a))};
}

bool finite(Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

int vertex(Mesh& out, Vec2 p, Colour c) {
  out.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), c});
  return static_cast<int>(out.vertices.size()) - 1;
}

void triangle(Mesh& out, int a, int b, int c) {
  out.indices.push_back(a);
  out.indices.push_back(b);
  out.indices.push_back(c);
}

Vec2 position(const Mesh& out, int i) {
  const Vertex& v = out.vertices[std::size_t(i)];
  return {v.x, v.y};
}

// A band one pixel wide outside the ring of vertices [base, base + n), from the ring's
// colour to clear, on the side away from the fill. Edges whose bit is set in `inner` lie
// against more of the same fill: they get no band and do not bend their neighbours'.
void softEdge(Mesh& out, int base, std::size_t n, bool fillLeft, unsigned inner = 0) {
  if (n < 3) return;
  std::vector<Vec2>& nrm = out.normals;
  nrm.assign(n, Vec2{});
  const double side = fillLeft ? -1 : 1;  // outward = side * the left normal
  std::size_t valid = n;
  for (std::size_t k = 0; k < n; ++k) {
    const Vec2 a = position(out, base + int(k)), b = position(out, base + int((k + 1) % n));
    const double len = length(b.x - a.x, b.y - a.y);
    if (len < 1e-6) continue;
    nrm[k] = {-(b.y - a.y) / len * side, (b.x - a.x) / len * side};
    valid = k;
  }
  if (valid == n) return;
  for (std::size_t i = 1; i <= n; ++i) {  // a zero-length edge takes the normal before it
    const std::size_t k = (valid + i) % n;
    if (nrm[k].x == 0 && nrm[k].y == 0) nrm[k] = nrm[(k + n - 1) % n];
  }
  const int outer = int(out.vertices.size());
  const auto isInner = [inner](std::size_t k) { return k < 32 && (inner >> k & 1u); };
  for (std::size_t k = 0; k < n; ++k) {
    Vec2 e0 = nrm[(k + n - 1) % n], e1 = nrm[k];
    if (isInner((k + n - 1) % n)) e0 = e1;
    if (isInner(k)) e1 = e0;
    Vec2 m{e0.x + e1.x, e0.y + e1.y};
    const double len = length(m.x, m.y);
    m = len < 1e-6 ? e1 : Vec2{m.x / len, m.y / len};
    const double reach = kSoftEdge / std::max(m.x * e1.x + m.y * e1.y, 1 / kMiterLimit);
    Colour clear = out.vertices[std::size_t(base) + k].colour;
    clear.a = 0;
    const Vec2 p = position(out, base + int(k));
    vertex(out, {p.x + m.x * reach, p.y + m.y * reach}, clear);
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (isInner(k)) continue;
    const int a = base + int(k), b = base + int((k + 1) % n);
    const int qa = outer + int(k), qb = outer + int((k + 1) % n);
    triangle(out, a, b, qb);
    triangle(out, a, qb, qa);
  }
}

// A convex ring in pixels as horizontal slabs from its topmost point down, each triangle
// between two neighbouring heights: its bounding box (what a software rasteriser scans)
// stays close to the shape. Returns the index of the ring's first vertex.
int fillConvex(std::span<const Vec2> px, Colour c, Mesh& out) {
  const int n = int(px.size());
  const int base = int(out.vertices.size());
  int top = 0;
  for (int i = 0; i < n; ++i) {
    vertex(out, px[std::size_t(i)], c);
    if (px[std::size_t(i)].y < px[std::size_t(top)].y) top = i;
  }
  int l = (top + 1) % n, r = (top + n - 1) % n;
  triangle(out, base + top, base + l, base + r);
  for (int used = 3; used < n; ++used) {
    const int nl = (l + 1) % n, nr = (r + n - 1) % n;
    if (px[std::size_t(nl)].y <= px[std::size_t(nr)].y) {
      triangle(out, base + l, base + nl, base + r);
      l = nl;
    } else {
      triangle(out, base + l, base + nr, base + r);
      r = nr;
    }
  }
  return base;
}

// A thick segment between two pixel points with square caps, so that joints close. A long
// slanted one goes in short pieces, which keeps each triangle's bounding box small; the
// pieces share their ends exactly.
void segment(Vec2 a, Vec2 b, double halfWidth, Colour c, bool smooth, Mesh& out) {
  const double len = length(b.x - a.x, b.y - a.y);
  if (len <= 0) return;
  const double ux = (b.x - a.x) / len * halfWidth, uy = (b.y - a.y) / len * halfWidth;
  const double nx = -uy, ny = ux;
  const int n = std::clamp(static_cast<int>(len / std::max(24.0, halfWidth * 8)), 1, 64);
  for (int i = 0; i < n; ++i) {
    const double t0 = double(i) / n, t1 = double(i + 1) / n;
    const double cap0 = i == 0 ? 1 : 0, cap1 = i == n - 1 ? 1 : 0;
    const Vec2 p{a.x + (b.x - a.x) * t0 - ux * cap0, a.y + (b.y - a.y) * t0 - uy * cap0};
    const Vec2 q{a.x + (b.x - a.x) * t1 + ux * cap1, a.y + (b.y - a.y) * t1 + uy * cap1};
    const int v = vertex(out, {p.x + nx, p.y + ny}, c);
    vertex(out, {q.x + nx, q.y + ny}, c);
    vertex(out, {q.x - nx, q.y - ny}, c);
    vertex(out, {p.x - nx, p.y - ny}, c);
    triangle(out, v, v + 1, v + 2);
    triangle(out, v, v + 2, v + 3);
    // The corners run with the fill on the right; a piece's ends inside the segment are inner.
    if (smooth) softEdge(out, v, 4, false, (cap1 > 0 ? 0u : 2u) | (cap0 > 0 ? 0u : 8u));
  }
}

void strokePath(std::span<const Vec2> px, bool closed, double halfWidth, Colour c, bool smooth,
                Mesh& out) {
  if (px.size() < 2 || c.a == 0) return;
  for (std::size_t i = 1; i < px.size(); ++i) segment(px[i - 1], px[i], halfWidth, c, smooth, out);
  if (closed && px.size() > 2) segment(px.back(), px.front(), halfWidth, c, smooth, out);
}

// The outline of a rect, ellipse or convex polygon in pixels.
void convexOutline(const Shape& s, const Affine& m, std::vector<Vec2>& px) {
  px.clear();
  const Rect& b = s.box;
  switch (s.kind) {
    case ShapeKind::Rect:
      for (Vec2 p :
           {Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y}, Vec2{b.x + b.w, b.y + b.h}, Vec2{b.x, b.y + b.h}})
        px.push_back(m.apply(p));
      break;
    case ShapeKind::Ellipse: {
      const double rx = b.w / 2, ry = b.h / 2;
      const double radiusPx = std::max(std::abs(rx), std::abs(ry)) * pixelScale(m);
      const int n = std::clamp(static_cast<int>(std::ceil(2 * kPi * radiusPx / 6)), 12, 96);
      const double step = 2 * kPi / n, cs = std::cos(step), sn = std::sin(step);
      double u = 1, v = 0;  // the unit circle, turned one step at a time
      for (int i = 0; i < n; ++i) {
        px.push_back(m.apply({b.x + rx + rx * u, b.y + ry + ry * v}));
        const double nu = u * cs - v * sn;
        v = u * sn + v * cs;
        u = nu;
      }
      break;
    }
    case ShapeKind::Polygon:
    case ShapeKind::Line:
      for (Vec2 p : s.points) px.push_back(m.apply(p));
      break;
    case ShapeKind::Text:
      break;
  }
}

bool allFinite(const std::vector<Vec2>& px) {
  return std::all_of(px.begin(), px.end(), finite);
}

void addConvex(const Shape& s, const Affine& m, float alpha, bool smooth, double halfWidth,
               Mesh& out) {
  convexOutline(s, m, out.px);
  const std::vector<Vec2>& px = out.px;
  if (px.size() < 3 || !allFinite(px)) return;
  const Colour fill = shade(s.fill, alpha);
  if (fill.a > 0) {
    const int base = fillConvex(px, fill, out);
    if (smooth) softEdge(out, base, px.size(), ringArea2(px) > 0);
  }
  if (s.strokeWidth > 0) strokePath(px, true, halfWidth, shade(s.stroke, alpha), smooth, out);
}

void addConcave(const Shape& s, const Affine& m, float alpha, bool smooth, double halfWidth,
                const PolygonFill& f, Mesh& out) {
  std::vector<Vec2>& px = out.px;
  px.clear();
  for (Vec2 p : s.points) px.push_back(m.apply(p));
  if (!allFinite(px)) return;
  const Colour fill = shade(s.fill, alpha);
  if (fill.a > 0 && !f.triangles.empty()) {
    const int base = int(out.vertices.size());
    for (Vec2 p : px) vertex(out, p, fill);
    for (int i : f.triangles) out.indices.push_back(base + i);
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    if (smooth)
      for (const FilledRing& r : f.rings)
        softEdge(out, base + int(r.first), r.count, r.fillLeft != mirrored);
  }
  if (s.strokeWidth <= 0) return;
  const Colour stroke = shade(s.stroke, alpha);
  for (std::size_t at = 0; at < s.points.size();) {
    const Ring r = ringAt(s.points, at);
    strokePath(std::span<const Vec2>(px).subspan(r.first, r.count), true, halfWidth, stroke, smooth,
               out);
    at = r.next;
  }
}

bool isConvex(std::span<const Vec2> pts) {
  const std::size_t n = pts.size();
  if (n < 3 || ringAt(pts, 0).count != n) return false;
  int sign = 0;
  double turn = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
    const double cr = cross(a, b, c);
    const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
    if (cr != 0) {
      const int s = cr > 0 ? 1 : -1;
      if (sign != 0 && s != sign) return false;
      sign = s;
    }
    turn += std::atan2(cr, dot);
  }
  return sign != 0 && std::abs(std::abs(turn) - 2 * kPi) < 1e-6;
}

}  // namespace

double pixelScale(const Affine& m) {
  const double det = std::abs(m.a * m.d - m.b * m.c);
  return std::isfinite(det) ? std::sqrt(det) : 0;
}

PolygonFill makePolygonFill(std::span<const Vec2> points) {
  PolygonFill f;
  f.points = points;
  f.convex = isConvex(points);
  if (!f.convex) triangulate(points, f.triangles, &f.rings);
  return f;
}

void addShape(const Shape& s, const Affine& m, float alpha, bool smooth, const PolygonFill* fill,
              Mesh& out) {
  const double halfWidth = std::max(0.5, s.strokeWidth * pixelScale(m) / 2);
  switch (s.kind) {
    case ShapeKind::Line: {
      convexOutline(s, m, out.px);
      if (!allFinite(out.px)) return;
      const Colour c = s.stroke.a > 0 ? s.stroke : s.fill;
      strokePath(out.px, false, halfWidth, shade(c, alpha), smooth, out);
      return;
    }
    case ShapeKind::Polygon:
      if (fill && !fill->convex) return addConcave(s, m, alpha, smooth, halfWidth, *fill, out);
      return addConvex(s, m, alpha, smooth, halfWidth, out);
    case ShapeKind::Rect:
    case ShapeKind::Ellipse:
      return addConvex(s, m, alpha, smooth, halfWidth, out);
    case ShapeKind::Text:
      return;
  }
}

}  // namespace qm::rt
