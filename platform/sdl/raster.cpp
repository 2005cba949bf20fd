/*
 * Draws triangles, text surfaces and runs of alphas into 32-bit pixels, within one band of rows. A
 * triangle's corners are sorted by height, scan turns it into row spans, and span fills them when
 * the corners share a colour, shaded when they differ. Partly transparent pixels are mixed by
 * over, their alpha first widened by weight. No drawing is held back or reordered, so callers must
 * draw back to front. Rasters for separate bands can share one picture, since each keeps to its
 * own rows; blendRun leaves that to its caller.
 */
#include "platform/sdl/raster.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

std::uint32_t opaque(rt::Colour c) {
  return 0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

// Source over an opaque pixel, two channels at a time; `a` in 0..256.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t srcRB, std::uint32_t srcG,
                          std::uint32_t a) {
  // The two weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and fits 16
  // bits; red and blue, 16 bits apart, can share a multiplication. With a = 129, 200 over 100
  // gives (25800 + 12700) >> 8 = 150.
  const std::uint32_t ia = 256 - a;
  const std::uint32_t rb = ((srcRB * a + (dst & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu;
  const std::uint32_t g = ((srcG * a + (dst & 0x00FF00u) * ia) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

// Adds the top bit so that 255 becomes 256 and replaces the pixel exactly; 0 stays 0 and 128
// becomes 129.
inline std::uint32_t weight(unsigned a) {  // 0..255 to 0..256
  return a + (a >> 7);
}

// An edge from `p` down to `q`: where it crosses a height. Worked out the same way for every
// triangle that shares the edge, so their spans meet without a gap or an overlap.
struct Edge {
  double x0, y0, slope;
  // A level edge gets slope 0 to avoid dividing by zero; scan never uses its crossing, as no row
  // centre lies between its ends.
  Edge(const rt::Vertex& p, const rt::Vertex& q)
      : x0(p.x), y0(p.y), slope(q.y > p.y ? (double(q.x) - p.x) / (double(q.y) - p.y) : 0) {}
  double at(double y) const { return x0 + (y - y0) * slope; }
};

bool sameColour(rt::Colour a, rt::Colour b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// top_ must be set before bottom_, which is clamped against it, so that a reversed range becomes
// an empty band. With h = 1080, the default bottom of -1 gives rows 0 to 1079 and banded_ stays
// false.
Raster::Raster(void* pixels, int w, int h, int pitch, int top, int bottom)
    : pixels_(static_cast<std::uint32_t*>(pixels)),
      w_(w),
      pitch_(pitch / 4),
      top_(std::clamp(top, 0, h)),
      bottom_(std::clamp(bottom < 0 ? h : bottom, top_, h)),
      banded_(top_ > 0 || bottom_ < h) {}

void Raster::clear(rt::Colour c) {
  const std::uint32_t p = opaque(c);
  for (int y = top_; y < bottom_; ++y) std::fill_n(pixels_ + std::ptrdiff_t(y) * pitch_, w_, p);
}

void Raster::span(std::uint32_t* row, int from, int to, rt::Colour c) {
  if (from >= to || c.a == 0) return;
  if (c.a == 255) {
    std::fill(row + from, row + to, opaque(c));
    return;
  }
  const std::uint32_t a = weight(c.a), rb = std::uint32_t(c.r) << 16 | c.b,
                      g = std::uint32_t(c.g) << 8;
  for (int x = from; x < to; ++x) row[x] = over(row[x], rb, g, a);
}

void Raster::triangles(std::span<const rt::Vertex> vertices, std::span<const int> indices) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    triangle(vertices[std::size_t(indices[i])], vertices[std::size_t(indices[i + 1])],
             vertices[std::size_t(indices[i + 2])]);
}

// Calls row(y, from, to) for each pixel row the triangle v (sorted top to bottom) covers.
template <class Row>
void Raster::scan(const rt::Vertex* const v[3], Row&& row) const {
  // A row counts when its centre is at or below the top corner and above the bottom one: corners
  // at 2.5 and 5.5 give rows 2, 3 and 4. The clamps here and on the columns keep the callers'
  // writes inside the band.
  const int y0 = std::max(top_, ceilToInt(v[0]->y - 0.5));
  const int y1 = std::min(bottom_, ceilToInt(v[2]->y - 0.5));
  const Edge longEdge(*v[0], *v[2]), upper(*v[0], *v[1]), lower(*v[1], *v[2]);
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    const double xa = longEdge.at(yc);
    const double xb = yc < v[1]->y ? upper.at(yc) : lower.at(yc);
    const int from = std::max(0, ceilToInt(std::min(xa, xb) - 0.5));
    const int to = std::min(w_, ceilToInt(std::max(xa, xb) - 0.5));
    row(y, from, to);
  }
}

void Raster::triangle(const rt::Vertex& a, const rt::Vertex& b, const rt::Vertex& c) {
  const rt::Vertex* v[3] = {&a, &b, &c};
  // One infinite or NaN corner drops the whole triangle, since the sort and the slopes need finite
  // numbers.
  for (const rt::Vertex* p : v)
    if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
  // Most triangles of a band's picture lie in other bands.
  if (banded_ && (ceilToInt(std::max({a.y, b.y, c.y}) - 0.5) <= top_ ||
                  ceilToInt(std::min({a.y, b.y, c.y}) - 0.5) >= bottom_))
    return;
  const auto above = [](const rt::Vertex* p, const rt::Vertex* q) {
    return p->y < q->y || (p->y == q->y && p->x < q->x);
  };
  if (above(v[1], v[0])) std::swap(v[0], v[1]);
  if (above(v[2], v[1])) std::swap(v[1], v[2]);
  if (above(v[1], v[0])) std::swap(v[0], v[1]);
  if (!sameColour(a.colour, b.colour) || !sameColour(a.colour, c.colour)) return shaded(v);
  scan(v, [&](int y, int from, int to) {
    span(pixels_ + std::ptrdiff_t(y) * pitch_, from, to, a.colour);
  });
}

// A triangle whose colours differ from corner to corner: each channel is interpolated
// across it. The fading edges differ only in alpha, which gets a quicker path.
void Raster::shaded(const rt::Vertex* const v[3]) {
  const double x0 = v[0]->x, y0 = v[0]->y;
  const double ex1 = v[1]->x - x0, ey1 = v[1]->y - y0, ex2 = v[2]->x - x0, ey2 = v[2]->y - y0;
  // Twice the signed area; a triangle with next to none is dropped before the slopes divide by it.
  const double det = ex1 * ey2 - ex2 * ey1;
  if (std::abs(det) < 1e-12) return;
  struct Plane {
    double at0, dx, dy;  // the value at the first corner (plus a half, to round) and its slopes
  };
  const auto plane = [&](auto channel) {
    const double c0 = channel(v[0]->colour), d1 = channel(v[1]->colour) - c0,
                 d2 = channel(v[2]->colour) - c0;
    // These slopes reproduce d1 along the first edge and d2 along the second. Corners (0, 0), (10,
    // 0) and (0, 10) with alphas 0, 200 and 0 give det 100, dx 20 and dy 0.
    return Plane{c0 + 0.5, (d1 * ey2 - d2 * ey1) / det, (d2 * ex1 - d1 * ex2) / det};
  };
  const rt::Colour c = v[0]->colour;
  const Plane alpha = plane([](rt::Colour k) { return double(k.a); });
  const auto same = [&c](const rt::Vertex* p) {
    return p->colour.r == c.r && p->colour.g == c.g && p->colour.b == c.b;
  };
  if (same(v[1]) && same(v[2])) {
    const std::uint32_t rb = std::uint32_t(c.r) << 16 | c.b, g = std::uint32_t(c.g) << 8;
    scan(v, [&](int y, int from, int to) {
      std::uint32_t* row = pixels_ + std::ptrdiff_t(y) * pitch_;
      double a = alpha.at0 + alpha.dx * (from + 0.5 - x0) + alpha.dy * (y + 0.5 - y0);
      for (int x = from; x < to; ++x, a += alpha.dx) {
        // Clamped before the conversion, as rounding near an edge can leave the range and an
        // out-of-range double has no defined unsigned value.
        const unsigned ai = unsigned(std::clamp(a, 0.0, 255.0));
        if (ai > 0) row[x] = over(row[x], rb, g, weight(ai));
      }
    });
    return;
  }
  const Plane ch[3] = {plane([](rt::Colour k) { return double(k.r); }),
                       plane([](rt::Colour k) { return double(k.g); }),
                       plane([](rt::Colour k) { return double(k.b); })};
  const auto value = [](const Plane& p, double px, double py) {
    return unsigned(std::clamp(p.at0 + p.dx * px + p.dy * py, 0.0, 255.0));
  };
  scan(v, [&](int y, int from, int to) {
    std::uint32_t* row = pixels_ + std::ptrdiff_t(y) * pitch_;
    const double py = y + 0.5 - y0;
    for (int x = from; x < to; ++x) {
      const double px = x + 0.5 - x0;
      const unsigned a = value(alpha, px, py);
      if (a == 0) continue;
      row[x] = over(row[x], value(ch[0], px, py) << 16 | value(ch[2], px, py),
                    value(ch[1], px, py) << 8, weight(a));
    }
  });
}

void Raster::blit(const SDL_Surface* src, int x, int y, std::uint8_t alpha) {
  if (!src || alpha == 0) return;
  const int x0 = std::max(0, x), x1 = std::min(w_, x + src->w);
  const int y0 = std::max(top_, y), y1 = std::min(bottom_, y + src->h);
  const std::uint32_t mod = weight(alpha);
  for (int py = y0; py < y1; ++py) {
    const auto* s = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(src->pixels) + std::ptrdiff_t(py - y) * src->pitch);
    std::uint32_t* d = pixels_ + std::ptrdiff_t(py) * pitch_;
    for (int px = x0; px < x1; ++px) {
      const std::uint32_t p = s[px - x];
      // Stays within 0..255, as weight expects: 255 at alpha 128 (mod 129) gives 128.
      const std::uint32_t a = ((p >> 24) * mod) >> 8;
      if (a == 0) continue;
      d[px] = over(d[px], p & 0xFF00FFu, p & 0x00FF00u, weight(a));
    }
  }
}

void Raster::blendRun(int x, int y, const std::uint8_t* alphas, int n, std::uint32_t colour,
                      std::uint8_t alpha) {
  const std::uint32_t mod = weight(alpha), rb = colour & 0xFF00FFu, g = colour & 0x00FF00u;
  // Nothing is clipped here; the caller also keeps x to x + n within the width.
  std::uint32_t* d = pixels_ + std::ptrdiff_t(y) * pitch_ + x;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t a = (alphas[i] * mod) >> 8;
    if (a != 0) d[i] = over(d[i], rb, g, weight(a));
  }
}

}  // namespace qm::sdl
