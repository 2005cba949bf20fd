/*
 * Counts corner presses from one pointer sample a frame: a held frame inside the corner arms the
 * flag, and the first released frame counts the press once, wherever the pointer then is.
 */
#include "ui/dev_gesture.h"

#include "runtime/screen_fit.h"

namespace qm::ui {

bool DevGesture::step(bool down, rt::Vec2 at) {
  const bool inCorner =
      at.x >= rt::kDesignW - kCorner && at.x <= rt::kDesignW && at.y >= 0 && at.y <= kCorner;
  if (down) {
    if (inCorner) flag_ = 2;
    return false;
  }
  if (flag_ != 2) return false;
  flag_ = 1;
  // Equality makes this true only on the seventh release; the eighth still counts but returns
  // false.
  return ++count_ == kPresses;
}

}  // namespace qm::ui
