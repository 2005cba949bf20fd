#pragma once
// Text rendered by SDL_ttf, cached per string, style and turn, bounded: turned text is
// resampled once and then copied like upright text. Each entry holds the rendered surface (for
// the software canvas) and, given a renderer, its texture.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/art.h"
#include "runtime/draw_list.h"
#include "runtime/geometry.h"
#include "runtime/ports.h"

namespace qm::sdl {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// How a text is drawn: its pixel size, wrap width, colour and whether glyph edges are smooth.
struct TextStyle {
  int px = 0;
  int wrap = 0;  // pixels; 0 = only at line breaks
  SDL_Color colour{255, 255, 255, 255};
  rt::Align align = rt::Align::Left;
  bool smooth = true;
};

class TextCache {
 public:
  // A turn of texture pixels in whole steps of 1/kTurnSteps: identity for upright text.
  static constexpr int kTurnSteps = 4096;
  using Turn = std::array<int, 4>;  // a, b, c, d of the linear map
  static constexpr Turn kUpright{kTurnSteps, 0, 0, kTurnSteps};

  struct Entry {
    SDL_Surface* surface = nullptr;  // ARGB8888
    SDL_Texture* texture = nullptr;  // only with a renderer
    int w = 0, h = 0;
    int dx = 0, dy = 0;  // a turned surface's top-left from the text's origin, in pixels
  };

  // `renderer` may be null: then entries hold surfaces only.
  TextCache(SDL_Renderer* renderer, std::size_t capacity, rt::TracePort* trace);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // A text item drawn under `m` (its local units to output pixels): the entry to copy at its
  // own size, with its top-left at (x, y) and its alpha. Never mirrored: under a mirroring
  // transform the text turns about its own centre.
  struct Copy {
    const Entry* entry = nullptr;
    int x = 0, y = 0;
    std::uint8_t alpha = 0;
  };
  Copy place(const rt::DrawItem& item, const rt::Affine& m, bool smooth);

  // The text in a style, turned (resampled once, then kept). Null when there is no font or
  // nothing to draw.
  const Entry* get(std::string_view text, const TextStyle& style, const Turn& turn = kUpright);
  std::size_t size() const { return slots_.size(); }
  std::size_t capacity() const { return capacity_; }
  bool hasFont() const { return font_ != nullptr; }

 private:
  struct Slot {
    std::string text;
    TextStyle style;
    Turn turn{};
    Entry entry;
    std::uint64_t used = 0;
  };
  struct SizedFont {
    int px = 0;
    TTF_Font* font = nullptr;
    std::uint64_t used = 0;
  };
  static constexpr std::size_t kSizes = 12;  // fonts kept open, one per pixel size

  TTF_Font* fontAt(int px);
  bool render(Slot& slot);
  bool turnFrom(const Entry& upright, Slot& slot);
  bool upload(Entry& e);  // its texture, given a renderer
  void evictOldest(std::uint64_t keep);
  static void release(Entry& e);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  rt::TracePort* trace_;
  TTF_Font* font_ = nullptr;  // the font at one size: whether there is a font at all
  bool ttf_ = false;
  void* fontData_ = nullptr;  // the font file, which every size reads from
  std::size_t fontSize_ = 0;
  std::vector<SizedFont> sized_;
  std::uint64_t clock_ = 0;
  std::unordered_map<std::uint64_t, Slot> slots_;
};

}  // namespace qm::sdl
