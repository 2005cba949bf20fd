// Kill 4, the bear traps: Lisa takes the traps and sets them; the killer walks into all
// three. Eight waits, ended in turn by Lisa's pick-up and trap clips, the killer's first trap
// clip, the dog, the killer's first trap clip again, and three times by his second clip.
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

constexpr int kFrames = 399;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {hideChild("bearTrap_1"), hideChild("bearTrap_2"), hideChild("bearTrap_3"),
        setChild("bearTrap_1", "flesh", 1), setChild("bearTrap_2", "flesh", 2),
        setChild("bearTrap_3", "flesh", 1)}},
      {11, {lisaFace(8)}},
      {120, {wait()}},
      {122, {toggle("vice"), toggle("tortureTable")}},
      {196, {wait()}},
      {240, {wait()}},
      {251, {wait()}},
      {290, {killer(2)}},
      {297, {wait()}},
      {340, {wait()}},
      {355, {wait()}},
      {370, {wait()}},
      {399, {end(), wait()}},
  };
  return rows;
}

// The pick-up comes at 15, so that its resume at its frame 110 falls after the wait at 120;
// the trap clip at 171 resumes the wait at 196; the killer's first clip comes in at 197 and
// resumes the wait at 240; the dog's action at 241 resumes the wait at 251.
// Lisa sets the traps from a step behind their row, so she never treads on one.
constexpr double kBehindTraps = kFloor - 14;
// The traps lie right of the counter's middle (820 to 980), which comes over the scene at its
// end: he falls beyond its right leg, his head in the third trap, and she waits left of it.
constexpr double kTrapX = 940, kLisaX = 900, kDogX = 660, kLisaWaits = -105;
// She stoops for the room's traps from a step left of them (they lie from 640 on), her shoes
// clear of them, her hand on the first.
constexpr double kPickX = 620;
constexpr int kWatch = 241;

std::vector<rt::Placement> children() {
  return {
      // The frame holds the row of traps left of the skip button while she sets them, leads
      // him into the second and third, and ends on him lying with the last one on his head,
      // the dog kept in it by the left edge.
      cam(kFrames, {keyAt(1, At(700, 520), 0.6), keyAt(196, At(930, 575), 0.6),
                    keyAt(240, At(930, 575), 0.6), keyAt(297, At(920, 550), 0.6),
                    keyAt(370, At(930, 555), 0.6), keyAt(kFrames, At(980, 555), 0.55)}),
      kit::place("bearTrap_1", "ob_beartrapcopy_197", kit::At(kTrapX, kFloor),
                 kit::Frames(1, kFrames)),
      kit::place("bearTrap_2", "ob_beartrapcopy_197", kit::At(kTrapX + 80, kFloor),
                 kit::Frames(1, kFrames)),
      kit::place("bearTrap_3", "ob_beartrapcopy_197", kit::At(kTrapX + 160, kFloor),
                 kit::Frames(1, kFrames)),
      actor("killer_1", "killer_killed_beartraps__564", 197, 297, kTrapX),
      actor("killer_1", "killer_killed_beartraps_part2_567", 298, kFrames, kTrapX + 100),
      actor("lisa_1", "lisa_walkstealth_385", 1, 14,  // empty-handed to the traps
            {keyAt(1, At(kPickX - 45, kFloor)), keyAt(14, At(kPickX, kFloor))}),
      actor("lisa_1", "lisa_pickback_beartraps__556", 15, 120, kPickX),
      actor("lisa_1", "lisa_walkstealth_beartraps__557", 121, 170,
            {keyAt(121, At(kPickX, kFloor)), keyAt(170, At(kLisaX, kBehindTraps))}),
      actor("lisa_1", "lisa_ob_beartraps__558", 171, kWatch - 1,
            {keyAt(171, At(kLisaX, kBehindTraps))}),
      // Her clip has held since before the wait at 240; she watches him on where it left her.
      actor("lisa_1", "lisa_watch_beartraps", kWatch, kFrames,
            {keyAt(kWatch, At(kLisaX + kLisaWaits, kBehindTraps))}),
      // The dog waits left of the traps on the floor, clear of them and in front of the logs;
      // nearer than Lisa, he is drawn over her as she stoops by him.
      actor("dog_1", "whiskyMc_1_419", 1, 240, {keyAt(1, At(kDogX, kFloor + 20))}),
      actor("dog_1", "whiskyMc_1copy5_560", 241, kFrames, {keyAt(241, At(kDogX, kFloor + 20))}),
  };
}

}  // namespace

void addScene4(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_4", kFrames, "the bear traps", 800, 360, sheet(), children()}));
}

}  // namespace qm::scenes
