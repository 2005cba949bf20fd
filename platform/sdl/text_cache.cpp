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

// The colour's RGB as an ARGB8888 pixel's low bytes.
std::uint32_t rgbOf(SDL_Color c) {
  return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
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
  Copy copy;
  if (!isUprightCopy(t)) {
    copy.turn = turnOf(t);
    e = turned(item.text, style, copy.turn, copy.turnWhileDrawing);
  }
  if (!e) return {};
  const float a = std::clamp(s.fill.a * item.alpha, 0.0f, 255.0f);
  copy.entry = e;
  copy.x = int(std::lround(t.tx)) + e->dx;
  copy.y = int(std::lround(t.ty)) + e->dy;
  copy.alpha = static_cast<std::uint8_t>(std::lround(a));
  copy.smooth = smooth;
  copy.colour = rgbOf(style.colour);
  return copy;
}

// A turned text: one turn is kept per text and style, made on the second frame in a row at
// that turn; before that, without a renderer, the upright entry to turn while drawing.
const TextCache::Entry* TextCache::turned(std::string_view text, const TextStyle& style,
                                          const Turn& turn, bool& whileDrawing) {
  whileDrawing = false;
  const std::uint64_t key = keyOf(text, style, turn);
  Slot* up = find(keyOf(text, style, kUpright), text, style, kUpright);
  if (!up || !up->entry.surface) return nullptr;
  if (up->turnedKey != key) {  // a new turn: the last one goes
    if (auto last = slots_.find(up->turnedKey); up->turnedKey != 0 && last != slots_.end()) {
      release(last->second.entry);
      slots_.erase(last);
    }
    up->turnedKey = key;
  }
  if (renderer_) return get(text, style, turn);
  Slot* s = find(key, text, style, turn);
  if (s && (s->entry.surface || s->frame + 1 == frame_)) return get(text, style, turn);
  if (!s) s = &add(key, text, style, turn);
  s->frame = frame_;
  s->used = ++clock_;
  whileDrawing = true;
  return &up->entry;
}

TextCache::TextCache(SDL_Renderer* renderer, std::size_t maxBytes, rt::TracePort* trace)
    : renderer_(renderer), maxBytes_(maxBytes), trace_(trace) {
  slots_.reserve(kMaxEntries + 1);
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
  if (e.surface) {
    bytes_ -= std::size_t(e.surface->pitch) * std::size_t(e.surface->h);
    SDL_FreeSurface(e.surface);
  }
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
  bytes_ += std::size_t(s->pitch) * std::size_t(s->h);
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
  const TurnSampler turn(up.surface, slot.turn, slot.style.smooth);
  if (!turn.ok()) return false;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, turn.w(), turn.h(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return false;
  const Uint32 colour = rgbOf(slot.style.colour);  // one colour throughout, the alpha varies
  for (int j = 0; j < turn.h(); ++j) {
    Uint32* dst = row(out, j);
    int from = 0, to = 0;
    turn.span(j, from, to);
    for (int i = 0; i < turn.w(); ++i)
      dst[i] = (i >= from && i < to ? turn.alpha(i, j) << 24 : 0) | colour;
  }
  slot.entry = {out, nullptr, turn.w(), turn.h(), turn.x(), turn.y()};
  bytes_ += std::size_t(out->pitch) * std::size_t(out->h);
  return upload(slot.entry);
}

TurnSampler::TurnSampler(const SDL_Surface* upright, const TextCache::Turn& turn, bool smooth)
    : up_(upright), smooth_(smooth) {
  const double k = 1.0 / TextCache::kTurnSteps;
  a_ = turn[0] * k, b_ = turn[1] * k, c_ = turn[2] * k, d_ = turn[3] * k;
  det_ = a_ * d_ - b_ * c_;
  if (!up_ || std::abs(det_) < 1e-9) return;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const rt::Vec2 p : {rt::Vec2{double(up_->w), 0}, rt::Vec2{0, double(up_->h)},
                           rt::Vec2{double(up_->w), double(up_->h)}}) {
    const double x = a_ * p.x + c_ * p.y, y = b_ * p.x + d_ * p.y;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  ox_ = int(std::floor(x0)), oy_ = int(std::floor(y0));
  w_ = std::max(1, int(std::ceil(x1)) - ox_), h_ = std::max(1, int(std::ceil(y1)) - oy_);
  ok_ = true;
}

// floor and lround (halves away from zero) of a sample's coordinate or alpha, exactly as the
// maths library gives them, without its calls: a text's samples lie well within an int.
inline int floorOf(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i ? 1 : 0);
}
inline int roundOf(double v) {
  const int i = static_cast<int>(v);
  const double f = v - i;  // exact
  return i + (f >= 0.5 ? 1 : f <= -0.5 ? -1 : 0);
}

