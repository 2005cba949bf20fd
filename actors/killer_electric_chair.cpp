// The killer in the electric chair: struggling, jolted twice, his head burning from the
// second jolt on.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/xray.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFrames = 417;
constexpr int kBurnsFrom = 276;  // the burning head stands from the first hand-over on
constexpr int kDiesAt = 333;
constexpr int kSmokesFrom =
    160;  // the first shock's end     // after the last throe of the second shock

std::span<const rt::CueRow> electricChairSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(10), hold()}},
      {9, {face(9), sound(554)}},
      {17, {face(10)}},
      {25, {face(9)}},
      {29, {face(10)}},
      {33, {face(9)}},
      {59, {set("shots", 2)}},
      {66, {shotsDown(0, 0)}},
      {89, {sound(108), sound(520)}},
      {130, {sound(442), to("part_2")}},
      {159, {to("part_31")}},
      {160, {face(9)}},
      {276, {resume(), hold()}},
      {278, {face(19)}},
      {279, {shake(6)}},
      {280, {sound(88)}},
      {286, {shake(6)}},
      {299, {shake(6)}},
      {332, {shake(6)}},
      {417, {resume(), hold()}},
  };
  return sheet;
}

// Strapped in the chair: he strains against the straps, shakes through the first shock's loop,
// slumps after it, twitching, and dies in the second, jolted where he slumps.
Poses strappedIn() {
  return {
      {1, "chairStrapped"},   {9, "chairStrainA"},   {17, "chairStrapped"}, {25, "chairStrainB"},
      {33, "chairStrapped"},  {60, "chairStrapped"}, {80, "chairStrainA"},  {100, "chairStrainB"},
      {130, "chairStrapped"}, {131, "chairStrainA"}, {138, "chairStrainB"}, {145, "chairStrainA"},
      {152, "chairStrainB"},  {159, "chairStrainA"}, {160, "chairStrainA"}, {220, "chairSlump"},
      {234, "chairSlump"},    {236, "chairTwitchA"}, {240, "chairSlump"},   {250, "chairSlump"},
      {251, "chairTwitchB"},  {254, "chairSlump"},   {264, "chairSlump"},   {266, "chairTwitchA"},
      {270, "chairSlump"},    {276, "chairSlump"},   {279, "chairJoltA"},   {283, "chairSlump"},
      {287, "chairJoltB"},    {292, "chairSlump"},   {299, "chairJoltA"},   {304, "chairSlump"},
      {332, "chairSlump"},    {417, "chairDead"}};
}

// The electrode strapped on his head, its lead running back towards the chair's post; the
// leather straps on his wrists and ankles.
void addElectrodeCap(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  constexpr rt::Colour kLeather{96, 60, 34};
  lib.add(kit::makeClass("killer_chair_strap", 1,
                         kit::art(lib, {kit::rect(-6, -4, 12, 8, kLeather, c::kDark, 1),
                                        kit::rect(-2, -2, 4, 4, c::kSteel)})));
  lib.add(
      kit::makeClass("killer_electrode_cap", 1,
                     kit::art(lib, {kit::line(lib, {{4, -38}, {10, -48}, {20, -52}}, c::kDark, 3),
                                    kit::rect(-13, -38, 26, 9, c::kSteel, c::kDark, 1),
                                    kit::rect(-15, -31, 30, 4, c::kDark)})));
}

std::vector<rt::Placement> strapsAndCap() {
  namespace f = kit::figure;
  std::vector<rt::Placement> out{f::onBone(
      kit::place("", "killer_electrode_cap", kit::At(0, 0), kit::Frames(1, kFrames)), f::kHead)};
  // The electrode smokes from the first shock on, while he hangs slumped.
  out.push_back(f::onBone(
      kit::place("", "smokeWisp", kit::At(4, -46), kit::Frames(kSmokesFrom, kBurnsFrom + 1)),
      f::kHead));
  for (int bone : {f::kFarHand, f::kNearHand, f::kFarFoot, f::kNearFoot})
    out.push_back(f::onBone(
        kit::place("", "killer_chair_strap", kit::At(0, 0), kit::Frames(1, kFrames)), bone));
  return out;
}

}  // namespace

void addKillerElectricChair(rt::ClassLibrary& lib) {
  addElectrodeCap(lib);
  // part_2 lies between the countdown's set at 59 and its step at 66, so the loop's second
  // pass resumes the scene; part_4 and part_5 hand over after the scene's waits.
  rt::ClassDef d = killerClip(
      lib, {"killer_killed_electricchair__903",
            kFrames,
            "electric chair",
            electricChairSheet(),
            {{"part_1", 2}, {"part_2", 60}, {"part_31", 131}, {"part_4", 160}, {"part_5", 278}},
            strapsAndCap(),
            strappedIn()});
  // One burning head through the second shock, so that it keeps the fire it takes from the
  // trigger; at his death the dead face, burning still.
  headFrom(d, kBurnsFrom, "killer_tetecopy16_910");
  headFrom(d, kDiesAt, kBurntDeadHead);
  // His bones show through him, over his heads, in the pose he takes while the flash is on.
  for (rt::Placement& p : xrayBones(lib, kFrames)) d.placements.push_back(std::move(p));
  lib.add(std::move(d));
}

}  // namespace qm::actors
