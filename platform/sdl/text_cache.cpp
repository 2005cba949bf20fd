#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <string>

namespace qm::sdl {

namespace {

std::uint32_t pack(SDL_Color c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

// FNV-1a over the text and its style.
std::uint64_t keyOf(std::string_view text, int px, std::uint32_t colour, int wrap, rt::Align a) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ULL;
  };
  for (const char c : text) mix(static_cast<unsigned char>(c));
  mix(0x100 + static_cast<std::uint64_t>(px));
  mix(colour);
  mix(static_cast<std::uint64_t>(wrap) << 8 | static_cast<std::uint64_t>(a));
  return h;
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

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity, rt::TracePort* trace)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)), trace_(trace) {
  slots_.reserve(capacity_ + 1);
  ttf_ = TTF_Init() == 0;
  if (ttf_) font_ = TTF_OpenFont(kFontPath, 16);
  if (!font_ && trace_ && trace_->enabled())
    trace_->write(std::string("text: no font (") + kFontPath + "): " + TTF_GetError() +
                  "; texts are not drawn");
}

TextCache::~TextCache() {
  for (auto& [k, s] : slots_)
    if (s.entry.texture) SDL_DestroyTexture(s.entry.texture);
  if (font_) TTF_CloseFont(font_);
  if (ttf_) TTF_Quit();
}

bool TextCache::render(Slot& slot) {
  if (TTF_SetFontSize(font_, slot.px) != 0) return false;
  TTF_SetFontWrappedAlign(font_, ttfAlign(slot.align));
  const SDL_Color c{static_cast<Uint8>(slot.colour >> 24), static_cast<Uint8>(slot.colour >> 16),
                    static_cast<Uint8>(slot.colour >> 8), static_cast<Uint8>(slot.colour)};
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font_, slot.text.c_str(), c, static_cast<Uint32>(slot.wrap));
  if (!surface) return false;
  slot.entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  slot.entry.w = surface->w;
  slot.entry.h = surface->h;
  SDL_FreeSurface(surface);
  if (slot.entry.texture) SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
  return slot.entry.texture != nullptr;
}

void TextCache::evictOldest() {
  auto oldest = std::min_element(slots_.begin(), slots_.end(), [](const auto& a, const auto& b) {
    return a.second.used < b.second.used;
  });
  if (oldest == slots_.end()) return;
  if (oldest->second.entry.texture) SDL_DestroyTexture(oldest->second.entry.texture);
  slots_.erase(oldest);
}

const TextCache::Entry* TextCache::get(std::string_view text, int px, SDL_Color colour, int wrapPx,
                                       rt::Align align) {
  if (!font_ || text.empty() || px <= 0) return nullptr;
  const std::uint32_t packed = pack(colour);
  const std::uint64_t key = keyOf(text, px, packed, wrapPx, align);
  ++clock_;
  auto it = slots_.find(key);
  if (it != slots_.end()) {
    Slot& s = it->second;
    if (s.text == text && s.px == px && s.colour == packed && s.wrap == wrapPx &&
        s.align == align) {
      s.used = clock_;
      return s.entry.texture ? &s.entry : nullptr;
    }
    if (s.entry.texture) SDL_DestroyTexture(s.entry.texture);  // a hash collision: replace
    slots_.erase(it);
  }
  if (slots_.size() >= capacity_) evictOldest();
  Slot& s = slots_[key];
  s.text = std::string(text);
  s.px = px;
  s.wrap = wrapPx;
  s.colour = packed;
  s.align = align;
  s.used = clock_;
  if (!render(s) && trace_ && trace_->enabled())
    trace_->write("text: cannot render \"" + s.text + "\": " + TTF_GetError());
  return s.entry.texture ? &s.entry : nullptr;
}

}  // namespace qm::sdl
