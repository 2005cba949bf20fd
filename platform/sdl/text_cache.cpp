#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/shape_mesh.h"

namespace qm::sdl {

namespace {

constexpr int kMaxTextPx = 256;

std::uint32_t pack(SDL_Color c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

// FNV-1a over the text, its style and turn.
std::uint64_t keyOf(std::string_view text, const TextStyle& st, const TextCache::Turn& turn) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ULL;
  };
  for (const char c : text) mix(static_cast<unsigned char>(c));
  mix(0x100 + static_cast<std::uint64_t>(st.px));
  mix(pack(st.colour));
  mix(static_cast<std::uint64_t>(st.wrap) << 8 | static_cast<std::uint64_t>(st.align) << 1 |
      (st.smooth ? 1 : 0));
  for (int v : turn) mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  return h;
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
  return a.px == b.px && a.wrap == b.wrap && pack(a.colour) == pack(b.colour) &&
         a.align == b.align && a.smooth == b.smooth;
}

int ttfAlign(rt::Align a) {
  switch (a) {
    case rt::Align::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case rt::Align::Centre:
      return TTF_WRAPPED_ALIGN_CENTER;
    case rt::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

Uint32* row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}
const Uint32* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                         std::ptrdiff_t(y) * s->pitch);
}

// Glyph edges without smoothing: every pixel whole or clear.
void harden(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    Uint32* p = row(s, y);
    for (int x = 0; x < s->w; ++x) p[x] = (p[x] >> 24) >= 128 ? p[x] | 0xFF000000u : 0;
  }
}

// The alpha of a surface at a texel, clear outside it.
unsigned alphaAt(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  return row(s, y)[x] >> 24;
}

// The style of a text shape drawn under `m` and the local units per texture pixel; false when
// it is too small to read.
bool textStyle(const rt::Shape& s, const rt::Affine& m, bool smooth, TextStyle& style,
               double& unitsPerPx) {
  if (!(s.fontSize > 0)) return false;
  const double pxWanted = s.fontSize * rt::pixelScale(m);
  if (!std::isfinite(pxWanted) || pxWanted < 2) return false;  // too small to read
  const int px = std::min(kMaxTextPx, static_cast<int>(std::lround(pxWanted)));
  const double kq = px / static_cast<double>(s.fontSize);  // texture pixels per local unit
  style.px = px;
  style.wrap = s.box.w > 0 ? static_cast<int>(std::lround(std::min(s.box.w * kq, 8192.0))) : 0;
  style.colour = {s.fill.r, s.fill.g, s.fill.b, 255};
  style.align = s.align;
  style.smooth = smooth;
  unitsPerPx = 1 / kq;
  return true;
}

// Texture pixels to output pixels for a texture w pixels wide, placed in the shape's box by
// its alignment. Under a mirroring `m` the text turns about its own centre instead.
rt::Affine textToOutput(const rt::Shape& s, const rt::Affine& m, double unitsPerPx, int w) {
  const double width = w * unitsPerPx;
  const double slack = s.box.w > 0 ? s.box.w - width : 0;
  const double x0 = s.box.x + (s.align == rt::Align::Centre  ? slack / 2
                               : s.align == rt::Align::Right ? slack
                                                             : 0);
  rt::Affine t = m * rt::Affine{unitsPerPx, 0, 0, unitsPerPx, x0, s.box.y};
  if (t.a * t.d - t.b * t.c < 0) t = t * rt::Affine{-1, 0, 0, 1, double(w), 0};
  return t;
}

// Whether a texture drawn by `t` is upright at its own size (then it is copied pixel for
// pixel at the whole pixel nearest its place).
bool isUprightCopy(const rt::Affine& t) {
  return std::abs(t.b) < 1e-3 && std::abs(t.c) < 1e-3 && std::abs(t.a - 1) < 0.05 &&
         std::abs(t.d - 1) < 0.05;
}

TextCache::Turn turnOf(const rt::Affine& t) {
  const auto step = [](double v) { return int(std::lround(v * TextCache::kTurnSteps)); };
  return {step(t.a), step(t.b), step(t.c), step(t.d)};
}

}  // namespace

TextCache::Copy TextCache::place(const rt::DrawItem& item, const rt::Affine& m, bool smooth) {
  const rt::Shape& s = *item.shape;
  TextStyle style;
  double unitsPerPx = 1;
  if (item.text.empty() || !textStyle(s, m, smooth, style, unitsPerPx)) return {};
  const Entry* e = get(item.text, style);
  if (!e) return {};
  const rt::Affine t = textToOutput(s, m, unitsPerPx, e->w);
  if (!isUprightCopy(t)) e = get(item.text, style, turnOf(t));
  if (!e) return {};
  const float a = std::clamp(s.fill.a * item.alpha, 0.0f, 255.0f);
  return {e, int(std::lround(t.tx)) + e->dx, int(std::lround(t.ty)) + e->dy,
          static_cast<std::uint8_t>(std::lround(a))};
}

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity, rt::TracePort* trace)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)), trace_(trace) {
  slots_.reserve(capacity_ + 1);
  ttf_ = TTF_Init() == 0;
  if (ttf_) fontData_ = SDL_LoadFile(kFontPath, &fontSize_);
  if (fontData_) font_ = TTF_OpenFontRW(SDL_RWFromConstMem(fontData_, int(fontSize_)), 1, 16);
  if (!font_ && trace_ && trace_->enabled())
    trace_->write(std::string("text: no font (") + kFontPath + "): " + TTF_GetError() +
                  "; texts are not drawn");
}

