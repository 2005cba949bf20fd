#pragma once
// Draws the runtime's draw list through SDL_RenderGeometry, the design area letterboxed.
#include <SDL.h>

#include "platform/sdl/tessellate.h"
#include "platform/sdl/text_cache.h"
#include "runtime/draw_list.h"
#include "runtime/ports.h"

namespace qm::sdl {

class DrawRenderer {
 public:
  static constexpr std::size_t kTextCacheSize = 256;

  DrawRenderer(SDL_Renderer* renderer, rt::TracePort* trace);

  // Clears the output dark and draws every item, scaled by min(W/800, H/450) and centred;
  // what lies in the margins is drawn too.
  void draw(const rt::DrawList& list);
  // Texture filtering for the quality setting.
  void setQuality(rt::Quality q);
  const TextCache& textCache() const { return text_; }

 private:
  void flushMesh();
  void addShape(const rt::Shape& s, const rt::Affine& m, float alpha);
  void fillUpright(const rt::Shape& s, const rt::Affine& m, float alpha);
  void drawText(const rt::DrawItem& item, const rt::Affine& m);

  SDL_Renderer* renderer_;
  TextCache text_;
  Mesh mesh_;
  bool meshOpaque_ = false;
  SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
};

}  // namespace qm::sdl
