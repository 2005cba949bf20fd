// Lead-in 33, the sledgehammer: Lisa takes the sledgehammer and knocks the killer out; the
// kill that the pick chose (`animAfter`) follows with her hand empty.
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

constexpr int kFrames = 260;
constexpr int kPickUp = 80;     // her pick-up resumes at its 65, after the wait at 104
constexpr int kWalkTo = 140;    // the pick-up ends before it would wrap
constexpr int kBlow = 192;      // her blow resumes at its 55, after the wait at 243
constexpr int kKnocked = 244;   // the knock-out resumes at its 220, at the wait at 257
constexpr int kStepBack = 246;  // after the blow she steps back from where he falls
constexpr int kStepped = 256;   // before the wait at 257
// He scrubs the table top, his body before its end roller; she swings from two steps behind.
constexpr double kKillerX = 1372, kHammerX = 1546, kBlowX = 1462;
// The rat hole's mouth (1470..1530, y 625..655): she passes behind it and steps back past it.
constexpr double kBehindHole = kFloor - 38, kBeforeHole = kFloor + 8, kPastHole = 1598;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {10, {lisaFace(5)}},
      {96, {lisaFace(8), sound(660, 3)}},
      {104, {wait()}},
      {148, {lisaFace(10)}},
      {243, {wait()}},
      {257, {wait()}},
      {kFrames, {obHand(1), copy("anim", "animAfter"), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(1400, 500), 0.65), keyAt(kBlow, At(1450, 500), 0.6),
                    keyAt(kFrames, At(1420, 510), 0.55)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 1180),
      // He falls in front of her: drawn below her, once she has stepped back off his legs.
      actor("", "killer_knocked_sledgehammer__485", kKnocked, kFrames, kKillerX),
      // She creeps up behind his back to the sledgehammer, upstage of the rat hole.
      actor("lisa_1", "lisa_walk_631", 1, kPickUp - 1,
            {keyAt(1, At(1440, kBehindHole)), keyAt(60, At(1545, kBehindHole)),
             keyAt(kPickUp - 1, At(kHammerX, kFloor))}),
      actor("lisa_1", "lisa_pickmiddle_1114", kPickUp, kWalkTo - 1, kHammerX),
      actor("lisa_1", "lisa_walk_631", kWalkTo, kBlow - 1,
            {keyAt(kWalkTo, At(kHammerX, kFloor), 1, true),
             keyAt(kWalkTo + 10, At(1545, kBehindHole), 1, true),
             keyAt(kWalkTo + 28, At(1448, kBehindHole), 1, true),
             keyAt(kWalkTo + 42, At(1448, kBeforeHole), 1, true),
             keyAt(kBlow - 1, At(kBlowX, kBeforeHole), 1, true)}),
      actor("lisa_1", "lisa_ob_sledgehammer__486", kBlow, kFrames,
            {keyAt(kBlow, At(kBlowX, kBeforeHole), 1, true),
             keyAt(kStepBack, At(kBlowX, kBeforeHole), 1, true),
             keyAt(kStepBack + 5, At(1505, kBeforeHole + 6), 1, true),
             keyAt(kStepped, At(kPastHole, kFloor), 1, true)}),
      // Busy with his back to her while she passes behind him: drawn over her.
      actor("", "killer_busy_leadin", 1, kKnocked - 1, kKillerX),
  };
}

}  // namespace

void addScene33(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_33", kFrames, "the sledgehammer", 1420, 330, sheet(), children()}));
}

}  // namespace qm::scenes
