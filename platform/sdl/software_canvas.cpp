/*
 * Draws a list of items in software, into its own surface or into pixels handed to it. Each frame
 * first builds the triangles and places the texts for the whole picture, then splits the rows into
 * bands that workers_ runs, and each band paints the items in list order. A band reads that shared
 * result and writes just its own rows and its own entry of rowAlpha_. The per-item arrays use the
 * list's indices.
 */
#include "platform/sdl/software_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/png_file.h"
#include "runtime/screen_fit.h"

namespace qm::sdl {

namespace {
// From about a phone's screen (2400 x 1080) or a desktop's up, a frame is drawn in bands on a
// few threads; below, one thread draws it well within the frame's time.
constexpr std::int64_t kBandedPixels = 1'500'000;
constexpr int kBandRows = 64;  // about; a band held up holds up no more than that

}  // namespace

// The size of rowAlpha_ is also the number of bands, and it depends on workers_, which is declared
// and so built first. At 1920 x 1080, 2073600 pixels, more than one thread means 1080 / 64 = 16
// bands.
SoftwareCanvas::SoftwareCanvas(int w, int h, rt::TracePort* trace, bool ownSurface)
    : w_(w),
      h_(h),
      text_(nullptr, kTextCacheBytes, trace),
      workers_(std::int64_t(w) * h >= kBandedPixels ? BandWorkers::forThisMachine() : 1),
      rowAlpha_(std::size_t(workers_.threads() > 1 ? std::max(1, h / kBandRows) : 1),
                std::vector<std::uint8_t>(std::size_t(std::max(w, 1)))) {
  if (ownSurface) surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

SoftwareCanvas::~SoftwareCanvas() {
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::drawText(Raster& raster, const TextCache::Copy& c,
                              std::vector<std::uint8_t>& rowAlpha) {
  if (!c.entry) return;
  if (!c.turnWhileDrawing) return raster.blit(c.entry->surface, c.x, c.y, c.alpha);
  // The same pixels as the turned entry the cache would keep, drawn from the upright one.
  const TurnSampler turn(c.entry->surface, c.turn, c.smooth);
  if (!turn.ok() || c.alpha == 0) return;
  const int x0 = c.x + turn.x(), y0 = c.y + turn.y();
  for (int j = std::max(0, raster.top() - y0); j < turn.h() && y0 + j < raster.bottom(); ++j) {
    int from = 0, to = 0;
    turn.span(j, from, to);
    // blendRun does not clip columns, so the run is cut to the picture here; that also keeps it
    // within the w_ entries of rowAlpha.
    from = std::max(from, -x0), to = std::min(to, w_ - x0);
    for (int i = from; i < to; ++i)
      rowAlpha[std::size_t(i - from)] = std::uint8_t(turn.alpha(i, j));
    if (to > from)
      raster.blendRun(x0 + from, y0 + j, rowAlpha.data(), to - from, c.colour, c.alpha);
  }
}

void SoftwareCanvas::draw(const rt::DrawList& list) {
  if (surface_) drawInto(surface_->pixels, surface_->pitch, list);
}

// The triangles and the texts' places are worked out once; then each band draws them all.
void SoftwareCanvas::drawInto(void* pixels, int pitch, const rt::DrawList& list) {
  text_.beginFrame();
  const rt::Viewport vp = rt::fitViewport(w_, h_);
  const rt::Affine view{vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY};
  triangles_.build(list, view, smooth_.edges);
  texts_.resize(list.items.size());
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const rt::DrawItem& item = list.items[i];
    const bool text = item.shape && item.alpha > 0 && item.shape->kind == rt::ShapeKind::Text;
    // Items that are not visible texts get an empty place, so texts_ keeps the list's indices and
    // nothing is left from the frame before.
    texts_[i] = text ? text_.place(item, view * item.world, smooth_.text) : TextCache::Copy{};
  }
  const int bands = int(rowAlpha_.size());
  if (bands > 1) findItemRows();
  auto band = [&](int b) { drawBand(b, bands, list, pixels, pitch); };
  workers_.run(bands, band);
}

void SoftwareCanvas::findItemRows() {
  const std::vector<rt::ItemTriangles>& tri = triangles_.items();
  const std::vector<rt::Vertex>& v = triangles_.vertices();
  itemRows_.resize(tri.size());
  for (std::size_t i = 0; i < tri.size(); ++i) {
    // bottom below top means no usable corner yet; an item that ends so gets an empty range at 0,
    // which the bands skip.
    float top = 0, bottom = -1;
    for (int k = tri[i].firstVertex; k < tri[i].firstVertex + tri[i].vertexCount; ++k) {
      const float y = v[std::size_t(k)].y;
      if (!(y == y)) continue;  // NaN: the raster leaves its triangles out
      if (bottom < top) top = bottom = y;
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // Rounded as the raster rounds rows, so the range holds each row the item can cover: 10.2 to
    // 20.7 gives rows 10 to 20, with bottom = 21.
    itemRows_[i] = bottom < top ? Rows{} : Rows{ceilToInt(top - 0.5), ceilToInt(bottom - 0.5)};
  }
}

void SoftwareCanvas::drawBand(int band, int bands, const rt::DrawList& list, void* pixels,
                              int pitch) {
  // Neighbouring bands work out their common border the same way, so no row is missed or drawn
  // twice: 1080 rows in 16 bands give band 0 rows 0 to 66 and band 1 rows 67 to 134.
  Raster raster(pixels, w_, h_, pitch, h_ * band / bands, h_ * (band + 1) / bands);
  raster.clear(kMarginColour);
  const std::vector<rt::ItemTriangles>& tri = triangles_.items();
  const std::span<const int> indices = triangles_.indices();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const rt::DrawItem& item = list.items[i];
    if (!item.shape || item.alpha <= 0) continue;
    if (item.shape->kind == rt::ShapeKind::Text) {
      drawText(raster, texts_[i], rowAlpha_[std::size_t(band)]);
    } else if (tri[i].indexCount > 0) {
      if (bands > 1 && (itemRows_[i].bottom <= raster.top() || itemRows_[i].top >= raster.bottom()))
        continue;
      raster.triangles(triangles_.vertices(), indices.subspan(std::size_t(tri[i].firstIndex),
                                                              std::size_t(tri[i].indexCount)));
    }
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
