// The killer on the torture table: dragged, strapped, cranked, and his blood spray.
#include <string>
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> tortureTableSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(10), hold()}},
      {11, {face(9), sound(556)}},
      {19, {face(10)}},
      {27, {face(9)}},
      {31, {face(10)}},
      {35, {face(9)}},
      {51, {sound(584)}},
      {58, {face(15)}},
      {62, {face(20)}},
      {73, {face(15)}},
      {76, {face(9), sound(108)}},
      {95, {to("part_2")}},
      {102, {face(11), sound(98)}},
      {134, {hold()}},
      {136, {sound(98), sound(532), sound(540)}},
      {139, {shake(25)}},
      {140, {sound(102), sound(26)}},
      {169, {hold()}},
      {173, {face(9)}},
      {183, {hold()}},
      {187, {sound(534), sound(542), sound(106), sound(62), sound(186), shake(25)}},
      {215, {hold()}},
      {216,
       {resume(), lisa(0), face(14), shake(25), steadyShake(0), sound(58), sound(64), shirtBlood(2),
        spray("blood_1", 20, 10, -20, 0), spray("blood_2", 20, 10, -20, 0)}},
      {220, {screenBlood(5, 33), sound(536)}},
      {255, {siblingToAndStop("tortureTable", 2), sound(108)}},
      {329, {lisa(2), hold()}},
  };
  return sheet;
}

// Torn, he lies as low as stretched, his back flat on the board and his wrists on the roller.
constexpr double kTornDrop = 4;
constexpr int kTear = 216, kDead = 240;
constexpr int kOnRack = 51;  // part 2: laid on the rack, his wrists already strapped
// Ticks he eases into a part from where a pull or the scene caught him: no leg snaps down.
constexpr int kSettle = 4;

// Dragged by the ankles (each pull restarts part 1): his legs lifted into her hands from the
// first frame, arms trailing. On the
// table (the part 2 loop) he lies flat and stirs; each crank stretches him further until the
// last one tears him (216).
Poses onTheTable() {
  return {{1, "draggedA"},
          {2, "draggedA"},
          {8, "draggedA"},
          {16, "draggedA"},
          {27, "draggedB"},
          {38, "draggedA"},
          {50, "draggedB"},
          {51, "lieArmsUp"},
          {62, "strainA"},
          {73, "lieArmsUp"},
          {84, "strainB"},
          {95, "lieArmsUp"},
          {96, "lieArmsUp"},
          {134, "stretched"},
          {140, "strainA"},
          {169, "stretched"},
          {176, "strainB"},
          {183, "stretched"},
          {190, "strainA"},
          {215, "stretched"},
          {216, "tornOnRack", rt::Ease::Out, 0, kTornDrop},
          {240, "tornOnRack", rt::Ease::InOut, 0, kTornDrop},
          {329, "tornOnRack", rt::Ease::InOut, 0, kTornDrop}};
}

// The last crank tears him open at the waist: a ragged wet split, torn flesh in it.
void addTear(rt::ClassLibrary& lib) {
  constexpr rt::Colour kWet{225, 40, 48};
  namespace c = kit::cast;
  lib.add(kit::makeClass(
      "killer_rack_tear", 1,
      kit::art(lib, {kit::polygon(lib,
                                  {{-13, -4},
                                   {-8, -9},
                                   {-3, -5},
                                   {2, -10},
                                   {7, -5},
                                   {13, -9},
                                   {13, 4},
                                   {7, 8},
                                   {2, 3},
                                   {-3, 8},
                                   {-8, 4},
                                   {-13, 7}},
                                  kWet),
                     kit::ellipseAround(kit::At(0, 0), 9, 2.5, rt::Colour{90, 8, 12}),
                     kit::ellipseAround(kit::At(-5, 1), 3, 2, rt::Colour{232, 150, 140}),
                     kit::ellipseAround(kit::At(5, -1), 2.5, 1.8, rt::Colour{232, 150, 140})})));
  // The leather strap round each wrist and its cord to the roller beyond his hands; torn free,
  // the strap alone.
  const rt::Shape cuff = kit::rect(-5, 2, 10, 5, {90, 60, 36}, c::kDark, 1);
  lib.add(kit::makeClass("killer_rack_strap", 1,
                         kit::art(lib, {kit::line(lib, {{0, 6}, {0, 20}}, c::kDark, 2), cuff})));
  lib.add(kit::makeClass("killer_rack_cuff", 1, kit::art(lib, {cuff})));
}

