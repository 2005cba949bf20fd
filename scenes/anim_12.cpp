// The losing scene, the keys: Lisa reaches for the keys on the wall and the killer cuts her
// down. Four waits, ended by Lisa's keys clip, the killer's keys clip twice and Lisa again; the
// scene then opens the failure panel and stays on its last frame.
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

constexpr int kFrames = 264;
constexpr int kFailurePanel = 6;
constexpr int kLisaDown = 152;
constexpr double kLisaX = 1052;  // her hand clear of the guillotine's leg as she reaches
constexpr int kLisaKeys = 50;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {above("propane", "anims"), above("sledgeHammer", "anims"), above("barrel", "anims"),
        above("guillotine", "anims")}},
      {7, {below("chair", "tortureTable")}},
      {96, {wait()}},
      {104, {wait()}},
      {110, {wait()}},
      {155, {wait()}},
      {162, {sound(368)}},
      {198, {toggle("cage")}},
      {kFrames, {changeMenu(kFailurePanel), wait()}},
  };
  return rows;
}

// Her blood spreading on the floor under her once she lies there.
rt::Placement pool() {
  rt::Placement p = kit::place("", "BloodType_4_292", At(kLisaX - 10, kFloor - 2),
                               kit::Frames(kLisaDown, kFrames));
  p.keys.front().scaleX = 1.4;
  p.keys.front().scaleY = 0.35;
  return p;
}

// The keys hang on a nail in the wall beside the guillotine's leg where her hand will take them;
// her keys clip hangs them there itself from its first frame (at her hand on its frame 60).
constexpr double kHungX = kLisaX - 2.3, kHungY = kFloor - 145.4;
constexpr double kRing = 10;  // the nail goes through the ring, above the keys' grip

std::vector<rt::Placement> hungKeys() {
  rt::Placement keys =
      kit::place("", "lisa_held_keys", At(kHungX, kHungY), kit::Frames(1, kLisaKeys - 1));
  keys.keys.front().scaleX = keys.keys.front().scaleY = 0.88;
  keys.keys.front().rotation = -179;
  return {kit::place("", "anim_12_nail", At(kHungX, kHungY - kRing)), keys};
}

// Lisa's keys clip comes at 50: its resume at its frame 53 ends the wait at 96. The killer
// runs in from beyond the right of the view at 100, in front of the table, so that his resumes at
// his frames 34 and 57 end the waits at 104 and 110; his strike sends Lisa her part 3, whose resume
// at her frame 180 ends the wait at 155.
std::vector<rt::Placement> children() {
  std::vector<rt::Placement> all{
      cam(kFrames, {keyAt(1, At(1000, 520), 0.6), keyAt(60, At(1060, 450), 1.1),
                    keyAt(110, At(1060, 450), 1.1), keyAt(150, At(1080, 540), 0.7),
                    keyAt(kFrames, At(1080, 550), 0.6)}),
      kit::place("cage", "anim_12_cage", At(160, 610), kit::Frames(198, kFrames)),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 900),
      pool(),
      actor("lisa_1", "lisa_walk_631", 1, kLisaKeys - 1,
            {keyAt(1, At(920, kFloor)), keyAt(49, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_ob_keys__832", kLisaKeys, kFrames, kLisaX),
      actor("killer_1", "killer_slice_keys__835", 100, kFrames, kLisaX + 80),
  };
  for (rt::Placement& p : hungKeys()) all.push_back(std::move(p));
  return all;
}

}  // namespace

void addScene12(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  // The scene's own cage, open and empty once the level's is taken away.
  lib.add(kit::makeClass("anim_12_cage", 1,
                         kit::art(lib, {kit::rect(-65, -100, 130, 100, c::kNone, c::kSteel, 3),
                                        kit::rect(-65, -100, 8, 100, c::kSteel),
                                        kit::rect(57, -100, 8, 100, c::kSteel),
                                        kit::rect(-100, -98, 34, 96, c::kNone, c::kSteel, 3)})));
  lib.add(kit::makeClass("anim_12_nail", 1,
                         kit::art(lib, {kit::rect(-2, -2, 4, 4, c::kNone, c::kSteel, 2)})));
  lib.add(sceneClip(lib, {"anim_12", kFrames, "", 0, 0, sheet(), children()}));
}

}  // namespace qm::scenes
