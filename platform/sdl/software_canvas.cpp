#include "platform/sdl/software_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/png_file.h"
#include "runtime/screen_fit.h"

namespace qm::sdl {

SoftwareCanvas::SoftwareCanvas(int w, int h, rt::TracePort* trace, bool ownSurface)
    : w_(w), h_(h), text_(nullptr, kTextCacheSize, trace) {
  if (ownSurface) surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

SoftwareCanvas::~SoftwareCanvas() {
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::drawText(Raster& raster, const rt::DrawItem& item, const rt::Affine& m) {
  const TextCache::Copy c = text_.place(item, m, smooth_.text);
  if (c.entry) raster.blit(c.entry->surface, c.x, c.y, c.alpha);
}

void SoftwareCanvas::draw(const rt::DrawList& list) {
  if (surface_) drawInto(surface_->pixels, surface_->pitch, list);
}

void SoftwareCanvas::drawInto(void* pixels, int pitch, const rt::DrawList& list) {
  Raster raster(pixels, w_, h_, pitch);
  raster.clear(kMarginColour);
  const rt::Viewport vp = rt::fitViewport(w_, h_);
  const rt::Affine view{vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY};
  triangles_.build(list, view, smooth_.edges);
  const std::vector<rt::ItemTriangles>& tri = triangles_.items();
  const std::span<const int> indices = triangles_.indices();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const rt::DrawItem& item = list.items[i];
    if (!item.shape || item.alpha <= 0) continue;
    if (item.shape->kind == rt::ShapeKind::Text)
      drawText(raster, item, view * item.world);
    else if (tri[i].indexCount > 0)
      raster.triangles(triangles_.vertices(), indices.subspan(std::size_t(tri[i].firstIndex),
                                                              std::size_t(tri[i].indexCount)));
  }
}

bool SoftwareCanvas::savePng(const std::string& file, std::string& error) const {
  if (!surface_) {
    error = "no surface";
    return false;
  }
  return writePng(surface_, file, error);
}

}  // namespace qm::sdl
