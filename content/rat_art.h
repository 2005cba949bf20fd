#pragma once
// A rat side on, drawn to stand out on dark floors, red wounds and the killer's clothes: grey
// fur in a pale outline, a pink ear, nose, feet and long tail, a black eye with a glint.
#include <vector>

#include "runtime/art.h"
#include "runtime/class_library.h"

namespace qm::kit {

struct RatPose {
  double x = 0, y = 0;  // the body's centre
  double dir = 1;       // +1 faces +x, -1 faces -x
  double tilt = 0;      // degrees, head down when positive
  double size = 1;      // 1: a body 16 long, the head and snout 10 more
  double stride = 0;    // -1..1, the feet's swing
  double swish = 0;     // -1..1, the tail's swing
};

// The rat's shapes, tail and feet first, into `out`.
void ratShapes(rt::ClassLibrary& lib, const RatPose& p, std::vector<rt::Shape>& out);

}  // namespace qm::kit