// Stretched at each crank, the skin of his waist strains red, then splits and bleeds.
void addStrain(rt::ClassLibrary& lib) {
  constexpr rt::Colour kRaw{200, 60, 60, 200}, kWet{225, 40, 48};
  for (int stage = 1; stage <= 3; ++stage) {
    std::vector<rt::Shape> s;
    for (int i = 0; i < 2 * stage; ++i) {
      const double y = -9 + i * (18.0 / (2 * stage));
      s.push_back(kit::line(lib, {{-10, y}, {10, y + 1}}, kRaw, 1.2f));
    }
    if (stage == 3) s.push_back(kit::line(lib, {{-11, 0}, {-3, -2}, {4, 1}, {11, -1}}, kWet, 2));
    lib.add(kit::makeClass("killer_rack_strain_" + std::to_string(stage), 1,
                           kit::art(lib, std::move(s))));
  }
}

// The strain of the stretch from `from` to `to`, at the waist where he will tear.
rt::Placement strain(int stage, int from, int to) {
  return kit::figure::onBone(kit::place("", "killer_rack_strain_" + std::to_string(stage),
                                        kit::At(0, -8), kit::Frames(from, to)),
                             kit::figure::kTorso);
}

rt::Placement onWrist(std::string name, int bone, bool torn) {
  return kit::figure::onBone(
      torn ? kit::place(std::move(name), "killer_rack_cuff", kit::At(0, 0), kit::Frames(kTear, 329))
           : kit::place(std::move(name), "killer_rack_strap", kit::At(0, 0),
                        kit::Frames(kOnRack, kTear - 1)),
      bone);
}

// A spray from the tear, kept close to it.
rt::Placement fromTear(std::string name, double along, int from, int to) {
  return kit::figure::onBone(
      kit::keyed(std::move(name), "bloodDropEmitter", kit::Frames(from, to),
                 {rt::Keyframe{.y = along, .scaleX = 0.45, .scaleY = 0.45, .rotation = 90}}),
      kit::figure::kTorso);
}

}  // namespace

// He lies feet first towards Lisa, who drags him and then cranks the table from his head's end.
void addKillerTortureTable(rt::ClassLibrary& lib) {
  addTear(lib);
  addStrain(lib);
  rt::ClassDef d = killerClip(
      lib, {"killer_killed_torturetable__534",
            329,
            "torture table",
            tortureTableSheet(),
            {{"part_1", 2, kSettle}, {"part_2", 51, kSettle}, {"part_3", 96, kSettle}},
            {onWrist("strap_far", kit::figure::kFarHand, false),
             onWrist("strap_far", kit::figure::kFarHand, true), fromTear("blood_1", -10, 216, 329),
             fromTear("blood_2", -5, 216, 329),
             kit::figure::onBone(
                 kit::place("tear", "killer_rack_tear", kit::At(0, -8), kit::Frames(216, 329)),
                 kit::figure::kTorso),
             onWrist("strap_near", kit::figure::kNearHand, false),
             onWrist("strap_near", kit::figure::kNearHand, true), strain(1, 135, 169),
             strain(2, 170, 183), strain(3, 184, 215)},
            onTheTable(),
            {},
            true});
  deadHeadFrom(d, kDead);  // the scream spent, he is gone
  lib.add(std::move(d));
}

}  // namespace qm::actors
