// Kill 8, the guillotine: the killer under the blade, after the lug lead-in in the dark; Lisa
// cuts the rope with the machete. The scene never waits.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 391;
constexpr int kSecondLisa = 280;  // lisa_2 takes over for the last blow
constexpr double kGuillotineX = 1000, kLisaX = 915;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {toggle("guillotine"), toggle("propane"), toggle("barrel"), toggle("sledgeHammer"),
        toggle("chair"), levelTo("blood", 18), levelTo("blood.boxx_8", 2)}},
      {5, {fadeIn(), lisaFace(11)}},
      {20, {lisa(4)}},
      {55, {killer(1)}},
      {154, {lisa(2)}},
      {216, {killer(3), childGotoPlay("killer_1.boxx_2.rope", "part_2"), steadyShake(7)}},
      {280, {lisa(3)}},
      {kFrames, {sound(702, 3), end(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames,
          {keyAt(1, At(kGuillotineX - 20, 520), 0.55), keyAt(kFrames, At(kGuillotineX - 20, 540), 0.5)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 820),
      actor("killer_1", "killer_killed_guillotine__691", 1, kFrames, kGuillotineX),
      actor("lisa_1", "lisa_ob_machete_guillotine_705", 1, kSecondLisa - 1, kLisaX),
      actor("lisa_2", "lisa_ob_machete_guillotine_705", kSecondLisa, kFrames, kLisaX),
  };
}

}  // namespace

void addScene8(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib,
                    {"anim_8", kFrames, "the guillotine", kGuillotineX, 230, sheet(), children()}));
}

}  // namespace qm::scenes
