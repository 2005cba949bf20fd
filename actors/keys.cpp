// The losing scene: Lisa reaches for the keys; the killer comes up behind her and cuts her
// down, sending her parts 2 and 3.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/held.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;
namespace {

constexpr int kLisaFrames = 180, kKillerFrames = 140;
constexpr int kLisaReach = 60, kLisaTurned = 100, kLisaStruck = 120;  // her part labels
constexpr int kKillerLoop = 110;
// He runs in from this far to the right of where he strikes: his run is his own, so that it
// goes on while the scene waits on him.
constexpr double kRunUp = 450;
// He stops a step short of her, his blade clear of her raised hands, and lunges in with the
// stab; after the blow he steps back off her as she falls.
constexpr double kShort = -95, kStepBack = -70;  // his figure faces the other way: off to the right

std::span<const rt::CueRow> lisaKeysSheet() {
  static const std::vector<rt::CueRow> sheet{
      {53, {resume()}},
      {95, {to("part_1")}},
      {105, {hold()}},
      {180, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> killerKeysSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(504)}},
      {17, {sound(512)}},
      {34, {resume(), sound(674)}},
      {41, {lisa(2)}},
      {57, {resume(), sound(14)}},
      {63, {lisa(3), shake(20), sound(58), sound(60), sound(150), sound(675), screenBlood(2, 10)}},
      {104, {sound(508)}},
      {140, {to("part_1")}},
  };
  return sheet;
}

// Lisa stretches up for the keys on the wall, turns round at the killer and, struck in the
// chest, falls back onto the floor.
Poses lisaKeys() {
  return {{1, "stand"},
          {20, "reachHigh"},
          {kLisaReach, "reachHigh"},
          {78, "reachMid"},
          {95, "reachHigh"},
          {kLisaTurned, "surprised", rt::Ease::Out},
          {105, "scared"},
          {kLisaStruck, "stagger", rt::Ease::Out},
          {125, "thrown"},
          {133, "lieBack", rt::Ease::In},
          {kLisaFrames, "lieBack"}};
}

// The killer runs up behind her with his blade, raises it and drives it into her chest on his
// 63; then he steps back from her, the blade held out from his side, and wipes it.
Poses killerKeys() {
  Poses p = kit::figure::walk(1, 26, -kRunUp, kShort, 8, "runA", "runB");
  for (const kit::figure::Key& k : Poses{{30, "stand", rt::Ease::InOut, kShort},
                                         {40, "swingBack", rt::Ease::InOut, kShort},
                                         {55, "swingBack", rt::Ease::Hold, kShort},
                                         {62, "swingBack", rt::Ease::InOut, kShort / 8},
                                         {63, "stab", rt::Ease::Out},
                                         {70, "stab"},
                                         {80, "torchHold", rt::Ease::InOut, kStepBack},
                                         {95, "stand", rt::Ease::InOut, kStepBack},
                                         {kKillerLoop, "torchHold", rt::Ease::InOut, kStepBack},
                                         {125, "wipeA", rt::Ease::InOut, kStepBack},
                                         {kKillerFrames, "torchHold", rt::Ease::InOut, kStepBack}})
    p.push_back(k);
  return p;
}

// The blade's cut across her back and the blood bursting from it.
std::vector<rt::Placement> lisaKeysParts() {
  namespace fig = kit::figure;
  const auto onBack = [](const char* cls) {
    return fig::onBone(kit::place("", cls, kit::At(-2, -28), kit::Frames(kLisaStruck, kLisaFrames)),
                       fig::kTorso);
  };
  return {onHand("keys", "lisa_held_keys", kLisaReach), onBack("lisa_back_cut"),
          onBack("BloodType_6_part2__204")};
}

}  // namespace

void addKeys(rt::ClassLibrary& lib) {
  addHeld(lib, "lisa_held_keys", kit::props::Object::Keys, 14, 18);
  lib.add(kit::makeClass(
      "lisa_back_cut", 1,
      kit::art(lib, {kit::polygon(lib, {{-9, -8}, {9, 6}, {7, 9}, {-10, -5}}, kit::cast::kBlood),
                     kit::rect(-2, 2, 3, 12, kit::cast::kBlood)})));
  lib.add(lisaClip(lib, {"lisa_ob_keys__832",
                         kLisaFrames,
                         "keys",
                         lisaKeysSheet(),
                         {{"part_1", kLisaReach}, {"part_2", kLisaTurned}, {"part_3", kLisaStruck}},
                         lisaKeysParts(),
                         lisaKeys()}));
  lib.add(killerClip(lib, {"killer_slice_keys__835",
                           kKillerFrames,
                           "blade",
                           killerKeysSheet(),
                           {{"part_1", kKillerLoop}},
                           {onHand("blade", "killer_held_machete")},
                           killerKeys()}));
}

}  // namespace qm::actors
