// Kill 16, the electric chair: after the lug the killer wakes strapped in the chair; Lisa
// throws the fuse box's switch twice, and the second jolt sets his head on fire.
#include <string>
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

constexpr int kFrames = 752;
constexpr int kAtBox = 141;  // her switch clip resumes at its 59, on the wait at 199
constexpr double kChairX = 1640, kBoxX = 1757;
// The switch under the fuse box, between the chair and the door; she stands right of it, turned
// to it and to him, the lever's handle in her hands up and pulled down.
constexpr double kSwitchX = kBoxX - 67, kSwitchY = kFloor - 82;
constexpr double kLeverOff = 57, kLeverOn = 156;
// The chair stands upstage, a little smaller: Lisa's ways in and out pass in front of it.
constexpr double kChairY = kFloor - 80, kChairScale = 0.82;

rt::Placement upstage(std::string name, std::string className, double y) {
  return kit::keyed(
      std::move(name), std::move(className), kit::Frames(1, kFrames),
      {rt::Keyframe{
          .frame = 1, .x = kChairX, .y = y, .scaleX = kChairScale, .scaleY = kChairScale}});
}

Cue current(bool on) {
  return setChildFlag("electricFx", "on", on);
}

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {toggle("electricChair"), toggle("chair"), toggle("cables"), levelTo("electricBox", 2)}},
      {5, {fadeIn(), toggle("tortureTable")}},
      {90, {killer(1)}},
      {100, {wait()}},
      {167, {sound(682)}},
      {187, {killer(31), sound(608), sound(608)}},
      {199, {wait()}},
      {201, {current(true), sound(610)}},
      {360, {shake(0), lisa(2), killer(4), current(false), sound(611), sound(612)}},
      {371, {wait()}},
      {453, {lisa(1)}},
      {458, {current(true), sound(614)}},
      {521,
       {set("fireElectricHeadGo", 2), sound(596), sound(615),
        setChildFlag("electricFx", "onFire", true)}},
      {663, {shake(0), lisa(2), killer(5), current(false), sound(597)}},
      {713, {wait()}},
      {kFrames, {toggle("axe"), sound(702, 3), end(), wait()}},
  };
  return rows;
}

// Her hands throw the lever down as each shock starts and push it up as it ends.
rt::Placement lever() {
  const auto at = [](int f, double turn) {
    return rt::Keyframe{.frame = f, .x = kSwitchX, .y = kSwitchY, .rotation = turn};
  };
  return kit::keyed("lever", "anim_16_lever", kit::Frames(1, kFrames),
                    {at(1, kLeverOff), at(190, kLeverOff), at(195, kLeverOn), at(360, kLeverOn),
                     at(367, kLeverOff), at(453, kLeverOff), at(458, kLeverOn), at(663, kLeverOn),
                     at(670, kLeverOff)});
}

rt::Placement sparks(int from, int to) {
  return kit::place("", "anim_16_current", kit::At(kSwitchX, kSwitchY), kit::Frames(from, to));
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames, {keyAt(1, At(1400, 520), 0.7), keyAt(120, At(1600, 540), 0.6),
                    keyAt(kFrames, At(1600, 540), 0.55)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 1450),
      upstage("chair", "anim_16_chair", kChairY),
      kit::place("switch", "anim_16_switch", kit::At(kSwitchX, kSwitchY), kit::Frames(1, kFrames)),
      lever(),
      sparks(201, 359),
      sparks(458, 662),
      upstage("killer_1", "killer_killed_electricchair__903", kChairY),
      upstage("electricFx", "Symbol148_914", kChairY - 10),
      // She passes in front of the sledgehammer standing by the chair and steps back to the box.
      actor("lisa_1", "lisa_walk_631", 1, kAtBox - 1,
            {keyAt(1, At(1010, kFloor)), keyAt(100, At(1540, kFloor + 32)),
             keyAt(122, At(1660, kFloor + 32)), keyAt(kAtBox - 1, At(kBoxX, kFloor))}),
      actor("lisa_1", "lisa_ob_electricchair__924", kAtBox, kFrames, kBoxX),
  };
}

}  // namespace

void addScene16(rt::ClassLibrary& lib) {
  lib.add(
      sceneClip(lib, {"anim_16", kFrames, "the electric chair", 1640, 300, sheet(), children()}));
}

}  // namespace qm::scenes
