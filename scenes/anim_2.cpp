// Kill 2, the propane torch: a time skip, then four passes of Lisa burning the killer. Only
// the killer's last part resumes the scene.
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

constexpr int kFrames = 925;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {lisa(2), killer(1), lisaFace(2)}},
      {5, {fadeOut(2)}},
      {90, {fadeIn(), face(15), setFlag("medicalMaskOn", true), set("medicalMaskType", 2)}},
      {156, {killer(2)}},
      {191, {lisaFace(11)}},
      {269, {lisa(2)}},
      {286, {killer(3)}},
      {364, {lisa(22)}},
      {368, {killer(4), sound(596)}},
      {393, {face(23)}},
      {424, {lisa(4), killer(31), steadyShake(0), sound(597), sound(548)}},
      {486, {lisa(22), killer(4), sound(580)}},
      {525, {face(24)}},
      {565, {lisa(4), killer(31), steadyShake(0), sound(550), sound(581)}},
      {615, {lisa(22), killer(4), sound(596)}},
      {648, {face(25)}},
      {691, {lisa(4), killer(31), steadyShake(0), sound(597), sound(568)}},
      {752, {lisa(22), killer(4), sound(88), sound(580)}},
      {787, {face(32)}},
      {826, {lisa(41), killer(5), steadyShake(0), sound(581)}},
      {870, {sound(86)}},
      {903, {wait()}},
      {925, {sound(77), sound(678, 3), end(), wait()}},
  };
  return rows;
}

// He is tied to his chair a step upstage of the firewood, below the oven and clear of the tar
// bucket and the traps; she works the torch from beyond the lug.
constexpr double kKillerX = 515, kKillerY = kFloor - 30, kLisaX = 390, kLisaY = kFloor - 32;

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(480, 480), 0.7), keyAt(424, At(460, 500), 0.55),
                    keyAt(kFrames, At(470, 490), 0.65)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 250),
      actor("killer_1", "killer_killed_propanetank__492", 1, kFrames,
            {keyAt(1, At(kKillerX, kKillerY))}),
      actor("lisa_1", "lisa_ob_propane__508", 1, kFrames, {keyAt(1, At(kLisaX, kLisaY))}),
  };
}

}  // namespace

void addScene2(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_2", kFrames, "the propane torch", 570, 300, sheet(), children()}));
}

}  // namespace qm::scenes
