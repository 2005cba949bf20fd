#include "platform/sdl/software_canvas.h"

#include "platform/sdl/png_file.h"

namespace qm::sdl {

SoftwareCanvas::SoftwareCanvas(int w, int h, rt::TracePort* trace) : w_(w), h_(h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) draw_ = std::make_unique<DrawRenderer>(renderer_, trace);
}

SoftwareCanvas::~SoftwareCanvas() {
  draw_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::savePng(const std::string& file, std::string& error) const {
  return writePng(surface_, file, error);
}

}  // namespace qm::sdl
