// Lisa cranks the torture table; each crank plays the killer on to his next stop.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/figure.h"
#include "runtime/rig.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

// Frames 55 and 75 end a crank without holding: she cranks on in a loop until the killer's
// clip stops her (the kill could not end if she held there with nothing to play her on).
std::span<const rt::CueRow> tortureTableSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {killer(3)}},
      {42, {lisaFace(12)}},
      {45, {steadyShake(6), sound(100), sound(668)}},
      {54, {killer(99)}},
      {55, {steadyShake(0)}},
      {65, {steadyShake(6), sound(100)}},
      {74, {killer(99)}},
      {75, {steadyShake(0)}},
      {85, {to("part_1")}},
      {86, {lisaFace(6), sound(670)}},
      {115, {resume(), hold()}},
  };
  return sheet;
}

// Both hands on the crank's grip: each crank takes them round once, high, out, low and back
// (44 to 54, 64 to 74); at 86 she lets go.
Poses cranking() {
  return {{1, "crankHigh"},  {44, "crankHigh"}, {47, "crankPush"}, {49, "crankLow"},
          {52, "crankPull"}, {54, "crankHigh"}, {64, "crankHigh"}, {67, "crankPush"},
          {69, "crankLow"},  {72, "crankPull"}, {74, "crankHigh"}, {85, "crankHigh"},
          {86, "crankHigh"}, {100, "stand"},    {115, "stand"}};
}

constexpr int kTurnFrom = 44, kTurnTo = 54, kLetGo = 86;
constexpr double kGripUp = 33.5;  // the grip's middle, above the hub on the crank's arm

rt::Vec2 nearFist(const rt::Rig& r, int frame) {
  return rt::boneMatrix(r, frame, kit::figure::kNearHand).apply({0, 5});
}

// The table's crank: its hub below her fist's highest point, amid the round the fist makes;
// its arm turned to the fist and stretched to reach it each frame, so the grip stays in her
// hands as it turns; upright (unturned) as she takes hold. Its own clip turns the wheels.
rt::Placement crank(const rt::Rig& r) {
  double low = 0;
  for (int f = kTurnFrom; f < kTurnTo; ++f) low += nearFist(r, f).y / (kTurnTo - kTurnFrom);
  const rt::Vec2 hub{nearFist(r, 1).x, low};
  std::vector<rt::Keyframe> keys;
  double turn = 0;
  for (int f = 1; f <= kLetGo; ++f) {
    const rt::Vec2 fist = nearFist(r, f);
    const double dx = fist.x - hub.x, dy = fist.y - hub.y;
    double to = (std::atan2(dy, dx) + std::numbers::pi / 2) * 180 / std::numbers::pi;
    if (!keys.empty()) to = std::max(turn, turn + std::remainder(to - turn, 360.0));
    turn = to;  // never back: the wheels turn one way
    keys.push_back({.frame = f,
                    .x = hub.x,
                    .y = hub.y,
                    .scaleY = std::clamp(std::hypot(dx, dy) / kGripUp, 0.25, 1.5),
                    .rotation = turn});
  }
  rt::Placement p = kit::keyed("crank", "Symbol117copy_553", kit::Frames(1, 115), {keys.front()});
  p.keys = std::move(keys);
  return p;
}

}  // namespace

void addLisaTortureTable(rt::ClassLibrary& lib) {
  rt::ClassDef d =
      lisaClip(lib, {"lisa_ob_torturetable__552",
                     115,
                     "crank",
                     tortureTableSheet(),
                     {{"part_1", 2}, {"part_2", kLetGo, 4}},  // letting go from mid-turn
                     {},
                     cranking()});
  d.placements.push_back(crank(*d.art.rig));
  lib.add(std::move(d));
}

}  // namespace qm::actors
