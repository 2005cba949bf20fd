#include "platform/sdl/software_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/png_file.h"
#include "runtime/screen_fit.h"

namespace qm::sdl {

SoftwareCanvas::SoftwareCanvas(int w, int h, rt::TracePort* trace, bool ownSurface)
    : w_(w), h_(h), text_(nullptr, kTextCacheBytes, trace), rowAlpha_(std::size_t(std::max(w, 1))) {
  if (ownSurface) surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

SoftwareCanvas::~SoftwareCanvas() {
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::drawText(Raster& raster, const rt::DrawItem& item, const rt::Affine& m) {
  const TextCache::Copy c = text_.place(item, m, smooth_.text);
  if (!c.entry) return;
  if (!c.turnWhileDrawing) return raster.blit(c.entry->surface, c.x, c.y, c.alpha);
  // The same pixels as the turned entry the cache would keep, drawn from the upright one.
  const TurnSampler turn(c.entry->surface, c.turn, c.smooth);
  if (!turn.ok() || c.alpha == 0) return;
  const int x0 = c.x + turn.x(), y0 = c.y + turn.y();
  for (int j = std::max(0, -y0); j < turn.h() && y0 + j < h_; ++j) {
    int from = 0, to = 0;
    turn.span(j, from, to);
    from = std::max(from, -x0), to = std::min(to, w_ - x0);
    for (int i = from; i < to; ++i)
      rowAlpha_[std::size_t(i - from)] = std::uint8_t(turn.alpha(i, j));
    if (to > from)
      raster.blendRun(x0 + from, y0 + j, rowAlpha_.data(), to - from, c.colour, c.alpha);
  }
}

void SoftwareCanvas::draw(const rt::DrawList& list) {
  if (surface_) drawInto(surface_->pixels, surface_->pitch, list);
}

void SoftwareCanvas::drawInto(void* pixels, int pitch, const rt::DrawList& list) {
  Raster raster(pixels, w_, h_, pitch);
  raster.clear(kMarginColour);
  text_.beginFrame();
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
