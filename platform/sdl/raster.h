#pragma once
// Triangles and text surfaces blended straight into 32-bit ARGB pixels: the software canvas's
// rasteriser. A pixel is covered when its centre is (top and left edges included, bottom and
// right left out), so triangles that share an edge neither overlap nor leave a gap.
#include <SDL.h>

#include <cstdint>
#include <span>

#include "runtime/shape_mesh.h"

namespace qm::sdl {

// ceil(v) as an int, without a call into the maths library; exact, and held within the int
// range (far off-screen values are clamped by the callers anyway).
inline int ceilToInt(double v) {
  v = v < -1e9 ? -1e9 : v > 1e9 ? 1e9 : v;
  const int i = static_cast<int>(v);  // toward zero
  return i + (v > i ? 1 : 0);
}

class Raster {
 public:
  // ARGB8888 pixels, w x h, `pitch` bytes a row; drawn opaque. Only rows `top` to `bottom`
  // (not included; -1 for h) are drawn, so that bands of one picture can be drawn at once.
  Raster(void* pixels, int w, int h, int pitch, int top = 0, int bottom = -1);
  int top() const { return top_; }
  int bottom() const { return bottom_; }

  void clear(rt::Colour c);
  // The triangles listed by `indices` (three per triangle) into `vertices`.
  void triangles(std::span<const rt::Vertex> vertices, std::span<const int> indices);
  // An ARGB8888 surface with its own alpha, its top-left at (x, y), its alpha scaled by `alpha`.
  void blit(const SDL_Surface* src, int x, int y, std::uint8_t alpha);
  // One colour (RGB) over `n` pixels of row y from x, each with its own alpha (0..255) scaled
  // by `alpha`, as `blit` blends a surface's pixel. The run must lie inside the drawn rows.
  void blendRun(int x, int y, const std::uint8_t* alphas, int n, std::uint32_t colour,
                std::uint8_t alpha);

 private:
  void triangle(const rt::Vertex& a, const rt::Vertex& b, const rt::Vertex& c);
  void shaded(const rt::Vertex* const v[3]);
  template <class Row>
  void scan(const rt::Vertex* const v[3], Row&& row) const;
  void span(std::uint32_t* row, int from, int to, rt::Colour c);

  std::uint32_t* pixels_;
  int w_, pitch_;     // pitch in pixels
  int top_, bottom_;  // the rows drawn
  bool banded_;       // fewer than all
};

}  // namespace qm::sdl
