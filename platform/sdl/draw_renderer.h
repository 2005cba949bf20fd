#pragma once
// Draws the runtime's draw list through an SDL renderer, the design area letterboxed: the
// list's triangles are uploaded as they are, texts are copied from the text cache at their
// textures' size.
#include <SDL.h>

#include "platform/sdl/text_cache.h"
#include "runtime/draw_list.h"
#include "runtime/draw_triangles.h"
#include "runtime/ports.h"

namespace qm::sdl {

inline constexpr rt::Colour kMarginColour{8, 8, 11, 255};

// Edge and text smoothing for a quality setting: high and best smooth every edge, low
// smooths nothing.
struct Smoothing {
  bool edges = true, text = true;
  static Smoothing of(rt::Quality q) {
    return {q == rt::Quality::High || q == rt::Quality::Best, q != rt::Quality::Low};
  }
};

class DrawRenderer {
 public:
  static constexpr std::size_t kTextCacheSize = 256;

  DrawRenderer(SDL_Renderer* renderer, rt::TracePort* trace);

  // Clears the output dark and draws every item, scaled by min(W/800, H/450) and centred;
  // what lies in the margins is drawn too.
  void draw(const rt::DrawList& list);
  void setQuality(rt::Quality q);
  const TextCache& textCache() const { return text_; }

 private:
  void upload(int firstIndex, int count, bool opaque);
  void drawText(const rt::DrawItem& item, const rt::Affine& m);

  SDL_Renderer* renderer_;
  TextCache text_;
  rt::DrawTriangles triangles_;
  Smoothing smooth_;
};

}  // namespace qm::sdl
