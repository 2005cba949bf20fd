// The easing splats: the screen splat `BloodType_Screen` that `animBlood` throws on the
// interface, and the scene splat `BloodType_4_292`. Each has 99 frames of spreading (its
// drips run down) and an inner shape `boxx` with 8 looks.
#include <cmath>
#include <numbers>
#include <vector>

#include "content/effects/effect_art.h"
#include "content/effects/groups.h"
#include "runtime/cue.h"
#include "scenes/effects/easing_splat.h"

namespace qm::effects::content {

namespace {

constexpr int kFrames = 99;
constexpr int kLooks = 8;
const SplatData kScreen{.looks = kLooks, .fadesOut = true};
const SplatData kScene{.looks = kLooks, .fadesOut = false};

std::span<const rt::CueRow> stopOnFirst() {
  static const std::vector<rt::CueRow> sheet{{1, {rt::cue::stop()}}};
  return sheet;
}

// Look n: a blot with 3 + n % 4 spatters around it, each look turned its own way.
std::vector<rt::Shape> looks() {
  std::vector<rt::Shape> shapes;
  for (int n = 1; n <= kLooks; ++n) {
    shapes.push_back(onFrame(ellipse(0, 0, 24 + 2 * (n % 3), 20 + 3 * (n % 2), colour::kSplat), n));
    const int spatters = 3 + n % 4;
    for (int i = 0; i < spatters; ++i) {
      const double a = (n * 47 + i * 360.0 / spatters) * std::numbers::pi / 180;
      const double d = 30 + 6 * ((n + i) % 3), r = 4 + (n * i) % 5;
      shapes.push_back(
          onFrame(ellipse(d * std::cos(a), d * std::sin(a), r, r, colour::kSplatDark), n));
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
  rt::ClassDef d = effectClass(
      std::move(name), kFrames, {},
      {keyed("drip", "bloodSplatDrip", 1, kFrames, {stretchKey(1, 0.05), stretchKey(kFrames, 1)}),
       at("boxx", "bloodSplatLooks", 1, kFrames)});
  d.make = easingSplat(data);
  return d;
}

}  // namespace

void addSplats(rt::ClassLibrary& lib) {
  rt::ClassDef shape = effectClass("bloodSplatLooks", kLooks, keep(lib, looks()));
  shape.cues = stopOnFirst();
  lib.add(std::move(shape));
  lib.add(effectClass("bloodSplatDrip", 1, keep(lib, drips())));
  lib.add(splat("BloodType_Screen", kScreen));
  lib.add(splat("BloodType_4_292", kScene));
}

}  // namespace qm::effects::content
