#pragma once
// SDL's software renderer drawing into a surface: no video driver needed.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/draw_renderer.h"
#include "runtime/draw_list.h"

namespace qm::sdl {

class SoftwareCanvas {
 public:
  SoftwareCanvas(int w, int h, rt::TracePort* trace);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  void draw(const rt::DrawList& list) {
    if (draw_) draw_->draw(list);
  }
  void setQuality(rt::Quality q) {
    if (draw_) draw_->setQuality(q);
  }
  // Writes the surface as a PNG; false with the reason in `error`.
  bool savePng(const std::string& file, std::string& error) const;
  SDL_Surface* surface() const { return surface_; }
  const TextCache& textCache() const { return draw_->textCache(); }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawRenderer> draw_;
};

}  // namespace qm::sdl
