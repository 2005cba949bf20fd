// Kill 19, the hammer and the stake: Lisa creeps up with the hammer, picks up the stake and
// drives it into the bound killer's heart, then strikes twice more.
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

constexpr int kFrames = 409;
constexpr int kPickUp = 104;       // its obHand at 33 comes with the scene's at 136
constexpr int kStake = 149;        // resumes at its 74 and 100, on the waits at 222 and 234
constexpr int kHammer = 366;       // resumes at its 19, on the wait at 380
constexpr int kHammerAgain = 396;  // a second hammer for the wait at 396: two blows
// The table stands left of the chair, which the scene puts over everything at its start.
constexpr double kKillerX = 390, kLisaX = 310, kPickX = 330;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {killer(1), above("chair", "anims"), toggle("tortureTable"), toggle("surgeryTools")}},
      {64, {obHand(5), toggle("hammer")}},
      {136, {obHand(6), toggle("stake")}},
      {207, {sound(710)}},
      {222, {wait()}},
      {234, {wait()}},
      {235, {sound(538), sound(546)}},
      {237, {screenBlood(2, 33)}},
      {259, {obHand(5)}},
      {349, {killer(2)}},
      {365, {wait()}},
      {380, {wait()}},
      {396, {wait()}},
      {kFrames, {sound(678, 3), end(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(600, 530), 0.7), keyAt(kStake, At(400, 540), 0.55),
                    keyAt(kFrames, At(390, 545), 0.5)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 760),
      kit::place("", "anim_3_tortureTable", kit::At(kKillerX, 600), kit::Frames(1, kFrames)),
      actor("killer_1", "killer_killed_stake__983", 1, kFrames, {keyAt(1, At(kKillerX, 570))}),
      kit::place("", "Symbol142_985", kit::At(kKillerX + 10, 535), kit::Frames(1, kFrames)),
      actor("lisa_1", "lisa_walkstealth_stake__980", 1, kPickUp - 1,
            {keyAt(1, At(900, kFloor)), keyAt(kPickUp - 1, At(kPickX, kFloor))}),
      actor("lisa_1", "lisa_pickbottom_stake__979", kPickUp, kStake - 1,
            {keyAt(kPickUp, At(kPickX, kFloor)), keyAt(kStake - 1, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_ob_stake__981", kStake, kHammer - 1, kLisaX),
      actor("lisa_1", "lisa_ob_hammer__989", kHammer, kHammerAgain - 1, kLisaX),
      actor("lisa_1", "lisa_ob_hammer__989", kHammerAgain, kFrames, kLisaX),
  };
}

}  // namespace

void addScene19(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_19", kFrames, "the stake", 510, 330, sheet(), children()}));
}

}  // namespace qm::scenes
