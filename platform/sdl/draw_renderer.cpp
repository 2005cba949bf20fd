#include "platform/sdl/draw_renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/screen_fit.h"

namespace qm::sdl {

namespace {
constexpr SDL_Color kMargin{8, 8, 11, 255};
constexpr int kMaxTextPx = 256;
}  // namespace

DrawRenderer::DrawRenderer(SDL_Renderer* renderer, rt::TracePort* trace)
    : renderer_(renderer), text_(renderer, kTextCacheSize, trace) {
  mesh_.vertices.reserve(8192);
  mesh_.indices.reserve(16384);
}

void DrawRenderer::setQuality(rt::Quality q) {
  scaleMode_ = q == rt::Quality::Low    ? SDL_ScaleModeNearest
               : q == rt::Quality::Best ? SDL_ScaleModeBest
                                        : SDL_ScaleModeLinear;
}

void DrawRenderer::flushMesh() {
  if (mesh_.empty()) return;
  // Opaque triangles skip blending, which is most of the software renderer's cost.
  SDL_SetRenderDrawBlendMode(renderer_, meshOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(),
                     static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                     static_cast<int>(mesh_.indices.size()));
  mesh_.clear();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawRenderer::addShape(const rt::Shape& s, const rt::Affine& m, float alpha) {
  const auto whole = [alpha](rt::Colour c) { return c.a == 0 || c.a * alpha >= 254.5f; };
  const bool opaque = whole(s.fill) && (s.strokeWidth <= 0 || whole(s.stroke));
  if (!mesh_.empty() && opaque != meshOpaque_) flushMesh();
  meshOpaque_ = opaque;
  tessellate(s, m, alpha, mesh_);
}

// An unrotated rect: a plain fill, much cheaper than triangles in the software renderer.
void DrawRenderer::fillUpright(const rt::Shape& s, const rt::Affine& m, float alpha) {
  const rt::Vec2 a = m.apply({s.box.x, s.box.y}),
                 b = m.apply({s.box.x + s.box.w, s.box.y + s.box.h});
  const float fillA = std::clamp(s.fill.a * alpha, 0.0f, 255.0f);
  if (fillA > 0 && std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) &&
      std::isfinite(b.y)) {
    flushMesh();
    const SDL_FRect r{
        static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
        static_cast<float>(std::abs(b.x - a.x)), static_cast<float>(std::abs(b.y - a.y))};
    const Uint8 a8 = static_cast<Uint8>(std::lround(fillA));
    SDL_SetRenderDrawBlendMode(renderer_, a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.fill.r, s.fill.g, s.fill.b, a8);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  if (s.strokeWidth > 0) {  // the outline through the mesh, above the fill
    rt::Shape outline = s;
    outline.fill.a = 0;
    addShape(outline, m, alpha);
  }
}

void DrawRenderer::drawText(const rt::DrawItem& item, const rt::Affine& m) {
  const rt::Shape& s = *item.shape;
  if (item.text.empty() || !(s.fontSize > 0)) return;
  const double k = pixelScale(m);
  const double pxWanted = s.fontSize * k;
  if (!std::isfinite(pxWanted) || pxWanted < 2) return;  // too small to read
  const int px = std::min(kMaxTextPx, static_cast<int>(std::lround(pxWanted)));
  const double kq = px / static_cast<double>(s.fontSize);  // texture pixels per local unit
  const int wrap = s.box.w > 0 ? static_cast<int>(std::lround(std::min(s.box.w * kq, 8192.0))) : 0;
  const SDL_Color c{s.fill.r, s.fill.g, s.fill.b, 255};
  const TextCache::Entry* e = text_.get(item.text, px, c, wrap, s.align);
  if (!e) return;
  const double w = e->w / kq, h = e->h / kq;
  const double slack = s.box.w > 0 ? s.box.w - w : 0;
  const double x0 = s.box.x + (s.align == rt::Align::Centre  ? slack / 2
                               : s.align == rt::Align::Right ? slack
                                                             : 0);
  const double y0 = s.box.y;
  const Uint8 a = static_cast<Uint8>(std::lround(std::clamp(s.fill.a * item.alpha, 0.0f, 255.0f)));
  SDL_SetTextureScaleMode(e->texture, scaleMode_);
  const rt::Vec2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
  if (m.b == 0 && m.c == 0) {  // upright (maybe mirrored): a plain copy is far cheaper
    const rt::Vec2 p0 = m.apply(corners[0]), p1 = m.apply(corners[3]);
    const SDL_FRect dst{
        static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
        static_cast<float>(std::abs(p1.x - p0.x)), static_cast<float>(std::abs(p1.y - p0.y))};
    const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureAlphaMod(e->texture, a);
    SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return;
  }
  SDL_SetTextureAlphaMod(e->texture, 255);
  const SDL_Color tint{255, 255, 255, a};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const rt::Vec2 p = m.apply(corners[i]);
    v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, tint, uv[i]};
  }
  static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer_, e->texture, v, 4, kQuad, 6);
}

void DrawRenderer::draw(const rt::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const rt::Viewport vp = rt::fitViewport(w, h);
  const rt::Affine view{vp.scale, 0, 0, vp.scale, vp.offsetX, vp.offsetY};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kMargin.r, kMargin.g, kMargin.b, kMargin.a);
  SDL_RenderClear(renderer_);
  mesh_.clear();
  for (const rt::DrawItem& item : list.items) {
    if (!item.shape || item.alpha <= 0) continue;
    const rt::Affine m = view * item.world;
    if (item.shape->kind == rt::ShapeKind::Text) {
      flushMesh();  // keep the depth order
      drawText(item, m);
    } else if (item.shape->kind == rt::ShapeKind::Rect && m.b == 0 && m.c == 0) {
      fillUpright(*item.shape, m, item.alpha);
    } else {
      addShape(*item.shape, m, item.alpha);
    }
  }
  flushMesh();
}

}  // namespace qm::sdl
