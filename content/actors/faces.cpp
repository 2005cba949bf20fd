/*
 * Draws heads and eyes as plain shapes. Some stay for the whole clip and others are tied to
 * frames, so the frame shown picks the face or the eyes.
 */
#include "content/actors/faces.h"

#include <string>

#include "content/actors/sketch.h"

namespace qm::actors::content {

namespace c = sketch::colour;

std::vector<rt::Shape> faceFrames(rt::ClassLibrary& lib, int frames, rt::Colour skin,
                                  rt::Colour hair) {
  std::vector<rt::Shape> s{sketch::oval(-14, -16, 28, 32, skin, c::kDark, 1.5f),
                           sketch::box(-14, -18, 28, 7, hair)};
  for (int f = 1; f <= frames; ++f) {
    // The height repeats every four faces: 3, 5, 7, then 1.
    const double open = 1 + (f % 4) * 2;  // the mouth opens wider face by face
    s.push_back(sketch::onFrames(sketch::box(-6, 6, 12, open, c::kDark), f, f));
    s.push_back(sketch::onFrames(sketch::text(lib, -12, -34, 24, 10, std::to_string(f), 8), f, f));
  }
  return s;
}

std::vector<rt::Shape> eyeFrames() {
  // Open eyes on frame 1, a closed line from frame 2 on.
  return {sketch::onFrames(sketch::oval(-8, -3, 5, 5, c::kDark), 1, 1),
          sketch::onFrames(sketch::oval(3, -3, 5, 5, c::kDark), 1, 1),
          sketch::onFrames(sketch::box(-8, -1, 16, 2, c::kDark), 2, kEyeFrames)};
}

}  // namespace qm::actors::content
