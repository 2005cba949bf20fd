#pragma once
// Draws the draw list into a surface with our own rasteriser: no video driver needed. Used
// for screenshots, the benchmarks and the window on SDL's software renderer. A large picture is
// drawn in bands of rows at once on a few threads, each band with every item in order, so the
// picture is the one a single thread draws.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/band_workers.h"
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
  void drawBand(int band, int bands, const rt::DrawList& list, void* pixels, int pitch);
  void findItemRows();
  void drawText(Raster& raster, const TextCache::Copy& c, std::vector<std::uint8_t>& rowAlpha);

  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  TextCache text_;
  rt::DrawTriangles triangles_;
  Smoothing smooth_;
  BandWorkers workers_;
  std::vector<TextCache::Copy> texts_;  // each text item's place, this frame
  struct Rows {
    int top = 0, bottom = 0;  // the rows an item's triangles may cover, bottom not included
  };
  std::vector<Rows> itemRows_;                       // in bands: each item's rows, this frame
  std::vector<std::vector<std::uint8_t>> rowAlpha_;  // a band's row of a text turned while drawn
};

}  // namespace qm::sdl
