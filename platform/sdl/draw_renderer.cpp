/*
 * Draws a draw list to the SDL output by one of two routes, chosen at construction: the canvas
 * paints a whole picture into a texture, or SDL gets triangles and text textures. On the second
 * route all triangles are built first; then the items are walked in depth order, and neighbours of
 * equal opacity are gathered into one run. A text or a change of opacity uploads the run, which
 * keeps the order with few calls.
 */
#include "platform/sdl/draw_renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/screen_fit.h"

namespace qm::sdl {

// upload() hands the vertex colours to SDL through a cast, which needs this layout.
static_assert(sizeof(rt::Colour) == sizeof(SDL_Color) && offsetof(rt::Colour, a) == 3,
              "vertex colours upload as SDL colours");

namespace {

bool isSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// `text_` is built from `onCanvas_`, so `onCanvas_` must stay declared before it. On the canvas
// route the cache gets no renderer and no room.
DrawRenderer::DrawRenderer(SDL_Renderer* renderer, rt::TracePort* trace, Path path)
    : renderer_(renderer),
      trace_(trace),
      onCanvas_(path == Path::ByRenderer && isSoftware(renderer)),
      text_(onCanvas_ ? nullptr : renderer, onCanvas_ ? 0 : kTextCacheBytes, trace) {}

// SDL frees a renderer's textures along with it, so this object must go before the renderer does.
DrawRenderer::~DrawRenderer() {
  if (picture_) SDL_DestroyTexture(picture_);
}

void DrawRenderer::setQuality(rt::Quality q) {
  // Kept here as well because the canvas may not exist yet; drawOnCanvas hands it over before each
  // picture.
  smooth_ = Smoothing::of(q);
  if (canvas_) canvas_->setQuality(q);
}

// The picture drawn by the canvas straight into a texture of the output's size (made again
// when that changes), then copied up in one piece.
void DrawRenderer::drawOnCanvas(const rt::DrawList& list, int w, int h) {
  if (!canvas_ || canvas_->width() != w || canvas_->height() != h) {
    if (picture_) SDL_DestroyTexture(picture_);
    canvas_ = std::make_unique<SoftwareCanvas>(w, h, trace_, false);
    picture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  }
  // A lock does not promise the last frame's pixels, so the picture is drawn whole each time.
  void* pixels = nullptr;
  int pitch = 0;
  if (!picture_ || SDL_LockTexture(picture_, nullptr, &pixels, &pitch) != 0) return;
  canvas_->setSmoothing(smooth_);
  canvas_->drawInto(pixels, pitch, list);
  SDL_UnlockTexture(picture_);
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

void DrawRenderer::upload(int firstIndex, int count, bool opaque) {
  const std::vector<rt::Vertex>& v = triangles_.vertices();
  if (count <= 0 || v.empty()) return;
  // Opaque triangles skip blending, which is most of a software renderer's cost.
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The whole vertex array is passed because the indices count from its start; only the index
  // range is narrowed.
  SDL_RenderGeometryRaw(renderer_, nullptr, &v[0].x, int(sizeof(rt::Vertex)),
                        reinterpret_cast<const SDL_Color*>(&v[0].colour), int(sizeof(rt::Vertex)),
                        nullptr, 0, int(v.size()), triangles_.indices().data() + firstIndex, count,
                        int(sizeof(int)));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawRenderer::drawText(const rt::DrawItem& item, const rt::Affine& m) {
  const TextCache::Copy c = text_.place(item, m, smooth_.text);
  if (!c.entry || !c.entry->texture) return;
  const SDL_Rect dst{c.x, c.y, c.entry->w, c.entry->h};
  // The alpha stays set on a texture, so it is set again before every copy.
  SDL_SetTextureAlphaMod(c.entry->texture, c.alpha);
  SDL_RenderCopy(renderer_, c.entry->texture, nullptr, &dst);
}

void DrawRenderer::draw(const rt::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (onCanvas_ && w > 0 && h > 0) return drawOnCanvas(list, w, h);
  const rt::Viewport vp = rt::fitViewport(w, h);
  const rt::Affine view{vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kMarginColour.r, kMarginColour.g, kMarginColour.b, 255);
  SDL_RenderClear(renderer_);
  triangles_.build(list, view, smooth_.edges);
  const std::vector<rt::ItemTriangles>& tri = triangles_.items();
  int first = -1, end = 0;  // the run of triangles not uploaded yet
  bool opaque = false;
  const auto flush = [&] {
    if (first >= 0) upload(first, end - first, opaque);
    first = -1;
  };
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const rt::DrawItem& item = list.items[i];
    if (!item.shape || item.alpha <= 0) continue;
    if (item.shape->kind == rt::ShapeKind::Text) {
      flush();  // keep the depth order
      drawText(item, view * item.world);
      continue;
    }
    const rt::ItemTriangles& t = tri[i];
    if (t.indexCount == 0) continue;
    // Opaque items with indices 0 to 29 and 30 to 35 go up as one run of 36; a translucent item at
    // 36 starts the next.
    if (first >= 0 && (t.opaque != opaque || t.firstIndex != end)) flush();
    if (first < 0) {
      first = t.firstIndex;
      opaque = t.opaque;
    }
    end = t.firstIndex + t.indexCount;
  }
  // The last run has no later item to send it.
  flush();
}

}  // namespace qm::sdl
