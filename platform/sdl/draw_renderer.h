#pragma once
// Draws the runtime's draw list through an SDL renderer, the design area letterboxed: the
// list's triangles are uploaded as they are, texts are copied from the text cache at their
// textures' size. On SDL's software renderer, which would blend each triangle through a
// surface of its own, the software canvas draws the picture and it is copied up whole.
#include <SDL.h>

#include <memory>

#include "platform/sdl/smoothing.h"
#include "platform/sdl/software_canvas.h"
#include "platform/sdl/text_cache.h"
#include "runtime/draw_list.h"
#include "runtime/draw_triangles.h"
#include "runtime/ports.h"

namespace qm::sdl {

class DrawRenderer {
 public:
  enum class Path { ByRenderer, Triangles };  // the canvas on a software renderer, or not

  DrawRenderer(SDL_Renderer* renderer, rt::TracePort* trace, Path path = Path::ByRenderer);
  ~DrawRenderer();
  DrawRenderer(const DrawRenderer&) = delete;
  DrawRenderer& operator=(const DrawRenderer&) = delete;

  // Clears the output dark and draws every item, scaled by min(W/800, H/450) and centred;
  // what lies in the margins is drawn too.
  void draw(const rt::DrawList& list);
  void setQuality(rt::Quality q);
  bool drawsOnCanvas() const { return onCanvas_; }

 private:
  void drawOnCanvas(const rt::DrawList& list, int w, int h);
  void upload(int firstIndex, int count, bool opaque);
  void drawText(const rt::DrawItem& item, const rt::Affine& m);

  SDL_Renderer* renderer_;
  rt::TracePort* trace_;
  bool onCanvas_;
  TextCache text_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  SDL_Texture* picture_ = nullptr;  // the canvas's picture, copied up each frame
  rt::DrawTriangles triangles_;
  Smoothing smooth_;
};

}  // namespace qm::sdl