unsigned TurnSampler::alpha(int i, int j) const {
  const double X = ox_ + i + 0.5, Y = oy_ + j + 0.5;
  const double u = (d_ * X - c_ * Y) / det_ - 0.5, v = (a_ * Y - b_ * X) / det_ - 0.5;
  if (!smooth_) return alphaAt(up_, roundOf(u), roundOf(v));
  const int iu = floorOf(u), iv = floorOf(v);
  const double fu = u - iu, fv = v - iv;
  return unsigned(
      roundOf((alphaAt(up_, iu, iv) * (1 - fu) + alphaAt(up_, iu + 1, iv) * fu) * (1 - fv) +
              (alphaAt(up_, iu, iv + 1) * (1 - fu) + alphaAt(up_, iu + 1, iv + 1) * fu) * fv));
}

// Along a row the sample point (u, v) moves linearly with i; the alpha can be non-zero only
// while -1 < u < W and -1 < v < H. The span is widened by a pixel against rounding.
void TurnSampler::span(int j, int& from, int& to) const {
  const double Y = oy_ + j + 0.5, X0 = ox_ + 0.5;
  double lo = 0, hi = w_;
  const auto clip = [&lo, &hi](double at0, double step, double min, double max) {
    if (std::abs(step) < 1e-12) {
      if (at0 <= min || at0 >= max) hi = lo;
      return;
    }
    double t0 = (min - at0) / step, t1 = (max - at0) / step;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0), hi = std::min(hi, t1);
  };
  clip((d_ * X0 - c_ * Y) / det_ - 0.5, d_ / det_, -1, up_->w);
  clip((a_ * Y - b_ * X0) / det_ - 0.5, -b_ / det_, -1, up_->h);
  if (!(hi > lo)) {
    from = to = 0;
    return;
  }
  from = std::clamp(int(std::floor(lo)) - 1, 0, w_);
  to = std::clamp(int(std::ceil(hi)) + 1, from, w_);
}

void TextCache::evictOldest(std::uint64_t keep, std::uint64_t keepToo) {
  auto oldest = slots_.end();
  for (auto it = slots_.begin(); it != slots_.end(); ++it)
    if (it->first != keep && it->first != keepToo &&
        (oldest == slots_.end() || it->second.used < oldest->second.used))
      oldest = it;
  if (oldest == slots_.end()) return;
  release(oldest->second.entry);
  slots_.erase(oldest);
}

TextCache::Slot* TextCache::find(std::uint64_t key, std::string_view text, const TextStyle& style,
                                 const Turn& turn) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return nullptr;
  Slot& s = it->second;
  if (s.text == text && sameStyle(s.style, style) && s.turn == turn) return &s;
  release(s.entry);  // a hash collision: replace
  slots_.erase(it);
  return nullptr;
}

// A new slot, after the oldest ones (never its text's upright slot) made room for it.
TextCache::Slot& TextCache::add(std::uint64_t key, std::string_view text, const TextStyle& style,
                                const Turn& turn) {
  const std::uint64_t upright = keyOf(text, style, kUpright);
  while (slots_.size() >= kMaxEntries && slots_.size() > 1) evictOldest(upright, upright);
  Slot& s = slots_[key];
  s.text = std::string(text);
  s.style = style;
  s.turn = turn;
  s.used = ++clock_;
  return s;
}

const TextCache::Entry* TextCache::get(std::string_view text, const TextStyle& style,
                                       const Turn& turn) {
  if (!font_ || text.empty() || style.px <= 0) return nullptr;
  const std::uint64_t key = keyOf(text, style, turn);
  ++clock_;
  Slot* found = find(key, text, style, turn);
  if (found && found->entry.surface) {
    found->used = clock_;
    return &found->entry;
  }
  const bool isTurned = turn != kUpright;
  const Entry* up = isTurned ? get(text, style, kUpright) : nullptr;
  if (isTurned && !up) return nullptr;
  Slot& s = found ? *found : add(key, text, style, turn);
  s.used = clock_;
  if (!(up ? turnFrom(*up, s) : render(s))) {
    if (trace_ && trace_->enabled())
      trace_->write("text: cannot render \"" + s.text + "\": " + TTF_GetError());
    release(s.entry);
  }
  // Over the bound of bytes, the oldest surfaces go: never this one or its upright one.
  const std::uint64_t upright = keyOf(text, style, kUpright);
  while (bytes_ > maxBytes_) {
    const std::size_t before = slots_.size();
    evictOldest(key, upright);
    if (slots_.size() == before) break;
  }
  return s.entry.surface ? &s.entry : nullptr;
}

}  // namespace qm::sdl
