#pragma once
// The blink countdown of a head on faces 1 to 8: after `timer` ticks the eyes child plays one
// blink from its frame 2, and the next wait is drawn as 15 + 60 r ticks.
#include "runtime/clip.h"

namespace qm::actors {

struct Blink {
  static constexpr int kLastFaceWithEyes = 8;
  double timer = 30;

  // One tick of a head standing on `face`; faces above 8 leave the countdown where it is.
  void step(rt::Clip& head, int face);
};

}  // namespace qm::actors