TextCache::~TextCache() {
  for (auto& [k, s] : slots_) release(s.entry);
  for (SizedFont& f : sized_) TTF_CloseFont(f.font);
  if (font_) TTF_CloseFont(font_);
  SDL_free(fontData_);
  if (ttf_) TTF_Quit();
}

void TextCache::release(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.surface) SDL_FreeSurface(e.surface);
  e = {};
}

// A font opened at one size keeps its glyphs; changing a font's size would drop them.
TTF_Font* TextCache::fontAt(int px) {
  for (SizedFont& f : sized_)
    if (f.px == px) {
      f.used = clock_;
      return f.font;
    }
  if (sized_.size() >= kSizes) {
    auto oldest = std::min_element(sized_.begin(), sized_.end(),
                                   [](const auto& a, const auto& b) { return a.used < b.used; });
    TTF_CloseFont(oldest->font);
    sized_.erase(oldest);
  }
  TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(fontData_, int(fontSize_)), 1, px);
  if (f) sized_.push_back({px, f, clock_});
  return f;
}

bool TextCache::render(Slot& slot) {
  const TextStyle& st = slot.style;
  TTF_Font* font = fontAt(st.px);
  if (!font) return false;
  TTF_SetFontWrappedAlign(font, ttfAlign(st.align));
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(font, slot.text.c_str(), st.colour, Uint32(st.wrap));
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  if (!s) return false;
  if (!st.smooth) harden(s);
  slot.entry = {s, nullptr, s->w, s->h, 0, 0};
  return upload(slot.entry);
}

bool TextCache::upload(Entry& e) {
  if (!renderer_) return true;
  e.texture = SDL_CreateTextureFromSurface(renderer_, e.surface);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e.texture != nullptr;
}

// Resamples an upright entry through the slot's turn into a surface of its own.
bool TextCache::turnFrom(const Entry& up, Slot& slot) {
  const double k = 1.0 / kTurnSteps;
  const double a = slot.turn[0] * k, b = slot.turn[1] * k, c = slot.turn[2] * k,
               d = slot.turn[3] * k;
  const double det = a * d - b * c;
  if (std::abs(det) < 1e-9) return false;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const rt::Vec2 p : {rt::Vec2{double(up.w), 0}, rt::Vec2{0, double(up.h)},
                           rt::Vec2{double(up.w), double(up.h)}}) {
    const double x = a * p.x + c * p.y, y = b * p.x + d * p.y;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  const int ox = int(std::floor(x0)), oy = int(std::floor(y0));
  const int w = std::max(1, int(std::ceil(x1)) - ox), h = std::max(1, int(std::ceil(y1)) - oy);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return false;
  const SDL_Color col = slot.style.colour;  // one colour throughout, the alpha varies
  const Uint32 colour = Uint32(col.r) << 16 | Uint32(col.g) << 8 | col.b;
  for (int j = 0; j < h; ++j) {
    Uint32* dst = row(out, j);
    for (int i = 0; i < w; ++i) {
      const double X = ox + i + 0.5, Y = oy + j + 0.5;
      const double u = (d * X - c * Y) / det - 0.5, v = (a * Y - b * X) / det - 0.5;
      const int iu = int(std::floor(u)), iv = int(std::floor(v));
      unsigned alpha;
      if (slot.style.smooth) {
        const double fu = u - iu, fv = v - iv;
        alpha = unsigned(std::lround(
            (alphaAt(up.surface, iu, iv) * (1 - fu) + alphaAt(up.surface, iu + 1, iv) * fu) *
                (1 - fv) +
            (alphaAt(up.surface, iu, iv + 1) * (1 - fu) +
             alphaAt(up.surface, iu + 1, iv + 1) * fu) *
                fv));
      } else {
        alpha = alphaAt(up.surface, int(std::lround(u)), int(std::lround(v)));
      }
      dst[i] = alpha << 24 | colour;
    }
  }
  slot.entry = {out, nullptr, w, h, ox, oy};
  return upload(slot.entry);
}

void TextCache::evictOldest(std::uint64_t keep) {
  auto oldest = slots_.end();
  for (auto it = slots_.begin(); it != slots_.end(); ++it)
    if (it->first != keep && (oldest == slots_.end() || it->second.used < oldest->second.used))
      oldest = it;
  if (oldest == slots_.end()) return;
  release(oldest->second.entry);
  slots_.erase(oldest);
}

const TextCache::Entry* TextCache::get(std::string_view text, const TextStyle& style,
                                       const Turn& turn) {
  if (!font_ || text.empty() || style.px <= 0) return nullptr;
  const std::uint64_t key = keyOf(text, style, turn);
  ++clock_;
  auto it = slots_.find(key);
  if (it != slots_.end()) {
    Slot& s = it->second;
    if (s.text == text && sameStyle(s.style, style) && s.turn == turn) {
      s.used = clock_;
      return s.entry.surface ? &s.entry : nullptr;
    }
    release(s.entry);  // a hash collision: replace
    slots_.erase(it);
  }
  const bool turned = turn != kUpright;
  const Entry* up = turned ? get(text, style, kUpright) : nullptr;
  if (turned && !up) return nullptr;
  if (slots_.size() >= capacity_) evictOldest(turned ? keyOf(text, style, kUpright) : key);
  Slot& s = slots_[key];
  s.text = std::string(text);
  s.style = style;
  s.turn = turn;
  s.used = clock_;
  if (!(up ? turnFrom(*up, s) : render(s))) {
    if (trace_ && trace_->enabled())
      trace_->write("text: cannot render \"" + s.text + "\": " + TTF_GetError());
    release(s.entry);
  }
  return s.entry.surface ? &s.entry : nullptr;
}

}  // namespace qm::sdl
