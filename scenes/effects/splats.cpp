// The easing splats: the screen splat `BloodType_Screen` that `animBlood` throws on the
// interface, and the scene splat `BloodType_4_292`. Each has 99 frames of spreading (its
// drips run down) and an inner shape `boxx` with 8 looks.
#include <cmath>
#include <numbers>
#include <vector>

#include "content/art_kit.h"
#include "runtime/cue.h"
#include "scenes/effects/easing_splat.h"
#include "scenes/effects/effect_colours.h"
#include "scenes/effects/groups.h"

namespace qm::effects {

using namespace kit;

namespace {

constexpr int kFrames = 99;
constexpr int kLooks = 8;
const SplatData kScreen{.looks = kLooks, .fadesOut = true};
const SplatData kScene{.looks = kLooks, .fadesOut = false};

// Look n: a blot with 3 + n % 4 spatters around it, each look turned its own way.
std::vector<rt::Shape> looks() {
  std::vector<rt::Shape> shapes;
  for (int n = 1; n <= kLooks; ++n) {
    shapes.push_back(
        onFrame(ellipseAround(At(0, 0), 24 + 2 * (n % 3), 20 + 3 * (n % 2), colour::kSplat), n));
    const int spatters = 3 + n % 4;
    for (int i = 0; i < spatters; ++i) {
      const double a = (n * 47 + i * 360.0 / spatters) * std::numbers::pi / 180;
      const double d = 30 + 6 * ((n + i) % 3), r = 4 + (n * i) % 5;
      shapes.push_back(onFrame(
          ellipseAround(At(d * std::cos(a), d * std::sin(a)), r, r, colour::kSplatDark), n));
    }
  }
  return shapes;
}

// Three drips hanging from the blot, full length at scale 1.
std::vector<rt::Shape> drips() {
  return {
      {.kind = rt::ShapeKind::Rect, .box = {-14, 0, 5, 46}, .fill = colour::kSplat},
      {.kind = rt::ShapeKind::Rect, .box = {-2, 0, 6, 70}, .fill = colour::kSplat},
      {.kind = rt::ShapeKind::Rect, .box = {10, 0, 4, 34}, .fill = colour::kSplat},
  };
}

rt::ClassDef splat(std::string name, const SplatData& data) {
  rt::ClassDef d = makeClass(std::move(name), kFrames, {},
                             {keyed("drip", "bloodSplatDrip", Frames(1, kFrames),
                                    {stretchKey(1, 0.05), stretchKey(kFrames, 1)}),
                              place("boxx", "bloodSplatLooks", At(0, 0), Frames(1, kFrames))});
  d.make = easingSplat(data);
  return d;
}

}  // namespace

void addSplats(rt::ClassLibrary& lib) {
  rt::ClassDef shape = makeClass("bloodSplatLooks", kLooks, art(lib, looks()));
  shape.cues = stopOnFirstFrame();
  lib.add(std::move(shape));
  lib.add(makeClass("bloodSplatDrip", 1, art(lib, drips())));
  lib.add(splat("BloodType_Screen", kScreen));
  lib.add(splat("BloodType_4_292", kScene));
}

}  // namespace qm::effects
