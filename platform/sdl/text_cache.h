#pragma once
// Text rendered by SDL_ttf, cached per string, style and turn within a bound of bytes and of
// entries. Each entry holds the rendered surface (for the software canvas) and, given a
// renderer, its texture. A text keeps one turn: it is kept turned from the second frame in a
// row it is drawn at the same turn, and a new turn drops the last. Without a renderer a turn
// not kept yet is turned while it is drawn, so text whose turn changes every frame keeps
// only its upright entry.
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

  // `renderer` may be null: then entries hold surfaces only. `maxBytes` bounds the pixels of
  // the surfaces kept (the one just drawn stays, whatever its size).
  TextCache(SDL_Renderer* renderer, std::size_t maxBytes, rt::TracePort* trace);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // A text item drawn under `m` (its local units to output pixels): the entry to copy at its
  // own size, with its top-left at (x, y) and its alpha. Never mirrored: under a mirroring
  // transform the text turns about its own centre.
  // With `turnWhileDrawing`, `entry` is the upright entry, to be turned by `turn` (see
  // TurnSampler) with its origin at (x, y).
  struct Copy {
    const Entry* entry = nullptr;
    int x = 0, y = 0;
    std::uint8_t alpha = 0;
    bool turnWhileDrawing = false;
    Turn turn = kUpright;
    bool smooth = true;
    std::uint32_t colour = 0;  // RGB, as in the surfaces
  };
  Copy place(const rt::DrawItem& item, const rt::Affine& m, bool smooth);
  // Called before each picture's texts are placed.
  void beginFrame() { ++frame_; }

  // The text in a style, turned (resampled once, then kept). Null when there is no font or
  // nothing to draw.
  const Entry* get(std::string_view text, const TextStyle& style, const Turn& turn = kUpright);
  std::size_t size() const { return slots_.size(); }  // entries, turns seen once included
  std::size_t capacity() const { return kMaxEntries; }
  std::size_t bytes() const { return bytes_; }  // of the surfaces kept
  std::size_t maxBytes() const { return maxBytes_; }
  bool hasFont() const { return font_ != nullptr; }

 private:
  static constexpr std::size_t kMaxEntries = 256;
  struct Slot {
    std::string text;
    TextStyle style;
    Turn turn{};
    Entry entry;  // no surface: a turn seen once, to be turned while drawing
    std::uint64_t used = 0;
    std::uint64_t frame = 0;      // the last frame it was drawn in
    std::uint64_t turnedKey = 0;  // an upright slot's turned slot, 0 when none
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
  Slot* find(std::uint64_t key, std::string_view text, const TextStyle& style, const Turn& turn);
  Slot& add(std::uint64_t key, std::string_view text, const TextStyle& style, const Turn& turn);
  void evictOldest(std::uint64_t keep, std::uint64_t keepToo);  // the least used but those
  void release(Entry& e);
  const Entry* turned(std::string_view text, const TextStyle& style, const Turn& turn,
                      bool& whileDrawing);

  SDL_Renderer* renderer_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  rt::TracePort* trace_;
  TTF_Font* font_ = nullptr;  // the font at one size: whether there is a font at all
  bool ttf_ = false;
  void* fontData_ = nullptr;  // the font file, which every size reads from
  std::size_t fontSize_ = 0;
  std::vector<SizedFont> sized_;
  std::uint64_t clock_ = 0;
  std::unordered_map<std::uint64_t, Slot> slots_;
};

// The turn of an upright text surface: the box it covers from the text's origin and the alpha
// it has at each pixel of that box, sampled from the upright surface (bilinear when smooth).
class TurnSampler {
 public:
  TurnSampler(const SDL_Surface* upright, const TextCache::Turn& turn, bool smooth);
  bool ok() const { return ok_; }
  int x() const { return ox_; }  // the box, from the text's origin
  int y() const { return oy_; }
  int w() const { return w_; }
  int h() const { return h_; }
  // The columns of box row j outside which every alpha is 0: [from, to).
  void span(int j, int& from, int& to) const;
  unsigned alpha(int i, int j) const;  // at box pixel (i, j)

 private:
  const SDL_Surface* up_;
  double a_ = 1, b_ = 0, c_ = 0, d_ = 1, det_ = 1;
  int ox_ = 0, oy_ = 0, w_ = 0, h_ = 0;
  bool smooth_ = true, ok_ = false;
};

}  // namespace qm::sdl
