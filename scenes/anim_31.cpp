// The intro: Lisa tied to the chair, the dog shut in its cage. Halfway the player's first tap
// (object 21, the cage) lets the dog out; Lisa frees herself and the hub takes over.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/hooks.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 800;
constexpr int kCageShown = 741;  // the level's cage and chair show again
constexpr int kHintFrame = 685;  // hint 1 points at the cage, where the frame stands
constexpr int kDogOut = 702;     // the cage piece's frame 189, just after the wait at 701
constexpr double kBehindTraps = kFloor - 32, kInFrontOfLogs = kFloor + 24;
constexpr double kInFrontOfTraps = kFloor + 56;  // the bear traps' row, clear of their jaws
constexpr double kChairX = 560, kCageX = 160, kCageY = 610, kHubLisaX = 900;
constexpr double kCageFloor = 660, kOutFront = kCageFloor + 22;  // the cage's floor, its front
// The dog at her wrists, tied behind the chair's back, from a few frames before she works at
// the rope (the cage piece's 225) until she stands up.
constexpr int kAtTheRope = 734;
constexpr double kGnawX = kChairX - 40, kAtChair = kFloor + 4;
constexpr double kDogDown = kAtChair + 36;  // stepped down from the chair, before the logs
// The camera frame, and with it the spotlight, on Lisa in her chair until she sees the dog.
constexpr double kSeatY = 590;
constexpr double kSeated = kFloor - 16;  // on the level's chair, its seat higher than a stool's

// Waits: 485 for Lisa's frame 300, 688 for the tap (only while `act` is still 1: a tap from
// 685 on may come before the scene gets there), 701 for the cage piece's frame 188 and 740
// for Lisa's frame 530.
std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {toggle("chair"), toggle("cage"), above("propane", "anims"), above("sledgeHammer", "anims"),
        above("barrel", "anims"), above("guillotine", "anims")}},
      {100, {childGotoPlay("lisa_1", "part_1")}},
      {478, {childGotoPlay("lisa_1", "part_3")}},
      {485, {wait()}},
      {578, {childGotoPlay("lisa_1", "part_4")}},
      {615, {childGotoPlay("cage.dog.boxx", 3)}},
      {642, {sound(368)}},
      {kHintFrame, {hint(1), set("act", 1), customFx(1)}},
      {688, {waitWhile("act", 1)}},
      {hooks::kIntroPlaysCage, {playChild("cage.dog")}},
      {701, {wait()}},
      {740, {wait()}},
      {kCageShown, {toggle("cage"), toggle("chair")}},
      {kFrames, {set("act", 1), set("anim", 32), clearCombo(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames,
          {keyAt(1, At(kChairX - 30, kSeatY), 0.85), keyAt(560, At(kChairX - 30, kSeatY), 0.85),
           keyAt(kHintFrame, At(kCageX, kCageY), 0.7), keyAt(690, At(kCageX, kCageY), 0.7),
           keyAt(kFrames, At(560, 480), 0.85)}),
      kit::place("cage", "anim_31_cage", kit::At(kCageX, 660), kit::Frames(1, kCageShown - 1)),
      // Out through the open door at the cage's front once the cage piece has let him go (its
      // frame 189), trotting across to the chair; then round the log pile and the traps in
      // front of them.
      actor("dog_1", "dog_trots_intro", kDogOut, kAtTheRope - 1,
            {keyAt(kDogOut, At(kCageX, kCageFloor)), keyAt(kDogOut + 8, At(kCageX + 6, kOutFront)),
             keyAt(kAtTheRope - 10, At(kGnawX - 40, kInFrontOfLogs)),
             keyAt(kAtTheRope - 1, At(kGnawX, kAtChair))}),
      actor("dog_1", "dog_trots_intro", kCageShown + 1, kFrames,
            {keyAt(kCageShown + 1, At(kGnawX - 10, kDogDown)),
             keyAt(kCageShown + 11, At(kGnawX + 20, kInFrontOfLogs + 16)),
             keyAt(776, At(700, kInFrontOfTraps)), keyAt(792, At(790, kFloor + 30)),
             keyAt(kFrames, At(820, kFloor))}),
      // Her clip steps her off beside the chair and back over her first 30 frames here; on to
      // her place in the hub a step behind the bear traps' row, never on them.
      actor("lisa_1", "lisa_sit_1110", 1, kFrames,
            {keyAt(1, At(kChairX, kSeated)), keyAt(kCageShown, At(kChairX, kSeated)),
             keyAt(kCageShown + 12, At(620, kBehindTraps)),
             keyAt(kFrames - 12, At(820, kBehindTraps)), keyAt(kFrames, At(kHubLisaX, kFloor))}),
      // up at her back in front of the chair, gnawing at the rope round her while she works free
      actor("dog_1", "dog_gnaws_up", kAtTheRope, kCageShown,
            {keyAt(kAtTheRope, At(kGnawX, kAtChair))}),
  };
}

}  // namespace

void addScene31(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_31", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
