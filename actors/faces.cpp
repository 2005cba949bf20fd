#include "actors/faces.h"

#include <string>

#include "content/art_kit.h"

namespace qm::actors {

namespace c = kit::cast;

std::vector<rt::Shape> faceFrames(rt::ClassLibrary& lib, int frames, rt::Colour skin,
                                  rt::Colour hair) {
  std::vector<rt::Shape> s{kit::ellipse(-14, -16, 28, 32, skin, c::kDark, 1.5f),
                           kit::rect(-14, -18, 28, 7, hair)};
  for (int f = 1; f <= frames; ++f) {
    const double open = 1 + (f % 4) * 2;  // the mouth opens wider face by face
    s.push_back(kit::onFrames(kit::rect(-6, 6, 12, open, c::kDark), f, f));
    s.push_back(kit::onFrames(
        kit::label(lib, -12, -34, 24, 10, std::to_string(f), 8, kit::cast::kInk), f, f));
  }
  return s;
}

std::vector<rt::Shape> eyeFrames() {
  return {kit::onFrames(kit::ellipse(-8, -3, 5, 5, c::kDark), 1, 1),
          kit::onFrames(kit::ellipse(3, -3, 5, 5, c::kDark), 1, 1),
          kit::onFrames(kit::rect(-8, -1, 16, 2, c::kDark), 2, kEyeFrames)};
}

}  // namespace qm::actors
