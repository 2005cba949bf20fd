#pragma once
// What both ways of drawing share: the margins' colour and the smoothing of each quality.
#include <cstddef>

#include "runtime/art.h"
#include "runtime/ports.h"

namespace qm::sdl {

inline constexpr rt::Colour kMarginColour{8, 8, 11, 255};
// The text cache's bound: a few screens of text at 1920 x 1080.
inline constexpr std::size_t kTextCacheBytes = 4u << 20;

// Edge and text smoothing for a quality setting: high and best smooth every edge, low
// smooths nothing.
struct Smoothing {
  bool edges = true, text = true;
  static Smoothing of(rt::Quality q) {
    return {q == rt::Quality::High || q == rt::Quality::Best, q != rt::Quality::Low};
  }
};

}  // namespace qm::sdl
