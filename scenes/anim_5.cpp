// Kill 5, the iron maiden and the shovel. The maiden's killer is its `boxx`; Lisa's iron
// maiden and shovel clips end the waits from 207 on.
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

constexpr int kFrames = 952;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {toggle("ironMaiden"), above("anims", "crowbar")}},
      {44, {above("chair", "anims")}},
      {90, {toggle("shovel"), obHand(3), set("obHandRotation", 0)}},
      {94, {wait()}},
      {124, {lisaFace(5)}},
      {207, {wait()}},
      {222, {lisaFace(10)}},
      {265, {wait()}},
      {327, {lisaFace(10), sound(508)}},
      {373, {sound(564)}},
      {378, {lisa(1)}},
      {408, {lisaFace(13)}},
      {413, {chairTurn()}},
      {421, {lisa(2), killer(2)}},
      {427, {killer(3)}},
      {432, {lisaFace(12)}},
      {441, {sound(146), sound(24), shake(22)}},
      {442,
       {childGotoPlay("ironMaiden", "part_2"), childGotoPlay("ironMaiden.boxx", 2), sound(572)}},
      {459, {wait()}},
      {539, {lisa(5)}},
      {555, {wait()}},
      {646, {lisa(42)}},
      {657, {wait()}},
      {723, {lisa(42)}},
      {745, {face(13)}},
      {803, {stopChild("lisa_1")}},
      {883, {shake(35)}},
      {889, {lisa(7)}},
      {952, {sound(702, 3), end(), wait()}},
  };
  return rows;
}

// The pick-up at 70 resumes the wait at 94 with its frame 31; Lisa's iron-maiden clip at 140
// and her shovel clip at 225 resume the waits at 207 and 265 four frames after them.
// He follows her in and paces up in front of the rack, clear of the dog, to within her reach; she
// steps out beside the open maiden and strikes him (425), steps back, and his charge carries him
// in. Torn off the spikes, he falls away from her, before the maiden.
constexpr double kMaidenX = 1420, kLisaX = 1490, kStrikeX = 1468, kStruckX = 1378;
constexpr double kClearX = 1516;        // stood back clear of the open door
constexpr double kDoorX = 1505;         // working the door by its free edge, clear of him
constexpr double kFront = kFloor + 12;  // his path, in front of the rack's feet

// While the door stays shut on him the maiden rocks on its feet with his struggle inside.
rt::Placement maiden() {
  rt::Placement p = kit::place("ironMaiden", "ob_iron_maiden_578", kit::At(kMaidenX, kFloor),
                               kit::Frames(1, kFrames));
  p.keys = {{.frame = 1, .x = kMaidenX, .y = kFloor}};
  constexpr int kSpans[][2] = {{460, 538}, {556, 645}, {658, 722}};
  constexpr double kRock[] = {0, 2.4, -1.8, 1.4, -0.8, 0};
  for (const auto& span : kSpans)
    for (int f = span[0]; f + 12 <= span[1]; f += 24)
      for (int k = 0; k < 6; ++k)
        p.keys.push_back({.frame = f + 2 * k, .x = kMaidenX, .y = kFloor, .rotation = kRock[k]});
  p.keys.push_back({.frame = kFrames, .x = kMaidenX, .y = kFloor});
  return p;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(1300, 480), 0.75), keyAt(441, At(1400, 480), 0.6),
                    keyAt(803, At(1400, 480), 0.6), keyAt(kFrames, At(1390, 505), 0.6)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 1010),
      maiden(),
      kit::hidden(kit::place("ironMaidenDebug", "anim_5_ironMaidenDebug", kit::At(kMaidenX, kFloor),
                             kit::Frames(1, kFrames))),
      actor("killer_1", "killer_chargerunning_593", 1, 441,
            {keyAt(1, At(1068, kFront)), keyAt(410, At(kStruckX, kFront)),
             keyAt(427, At(kStruckX - 8, kFront)), keyAt(441, At(kMaidenX, kFloor))}),
      kit::place("maskFly", "anim_5_bloodKnocked", kit::At(kStruckX + 4, kFloor - 132),
                 kit::Frames(1, kFrames)),  // thrown off away from her blow
      kit::place("", "BloodType_6_part2__204", kit::At(kStruckX + 10, kFloor - 138),
                 kit::Frames(425, 431)),  // where the blade strikes, gone as he reels away
      kit::place("", "anim_5_deathStandIn", kit::At(kMaidenX, kFloor), kit::Frames(803, kFrames)),
      kit::place("", "lisa_shovel_down", kit::At(kDoorX - 6, kFloor),
                 kit::Frames(803, kFrames)),  // left where she put it down
      actor("", "killer_killed_ironmaiden_copy_598", 803, kFrames,
            {keyAt(803, At(kMaidenX, kFloor), 1, true), keyAt(903, At(kMaidenX, kFloor), 1, true),
             keyAt(925, At(kMaidenX - 150, kFloor), 1, true)}),  // his legs clear of the maiden
      actor("lisa_1", "lisa_walk_631", 1, 69,
            {keyAt(1, At(1100, kFloor)), keyAt(69, At(1540, kFloor))}),
      actor("lisa_1", "lisa_pickbackmiddle_588", 70, 120, 1560),
      actor("lisa_1", "lisa_walk_631", 121, 139,
            {keyAt(121, At(1560, kFloor)), keyAt(139, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_ob_ironmaiden__589", 140, 224,
            {keyAt(140, At(kLisaX, kFloor)), keyAt(184, At(kLisaX, kFloor)),
             keyAt(199, At(kClearX, kFloor))}),  // backs off with the door she pulls open
      actor("lisa_1", "lisa_ob_shovel__591", 225, kFrames,
            {keyAt(225, At(kClearX, kFloor)), keyAt(380, At(kClearX, kFloor)),
             keyAt(412, At(kStrikeX, kFloor)), keyAt(426, At(kStrikeX, kFloor)),
             keyAt(438, At(kDoorX, kFloor)), keyAt(kFrames, At(kDoorX, kFloor))}),
  };
}

}  // namespace

void addScene5(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_5", kFrames, "the iron maiden", 1350, 200, sheet(), children()}));
}

}  // namespace qm::scenes
