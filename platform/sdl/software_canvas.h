#pragma once
// Draws the draw list into a surface with our own rasteriser: no video driver needed. Used
// for screenshots and the benchmarks.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/raster.h"
#include "platform/sdl/smoothing.h"
#include "platform/sdl/text_cache.h"
#include "runtime/draw_list.h"
#include "runtime/draw_triangles.h"

namespace qm::sdl {

class SoftwareCanvas {
 public:
  // Without `ownSurface` it only draws into pixels it is given.
  SoftwareCanvas(int w, int h, rt::TracePort* trace, bool ownSurface = true);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Clears the surface dark and draws every item, the design area letterboxed.
  void draw(const rt::DrawList& list);
  // The same into other ARGB8888 pixels of the canvas's size, `pitch` bytes a row.
  void drawInto(void* pixels, int pitch, const rt::DrawList& list);
  void setQuality(rt::Quality q) { smooth_ = Smoothing::of(q); }
  void setSmoothing(Smoothing s) { smooth_ = s; }
  // Writes the surface as a PNG; false with the reason in `error`.
  bool savePng(const std::string& file, std::string& error) const;
  SDL_Surface* surface() const { return surface_; }
  const TextCache& textCache() const { return text_; }
  const rt::DrawTriangles& triangles() const { return triangles_; }

 private:
  void drawText(Raster& raster, const rt::DrawItem& item, const rt::Affine& m);

  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  TextCache text_;
  rt::DrawTriangles triangles_;
  Smoothing smooth_;
  std::vector<std::uint8_t> rowAlpha_;  // a row of a text turned while drawn
};

}  // namespace qm::sdl
