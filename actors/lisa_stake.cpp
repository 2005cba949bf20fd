// Lisa in the stake kill: she drives the stake in with the hammer, then the last blow.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> stakeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {3, {lisaFace(5)}},
      {50, {sound(732)}},
      {62, {lisaFace(4)}},
      {74, {resume(), sound(18)}},
      {78, {lisaFace(12)}},
      {95, {sound(14), sound(688)}},
      {100, {resume(), shake(25), floorBlood(), lisaFace(10), sound(60), sound(60)}},
      {129, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> hammerSheet() {
  static const std::vector<rt::CueRow> sheet{
      {11, {sound(16)}},
      {19, {resume()}},
      {27, {sound(14), sound(684)}},
      {30,
       {killer(4), shake(20), obHand(0), floorBlood(), screenBlood(2, 33), sound(22), sound(58),
        sound(374)}},
      {65, {hold()}},
  };
  return sheet;
}

// Behind the table at his chest: she comes round to it, sets the stake on his heart with her
// near hand (30), lines the hammer in her far hand up on its top with two light taps, raises
// it (74) and drives the stake in (100); the stake stays in him and the hammer goes to her near
// hand (111).
Poses staking() {
  return {{1, "sneakA"},
          {10, "sneakB"},
          {20, "sneakA"},
          {30, "stakeSet"},
          {40, "stakeDrive"},
          {46, "stakeSet"},
          {54, "stakeDrive"},
          {62, "stakeSet"},
          {74, "stakeRaise"},
          {92, "stakeRaise"},
          {100, "stakeDrive", rt::Ease::In},
          {110, "stakeDrive"},
          {124, "carry"},
          {129, "carry"}};
}
// From the hammer's head on the stake's top she raises it (19), brings it down on the stake
// (30) and holds it there, so that the next blow starts where this one ends.
Poses hammering() {
  return {{1, "hammerHit"},
          {19, "hammerRaise"},
          {27, "hammerRaise"},
          {30, "hammerHit", rt::Ease::In},
          {65, "hammerHit"}};
}

// Between the stake and the hammer she stands over him, breathing hard: she rests the hammer on
// the stake's top, lifts it to check the stake, and sets it back, the hammer always in view.
constexpr int kWatchFrames = 102;
Poses watching() {
  return {{1, "carry"},       {16, "hammerHit"},          {30, "hammerHit"},  {40, "hammerLift"},
          {48, "hammerHit"},  {60, "hammerLift"},         {72, "hammerLift"}, {82, "hammerHit"},
          {90, "hammerLift"}, {kWatchFrames, "hammerHit"}};
}

rt::Placement inFarHand(int from, int to) {
  return kit::figure::onBone(
      kit::place("", "lisa_held_hammer", kit::At(0, 3), kit::Frames(from, to)),
      kit::figure::kFarHand);
}

// Until the stake is in, the hammer waits in her far hand.
std::vector<rt::Placement> stakeProps() {
  return {inFarHand(1, 110)};
}
// The hammer stays in her hand through the blow and after, lowered to her side: dropped, it
// would fall behind the rack out of sight.
std::vector<rt::Placement> hammerProps() {
  return {onHand("", "lisa_held_hammer")};
}

}  // namespace

void addLisaStake(rt::ClassLibrary& lib) {
  lib.add(lisaClip(
      lib, {"lisa_ob_stake__981", 129, "stake", stakeSheet(), {}, stakeProps(), staking()}));
  lib.add(lisaClip(lib, {"lisa_watch_stake",
                         kWatchFrames,
                         "watch",
                         {},
                         {},
                         {onHand("", "lisa_held_hammer")},
                         watching()}));
  lib.add(lisaClip(
      lib, {"lisa_ob_hammer__989", 65, "hammer", hammerSheet(), {}, hammerProps(), hammering()}));
}

}  // namespace qm::actors
