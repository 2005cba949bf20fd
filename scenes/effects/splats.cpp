// The easing splats: the screen splat `BloodType_Screen` that `animBlood` throws on the
// interface, blood on the glass itself, and the scene splat `BloodType_4_292`, blood in the
// room. Each has 99 frames of spreading (its drips run down) and an inner shape `boxx` with 8
// looks.
#include <cmath>
#include <numbers>
#include <utility>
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

// Blood on the glass: a wet, see-through blot with a lobed edge, a darker core and the shine of
// the light on it, drops flung out around it.
std::vector<rt::Shape> screenLooks(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> shapes;
  for (int n = 1; n <= kLooks; ++n) {
    std::vector<rt::Vec2> edge;
    constexpr int kPoints = 20;
    for (int i = 0; i < kPoints; ++i) {
      const double a = 2 * std::numbers::pi * i / kPoints;
      const double r = 26 * (1 + 0.22 * std::sin(a * (3 + n % 3) + n) + 0.1 * std::cos(a * 7 + n));
      edge.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
    }
    shapes.push_back(onFrame(polygon(lib, std::move(edge), colour::kScreenBlood), n));
    shapes.push_back(onFrame(ellipseAround(At(2, 3), 15, 12, colour::kScreenBloodCore), n));
    shapes.push_back(onFrame(ellipseAround(At(-9, -11), 7, 3.5, colour::kShine), n));
    shapes.push_back(onFrame(ellipseAround(At(-14, -6), 1.8, 1.8, colour::kShine), n));
    const int flung = 4 + n % 4;
    for (int i = 0; i < flung; ++i) {
      const double a = (n * 53 + i * 360.0 / flung) * std::numbers::pi / 180;
      const double d = 36 + 9 * ((n + i) % 3), r = 2 + (n * i) % 4;
      shapes.push_back(onFrame(
          ellipseAround(At(d * std::cos(a), d * std::sin(a)), r, r, colour::kScreenBlood), n));
    }
  }
  return shapes;
}

// Runs of blood down the glass from the blot, each ending in a bead: full length at scale 1.
std::vector<rt::Shape> screenDrips(rt::ClassLibrary& lib) {
  struct Run {
    double x, w, length;
  };
  constexpr Run kRuns[] = {
      {-18, 2.5, 90}, {-7, 3.5, 190}, {4, 3, 130}, {14, 2.5, 230}, {22, 2, 70}};
  std::vector<rt::Shape> shapes;
  for (const Run& r : kRuns) {
    const auto x = static_cast<float>(r.x), w = static_cast<float>(r.w),
               len = static_cast<float>(r.length);
    shapes.push_back(
        polygon(lib, {{x - w / 2, 0}, {x + w / 2, 0}, {x + w * 0.2f, len}, {x - w * 0.2f, len}},
                colour::kScreenBlood));
    shapes.push_back(ellipseAround(At(r.x, r.length), r.w * 0.9, r.w * 1.2, colour::kScreenBlood));
  }
  return shapes;
}

rt::ClassDef splat(std::string name, const SplatData& data, std::string looks, std::string drip) {
  rt::ClassDef d = makeClass(std::move(name), kFrames, {},
                             {keyed("drip", std::move(drip), Frames(1, kFrames),
                                    {stretchKey(1, 0.05), stretchKey(kFrames, 1)}),
                              place("boxx", std::move(looks), At(0, 0), Frames(1, kFrames))});
  d.make = easingSplat(data);
  return d;
}

}  // namespace

void addSplats(rt::ClassLibrary& lib) {
  for (auto [name, shapes] :
       {std::pair{"bloodSplatLooks", looks()}, std::pair{"bloodScreenLooks", screenLooks(lib)}}) {
    rt::ClassDef shape = makeClass(name, kLooks, art(lib, std::move(shapes)));
    shape.cues = stopOnFirstFrame();
    lib.add(std::move(shape));
  }
  lib.add(makeClass("bloodSplatDrip", 1, art(lib, drips())));
  lib.add(makeClass("bloodScreenDrip", 1, art(lib, screenDrips(lib))));
  lib.add(splat("BloodType_Screen", kScreen, "bloodScreenLooks", "bloodScreenDrip"));
  lib.add(splat("BloodType_4_292", kScene, "bloodSplatLooks", "bloodSplatDrip"));
}

}  // namespace qm::effects
