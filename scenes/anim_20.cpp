// Kill 20, the hand saw: after the lug the killer wakes chained by the leg, the hand saw in
// sight and a bomb's clock on the wall; the days pass in time skips until he saws.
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
// Chained where the torture table stood, away from the lug's pool: no blood under him until
// his own cut bleeds.
constexpr double kKillerX = 1320;
constexpr int kFirstSkip = 148;  // the clock stops in the dark of the first skip
constexpr int kSawing = 467;     // the saw in his hand
constexpr int kDead = 984;       // the fade-in after the last skip: no cue reaches him any more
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

// The clock runs through the first day only and hangs dead from the first skip on, so the
// days scratched on the wall tell the time. The saw lies on the floor just beyond his reach, his
// chained leg holding his fingers short of it, until he has it; once he is dead it hangs from
// his hand, until it slips from it and drops.
std::vector<rt::Placement> children() {
  // the clock and the tally on the wall right of the iron maiden, the frame a little right of
  // him to keep the lug's pool out of it
  const kit::At clock(kKillerX + 225, 420), saw(kKillerX - 105, kFloor - 4);
  const kit::At hand(kKillerX - 42, kFloor - 34), tally(kKillerX + 180, 452);
  const double camX = kKillerX + 70;
  const auto scratched = [&tally](const char* cls, int from, int to) {
    return kit::place("", cls, tally, kit::Frames(from, to), 0.7, 0.7);
  };
  return {
      cam(kFrames, {keyAt(1, At(camX, 540), 0.6), keyAt(1221, At(camX, 560), 0.5),
                    keyAt(kFrames, At(camX, 560), 0.45)}),
      kit::place("", "Symbol325_993", clock, kit::Frames(1, kFirstSkip - 1)),
      kit::place("", "anim_20_deadClock", clock, kit::Frames(kFirstSkip, kFrames)),
      kit::place("saw", "anim_20_saw", saw, kit::Frames(1, kSawing - 1)),
      // the days he has counted on the wall, after each skip
      scratched("anim_20_tally7", kWeek, kMonth - 1),
      scratched("anim_20_tally31", kMonth, kYear - 1),
      scratched("anim_20_tally365", kYear, kFrames),
      kit::place("", "anim_20_chain", kit::At(kKillerX, kFloor), kit::Frames(1, kFrames)),
      actor("killer_1", "killer_killed_handsaw__991", 1, kDead - 1, kKillerX),
      actor("killer_1", "killer_handsaw_year", kDead, kFrames, kKillerX),
      kit::place("saw", "anim_20_sawHand", hand, kit::Frames(kDead, kFrames)),
  };
}

}  // namespace

void addScene20(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_20", kFrames, "the hand saw", kKillerX, 330, sheet(), children()}));
}

}  // namespace qm::scenes
