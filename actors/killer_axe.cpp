// The killer in the axe kill: strapped upright, the first blow, the mask, and the four limbs
// the scene takes one by one; and his pose before the first blow.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;
using kit::rect;

namespace {

constexpr int kFrames = 336;
constexpr int kLegFall = 20;

std::span<const rt::CueRow> axeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {65, {resume(), sound(18)}},
      {78, {shake(15), floorBlood(), sound(72), sound(524)}},
      {115, {resume(), shake(7), sound(158), sound(158), hold()}},
      {116, {sound(98)}},
      {132, {sound(20), sound(38), sound(68)}},
      {136, {to("part_2")}},
      {200, {to("part_4")}},
      {245, {to("part_6")}},
      {285, {to("part_8")}},
      {289, {sound(551), sound(553)}},
      {335, {hold()}},
      {336, {hold()}},
  };
  return sheet;
}

// An arm hangs still until the scene hides it; a leg, played from frame 2, gives way.
void addLimbs(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("killer_axe_arm", 1,
                         kit::art(lib, {rect(-5, 0, 10, 44, c::kKiller, c::kDark, 1),
                                        rect(-5, 44, 10, 10, c::kKillerSkin)})));
  std::vector<rt::Shape> leg;
  for (int f = 1; f <= kLegFall; ++f) {
    const double tilt = f == 1 ? 0 : 2.0 * f;
    leg.push_back(kit::onFrames(rect(-7 + tilt, tilt, 14, 40, c::kDark), f, f));
  }
  leg.push_back(kit::onFrames(rect(-8, -4, 16, 8, c::kBlood), 2, kLegFall));
  static const std::vector<rt::CueRow> fall{{1, {hold()}}, {kLegFall, {hold()}}};
  rt::ClassDef d = kit::makeClass("killer_axe_leg", kLegFall, kit::art(lib, std::move(leg)));
  d.cues = fall;
  lib.add(std::move(d));
}

std::vector<rt::Placement> limbs(int frames) {
  return {kit::place("arm_1", "killer_axe_arm", kit::At(-28, -108), kit::Frames(1, frames)),
          kit::place("arm_2", "killer_axe_arm", kit::At(28, -108), kit::Frames(1, frames)),
          kit::place("leg_1", "killer_axe_leg", kit::At(-12, -40), kit::Frames(1, frames)),
          kit::place("leg_2", "killer_axe_leg", kit::At(12, -40), kit::Frames(1, frames))};
}

}  // namespace

void addKillerAxe(rt::ClassLibrary& lib) {
  addLimbs(lib);
  lib.add(killerClip(lib, {"killer_axe_rest", 1, "strapped", {}}));
  // The odd parts run into the loop of the even part after them, where the killer waits for
  // the next blow; part_1 comes after the hand-over at 115.
  lib.add(killerClip(lib, {"killer_killed_axe__930",
                           kFrames,
                           "axe",
                           axeSheet(),
                           {{"part_1", 116},
                            {"part_2", 133},
                            {"part_3", 137},
                            {"part_4", 180},
                            {"part_5", 201},
                            {"part_6", 230},
                            {"part_7", 246},
                            {"part_8", 270},
                            {"part_9", 286}},
                           limbs(kFrames)}));
}

}  // namespace qm::actors
