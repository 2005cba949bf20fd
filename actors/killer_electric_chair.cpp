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
constexpr int kDiesAt = 333;     // after the last throe of the second shock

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
// slumps after it, and dies in the second, jolted where he slumps.
Poses strappedIn() {
  return {{1, "sitTied"},      {9, "sitStrainA"},   {17, "sitTied"},     {25, "sitStrainB"},
          {33, "sitTied"},     {60, "sitTied"},     {80, "sitStrainA"},  {100, "sitStrainB"},
          {130, "sitTied"},    {131, "sitStrainA"}, {138, "sitStrainB"}, {145, "sitStrainA"},
          {152, "sitStrainB"}, {159, "sitStrainA"}, {160, "sitStrainA"}, {220, "sitSlump"},
          {276, "sitSlump"},   {279, "sitJoltA"},   {283, "sitSlump"},   {287, "sitJoltB"},
          {292, "sitSlump"},   {299, "sitJoltA"},   {304, "sitSlump"},   {332, "sitSlump"},
          {417, "sitDead"}};
}

// The electrode strapped on his head, its lead running back towards the chair's post.
void addElectrodeCap(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  lib.add(
      kit::makeClass("killer_electrode_cap", 1,
                     kit::art(lib, {kit::line(lib, {{4, -38}, {10, -48}, {20, -52}}, c::kDark, 3),
                                    kit::rect(-13, -38, 26, 9, c::kSteel, c::kDark, 1),
                                    kit::rect(-15, -31, 30, 4, c::kDark)})));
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
            {kit::figure::onBone(
                kit::place("", "killer_electrode_cap", kit::At(0, 0), kit::Frames(1, kFrames)),
                kit::figure::kHead)},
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
