#pragma once
// Text rendered by SDL_ttf into textures, cached per string and style, bounded.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/art.h"
#include "runtime/ports.h"

namespace qm::sdl {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  TextCache(SDL_Renderer* renderer, std::size_t capacity, rt::TracePort* trace);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of a text at a pixel size and colour, wrapped at `wrapPx` (0 = only at line
  // breaks). Null when there is no font or nothing to draw.
  const Entry* get(std::string_view text, int px, SDL_Color colour, int wrapPx, rt::Align align);
  std::size_t size() const { return slots_.size(); }
  std::size_t capacity() const { return capacity_; }
  bool hasFont() const { return font_ != nullptr; }

 private:
  struct Slot {
    std::string text;
    int px = 0, wrap = 0;
    std::uint32_t colour = 0;
    rt::Align align = rt::Align::Left;
    Entry entry;
    std::uint64_t used = 0;
  };
  bool render(Slot& slot);
  void evictOldest();

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  rt::TracePort* trace_;
  TTF_Font* font_ = nullptr;
  bool ttf_ = false;
  std::uint64_t clock_ = 0;
  std::unordered_map<std::uint64_t, Slot> slots_;
};

}  // namespace qm::sdl
