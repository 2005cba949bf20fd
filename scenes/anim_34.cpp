// Lead-in 34, the lug: Lisa swings the lug at the killer in slow motion, then a time skip
// leaves the screen dark for the kill that follows (`animAfter`), which fades in.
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

constexpr int kFrames = 235;
constexpr int kSwing = 36;   // her lug clip resumes at its 23, after the wait at 55
constexpr int kBurst = 61;   // the debris is there for her blow, which ends the wait at 61
constexpr int kTable = 165;  // in the dark the killer is taken to the torture table
// He falls on his face with his head on kill 8's pool under the lunette; the blow shoves him
// on a step, away from her.
constexpr double kKillerX = 930, kShove = 15, kLisaX = kKillerX - 74;
// Lisa creeps in from right of the floor's bear traps (640 to 770); the dog waits beyond
// where he falls, turned to watch.
constexpr double kDogX = 1130, kDogY = kFloor - 14, kLisaFrom = 790;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {6, {lisaFace(5)}},
      {51, {lisaFace(13)}},
      {55, {wait()}},
      {61, {wait()}},
      {63, {sound(532, 3)}},
      {155, {fadeOut(2)}},
      {kTable, {above("anims", "tortureTable"), toggle("tortureTable")}},
      {kFrames, {copy("anim", "animAfter"), wait()}},
  };
  return rows;
}

rt::Keyframe dropped(int frame, double x, double y, double rotation) {
  rt::Keyframe k = keyAt(frame, At(x, y));
  k.rotation = rotation;
  return k;
}

std::vector<rt::Placement> children() {
  return {
      cam(kFrames,
          {keyAt(1, At(kKillerX - 40, 500), 0.65), keyAt(kBurst, At(kKillerX - 30, 500), 0.5),
           keyAt(kBurst + 40, At(kKillerX, 535), 0.55),  // down to him on the floor
           keyAt(kFrames, At(kKillerX, 535), 0.55)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, {{.x = kDogX, .y = kDogY, .scaleX = -1}}),
      // The lug lands on the frame after the wait at 61: his loop, stopped where the slow
      // motion left it, gives way to his fall.
      actor("killer_1", "killer_cleaning_363", 1, kBurst, kKillerX),
      // The rag falls from his hand at the blow,
      kit::keyed("rag", "killer_rag", kit::Frames(kBurst + 1, kFrames),
                 {keyAt(kBurst + 1, At(kKillerX + 36, 600)),
                  keyAt(kBurst + 9, At(kKillerX + 44, kFloor + 4))}),
      actor("killer_1", "killer_knocked_lug", kBurst + 1, kTable - 1,
            {keyAt(kBurst + 1, At(kKillerX, kFloor)),
             keyAt(kBurst + 12, At(kKillerX + kShove, kFloor)),
             keyAt(kTable - 1, At(kKillerX + kShove, kFloor))}),
      // and the cleaver he was wiping, which falls flat beside it
      kit::keyed("cleaver", "killer_cleaver_wiped", kit::Frames(kBurst + 1, kFrames),
                 {dropped(kBurst + 1, kKillerX + 40, 592, -105),
                  dropped(kBurst + 9, kKillerX + 30, kFloor + 2, -90)}),
      // What the lug knocks off his head flies on from the blow, a short way.
      kit::place("debris", "anim_34_debris", kit::At(kKillerX - 4, kFloor - 112),
                 kit::Frames(kBurst, kFrames), 0.35, 0.35),
      actor("lisa_1", "lisa_walkstealth_lug", 1, kSwing - 1,
            {keyAt(1, At(kLisaFrom, kFloor)), keyAt(kSwing - 1, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_ob_lug__1119", kSwing, kFrames, kLisaX),
  };
}

}  // namespace

void addScene34(rt::ClassLibrary& lib) {
  // The thrown debris waits, unbuilt, on the holder's empty frame 1; the lug's blow sends the
  // holder to frame 2, which builds the debris on the tick of the blow.
  rt::ClassDef debris =
      kit::makeClass("anim_34_debris", 2, {},
                     {kit::place("debris", "debrisMc2_1117", At(0, 0), kit::Frames(2, 2))});
  static const std::vector<rt::CueRow> holds{{1, {hold()}}, {2, {hold()}}};
  debris.cues = holds;
  lib.add(std::move(debris));
  lib.add(sceneClip(lib, {"anim_34", kFrames, "the lug", 960, 330, sheet(), children()}));
}

}  // namespace qm::scenes
