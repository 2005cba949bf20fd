// Kill 18, the rats: Lisa drags the knocked-out killer to the torture table, sets a cage of
// rats on his belly and heats it; the night passes in time skips until the rats break out.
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

constexpr int kFrames = 1277;
constexpr int kDragEnd = 120;     // the drag leaves during the first time skip
constexpr int kBodyFrom = 544;    // the wound shows from the first gnawing; it grows at 1019
constexpr int kRatFrom = 1138;    // the rat waits for the trigger at 1214
constexpr int kSmokeFrom = 1142;  // its resume at its 103 ends the wait at 1226 once he is dead
constexpr double kTableX = 1290;
// The drag starts where the sledgehammer left him, face up now, on the floor before the table's
// foot; she pulls him by the ankles to its end, in front of the rat hole, and drops the hammer
// where she stood.
constexpr double kDragFrom = 1372, kDragTo = 1440, kDragY = kFloor + 8;
constexpr double kAnkles = 74;  // her hands from his hips, his legs held up
constexpr double kHammerX = 1590;
// Through the night she stands clear of the foot of the table, turned to him, her pipe reaching
// his belly, so that his head and face, and the table's end, stay clear of her.
constexpr double kLisaX = 1416;
// The dog waits where it watched the blow, clear of the drag, then sits clear of the table, in
// view, through the night.
constexpr double kDogX = 1180, kDogNightX = 1120;
// The dog sits restless through the rest of the night, from the dark of the second time skip.
constexpr int kDogRestless = 600;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {killer(1)}},
      {18, {wait()}},
      {21, {wait()}},
      {36, {lisaFace(12)}},
      {110, {fadeOut(2)}},
      {120, {above("anims", "tortureTable"), toggle("tortureTable")}},
      {124, {lisaFace(11)}},
      {211, {fadeIn()}},
      {263, {killer(1)}},
      {272, {wait()}},
      {280, {lisa(2)}},
      {291, {wait()}},
      {299, {killer(3)}},
      {311, {wait()}},
      {321, {killer(2)}},
      {474, {lisa(4)}},
      {534, {fadeOut(3)}},
      {544, {killer(31), sound(77), sound(338), sound(108), sound(616)}},
      {668, {fadeIn(), killer(31), sound(336)}},
      {887, {fadeOut(3), set("devilTailDead", 2)}},
      {897, {sound(338)}},
      {968, {fadeIn(), killer(4), sound(618)}},
      {1019, {set("bodyRatGo", 2)}},
      {1028, {wait()}},
      {1037, {fadeOut(4)}},
      {1047, {killer(7)}},
      {1138, {fadeIn()}},
      {1214, {set("bodyRatGo", 3)}},
      {1226, {wait()}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

// Through the night she leans in over the cage and back, every kSway frames; her arm with her.
constexpr int kSway = 36;
constexpr double kLean = 7;
rt::Placement leaning(std::string name, std::string cls, double x, double y) {
  rt::Placement p =
      kit::keyed(std::move(name), std::move(cls), kit::Frames(kDragEnd + 1, kFrames), {});
  p.keys.clear();
  for (int f = kDragEnd + 1, i = 0; f <= kFrames; f += kSway, ++i)
    p.keys.push_back(keyAt(f, At(x - (i % 2) * kLean, y), 1, true));
  return p;
}

// The sledgehammer she let go of lies on the floor, its head and the end of its handle on it.
rt::Placement droppedHammer() {
  rt::Placement p = kit::place("sledgeHammer", "anim_3_sledgeHammer",
                               kit::At(kHammerX - 40, kFloor + 8), kit::Frames(1, kFrames));
  p.keys.front().rotation = 80;
  return p;
}

std::vector<rt::Placement> children() {
  const double bellyY = 562;  // his belly as he lies on the table
  return {
      cam(kFrames, {keyAt(1, At(1420, 545), 0.55), keyAt(kDragEnd, At(1440, 552), 0.6),
                    keyAt(kDragEnd + 1, At(1276, 551), 0.3), keyAt(kFrames, At(1276, 551), 0.3)}),
      droppedHammer(),
      kit::place("tortureTable", "anim_3_tortureTable", kit::At(kTableX, 600),
                 kit::Frames(kDragEnd + 1, kFrames)),
      actor("dog_1", "whiskyMc_1_419", 1, kDogRestless - 1,
            {keyAt(1, At(kDogX, kFloor)), keyAt(kDragEnd, At(kDogX, kFloor)),
             keyAt(kDragEnd + 1, At(kDogNightX, kFloor))}),
      actor("dog_1", "whiskyMc_1copy3_1107", kDogRestless, kFrames, kDogNightX),
      // Out cold through the drag; in the dark, laid out on the table.
      actor("killer_1", "killer_dragged_rat", 1, kDragEnd,
            {keyAt(1, At(kDragFrom, kDragY)), keyAt(kDragEnd, At(kDragTo, kDragY))}),
      actor("killer_1", "killer_killed_rat__955", kDragEnd + 1, kFrames,
            {keyAt(kDragEnd + 1, At(kTableX, 570))}),
      kit::place("", "killer_corps1copy7_962", kit::At(kTableX - 4, bellyY - 5),
                 kit::Frames(kBodyFrom, kFrames)),
      kit::place("", "Symbol139_965", kit::At(kTableX + 20, bellyY),
                 kit::Frames(kRatFrom, kFrames)),
      // The hot pipe's smoke rises off the cage's lid where the flame is, clear of his chest.
      kit::place("", "Symbol139copy_968", kit::At(kTableX + 14, bellyY - 68),
                 kit::Frames(kSmokeFrom, kFrames)),
      // She walks backwards pulling him by the ankles.
      actor("lisa_1", "lisa_drag_521", 1, kDragEnd,
            {keyAt(1, At(kDragFrom + kAnkles, kDragY)),
             keyAt(kDragEnd, At(kDragTo + kAnkles, kDragY))}),
      leaning("lisa_1", "lisa_ob_rat__949", kLisaX, kFloor),
      leaning("lisaArm", "lisa_ob_rat_arm_971", kLisaX - 2, kFloor - 98),
  };
}

}  // namespace

void addScene18(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_18", kFrames, "the rats", 1270, 330, sheet(), children()}));
}

}  // namespace qm::scenes
