// Kill 20, the hand saw: after the lug the killer wakes chained by the leg, the hand saw in
// reach and a bomb's clock on the wall; the days pass in time skips until he saws.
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

constexpr int kFrames = 1345;
constexpr double kKillerX = 1010;  // over the lug's pool, clear of the surgery table (984 on)
constexpr int kSawing = 467, kYearLater = 894;  // the saw in his hand; the last time skip
constexpr int kYearOn = 984;                    // the fade-in after it: no cue reaches him any more
constexpr int kWeek = 232, kMonth = 467, kYear = 686;  // the fade-ins after each skip

// Heard in the dark after each of the first three fade-outs.
std::vector<rt::Cue> inTheDark() {
  return {sound(515), sound(517), sound(519), sound(521),
          sound(523), sound(621), sound(623), sound(625)};
}

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {toggle("handSaw")}},
      {76, {fadeIn()}},
      {99, {killer(1)}},
      {144, {wait()}},
      {148, {fadeOut(5)}},
      {166, inTheDark()},
      {232, {fadeIn(), killer(2), set("goBeard", 2)}},
      {269, {killer(3), sound(624)}},
      {319, {killer(3)}},
      {330, {killer(3)}},
      {370, {killer(3)}},
      {388, {killer(3), fadeOut(6)}},
      {411, inTheDark()},
      {467, {fadeIn(), killer(4)}},
      {494, {killer(5), sound(622)}},
      {556, {killer(62)}},
      {587, {killer(5)}},
      {597, {fadeOut(7)}},
      {615, inTheDark()},
      {686, {fadeIn(), killer(7)}},
      {736, {killer(8), floorBlood(), sound(626)}},
      {776, {killer(9), floorBlood()}},
      {848, {killer(8), floorBlood()}},
      {894, {fadeOut(3), killer(9), floorBlood()}},
      {984, {fadeIn(), floorBlood(), above("surgeryTools", "anims"), set("devilTailDead", 2)}},
      {1221, {childGotoPlay("saw", "part_2"), sound(272)}},
      {1257, {stopChild("saw"), sound(274)}},
      {1282, {childGotoPlay("saw", "part_3"), sound(468)}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

// On his lap the saw lies turned round, its grip still in his dead hand.
rt::Placement lapSaw(rt::Placement p) {
  p.keys.front().scaleX = -1;
  return p;
}

// The clock runs until the year goes by, then hangs dead under the cobwebs. The saw lies in
// reach until he takes it; once he is dead it lies across his lap, until it slips off.
std::vector<rt::Placement> children() {
  const kit::At clock(kKillerX + 200, 420), saw(kKillerX - 70, kFloor - 4);
  const kit::At lap(kKillerX - 22, kFloor - 40), tally(kKillerX + 130, 448);
  return {
      cam(kFrames, {keyAt(1, At(kKillerX, 540), 0.6), keyAt(1221, At(kKillerX, 560), 0.5),
                    keyAt(kFrames, At(kKillerX, 560), 0.45)}),
      kit::place("", "Symbol325_993", clock, kit::Frames(1, kYearLater - 1)),
      kit::place("", "anim_20_deadClock", clock, kit::Frames(kYearLater, kFrames)),
      kit::place("saw", "anim_20_saw", saw, kit::Frames(1, kSawing - 1)),
      // the days he has counted on the wall, after each skip
      kit::place("", "anim_20_tally7", tally, kit::Frames(kWeek, kMonth - 1)),
      kit::place("", "anim_20_tally31", tally, kit::Frames(kMonth, kYear - 1)),
      kit::place("", "anim_20_tally365", tally, kit::Frames(kYear, kFrames)),
      kit::place("", "anim_20_chain", kit::At(kKillerX, kFloor), kit::Frames(1, kFrames)),
      actor("killer_1", "killer_killed_handsaw__991", 1, kYearOn - 1, kKillerX),
      actor("killer_1", "killer_handsaw_year", kYearOn, kFrames, kKillerX),
      lapSaw(kit::place("saw", "anim_20_saw", lap, kit::Frames(kYearOn, kFrames))),
      kit::place("", "anim_20_cobwebs", kit::At(kKillerX, kFloor),
                 kit::Frames(kYearLater, kFrames)),
  };
}

}  // namespace

void addScene20(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_20", kFrames, "the hand saw", kKillerX, 330, sheet(), children()}));
}

}  // namespace qm::scenes
