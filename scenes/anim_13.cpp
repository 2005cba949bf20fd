// Kill 13, the paint can and the machete: Lisa takes the can of paint from the shelf and
// throws it at the killer washing at the sink, picks up the machete and strikes him there.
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

constexpr int kFrames = 541;
constexpr int kMacheteTaken = 369;
// Lisa takes the can under the shelf, then crosses behind the bear traps (640 to 765) and the
// counter (820 to 980), which comes over the scene at its end, to the killer beyond them.
constexpr double kKillerX = 1110, kThrowX = 970, kShelfX = 720;
constexpr double kBehindTraps = kFloor - 22;  // a step behind the traps' row, never on it

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {112, {sound(172)}},  {113, {obHand(10), levelHide("shelf.canOfPaint")}},
      {127, {lisaFace(5)}}, {197, {lisaFace(1)}},
      {203, {wait()}},      {209, {wait()}},
      {328, {obHand(11)}},  {418, {wait()}},
      {429, {wait()}},      {kFrames, {sound(702, 3), end(), wait()}},
  };
  return rows;
}

// The paint-can clip comes at 180: its resume at its frame 35 ends the wait at 203 and the
// one at 44, nine frames later, the wait at 209. The pick-up at 370 ends the wait at 418 with
// its resume at 53 and leaves before it could come round again; the can hits the killer's
// head at 209 and lies where it rolls, its paint run down him to the floor; the machete clip
// at 419 ends the wait at 429 with its resume at 23 and sends the killer his part 1.
std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(700, 530), 0.6), keyAt(180, At(1020, 540), 0.55),
                    keyAt(kFrames, At(1040, 550), 0.5)}),
      kit::place("machette", "anim_13_machete", At(kThrowX + 50, kFloor - 4),
                 kit::Frames(1, kMacheteTaken)),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 795),
      actor("killer_1", "killer_killed_sink__844", 1, kFrames, kKillerX),
      kit::place("", "anim_13_basin", At(kKillerX - 40, kFloor), kit::Frames(1, kFrames)),
      kit::place("canOfPaint", "canPaintHited_845", At(kKillerX - 34, kFloor - 110),
                 kit::Frames(209, kFrames)),
      actor("lisa_1", "lisa_walk_631", 1, 111,
            {keyAt(1, At(560, kFloor)), keyAt(40, At(600, kBehindTraps)),
             keyAt(111, At(kShelfX, kBehindTraps))}),
      actor("lisa_1", "lisa_walk_631", 112, 179,
            {keyAt(112, At(kShelfX, kBehindTraps)), keyAt(150, At(800, kBehindTraps)),
             keyAt(179, At(kThrowX, kFloor))}),
      actor("lisa_1", "lisa_ob_canofpaint__843", 180, 369, kThrowX),
      actor("lisa_2", "lisa_pickbottom_846", 370, 418, kThrowX + 30),
      actor("lisa_1", "lisa_killed_machetesink__847", 419, kFrames, kThrowX + 40),
  };
}

}  // namespace

void addScene13(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  // The machete on the floor until Lisa picks it up.
  lib.add(kit::makeClass("anim_13_machete", 1,
                         kit::art(lib, {kit::rect(-30, -6, 44, 6, c::kSteel, c::kDark, 1),
                                        kit::rect(14, -7, 18, 8, c::kWood, c::kDark, 1)})));
  // The basin on its stand that he washes in, and where his head drops.
  lib.add(kit::makeClass(
      "anim_13_basin", 1,
      kit::art(lib, {kit::rect(-7, -70, 14, 66, c::kInk, c::kDark, 1.5f),
                     kit::rect(-20, -6, 40, 6, c::kInk, c::kDark, 1.5f),
                     kit::polygon(lib, {{-34, -94}, {34, -94}, {24, -70}, {-24, -70}}, c::kInk),
                     kit::line(lib, {{-34, -94}, {34, -94}, {24, -70}, {-24, -70}, {-34, -94}},
                               c::kDark, 1.5f)})));
  lib.add(sceneClip(lib, {"anim_13", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
