#pragma once
// The slow float of a screen's logo or box along the two curves of a `moveBoxx` clip.
#include "runtime/clip.h"

namespace qm::ui {

struct DriftRow {
  double stadeX, stadeY, powerX, powerY, powerR;
  bool easeRotation;
};
inline constexpr DriftRow kDriftMenuLogo{50, 190, 0.5, 0.5, 0.1, true};
inline constexpr DriftRow kDriftMenuChars{100, 240, 0.5, 0.5, 0, true};
inline constexpr DriftRow kDriftCredits{100, 240, 0.5, 0.5, 0.1, false};
inline constexpr DriftRow kDriftChapterDone{50, 190, 0.5, 0.5, 0, true};

class Drift {
 public:
  // One step; the first one makes the curves and keeps the child's rest position.
  void step(rt::Clip& floated, const DriftRow& row, int txType);
  void clear() { moveBoxx.reset(); }

  rt::ClipRef moveBoxx;
  double sX = 0, sY = 0, sR = 0, stadeX = 0, stadeY = 0, speedX = 1, speedY = 1;
  double powerX = 0, powerY = 0, powerR = 0;

 private:
  void start(rt::Clip& floated, const DriftRow& row);
};

}  // namespace qm::ui
