// Kill 9, the vice: the killer's head in the vice, after the lug lead-in in the dark. Four
// turns of the handle, then a fifth; Lisa ends the first wait, the killer's clip the others.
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

constexpr int kFrames = 295;
constexpr double kViceX = 1320, kLisaX = 1215;
constexpr std::string_view kHandle = "killer_1.vice.handle";

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {toggle("vice"), toggle("tortureTable"), toggle("sledgeHammer")}},
      {5, {fadeIn(), toggle("tortureTable")}},
      {32, {lisaFace(10)}},
      {90, {lisa(1), killer(1), childGotoPlay(kHandle, 2)}},
      {120, {wait()}},
      {121, {lisa(1), killer(2), childGotoPlay(kHandle, 2)}},
      {151, {wait()}},
      {152, {lisa(1), killer(4), childGotoPlay(kHandle, 2)}},
      {180, {wait()}},
      {181, {lisa(1), killer(6), childGotoPlay(kHandle, 2)}},
      {197,
       {set("eyePopedOut", 2), shake(10), sound(204), sound(204), sound(204), sound(194),
        sound(194)}},
      {230, {face(10)}},
      {235, {lisa(1), childGotoPlay(kHandle, 2)}},
      {249, {killer(7)}},
      {253, {wait()}},
      {265, {sound(702, 3), lisaFace(2)}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  return {
      // Framed right of the guillotine's pool from kill 8, so no blood shows away from him.
      cam(kFrames,
          {keyAt(1, At(kViceX + 45, 545), 0.5), keyAt(kFrames, At(kViceX + 45, 550), 0.45)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 1135),
      actor("killer_1", "killer_killed_vice__708", 1, kFrames, kViceX),
      actor("lisa_1", "lisa_ob_vice__707", 1, kFrames, kLisaX),
      actor("lisaArm", "lisa_ob_vice_arm_724", 1, kFrames, kLisaX),
  };
}

}  // namespace

void addScene9(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_9", kFrames, "the vice", kViceX, 280, sheet(), children()}));
}

}  // namespace qm::scenes
