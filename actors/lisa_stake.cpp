// Lisa in the stake kill: she drives the stake in with the hammer, then the last blow.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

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

// Kneeling at his chest: she sets the stake (50), raises the hammer and strikes (100).
Poses staking() {
  return {{1, "stand"},      {50, "kneel"},   {74, "swingBack"},
          {90, "swingBack"}, {100, "strike"}, {129, "kneel"}};
}
Poses hammering() {
  return {{1, "kneel"}, {19, "swingBack"}, {30, "strike"}, {65, "kneel"}};
}

}  // namespace

void addLisaStake(rt::ClassLibrary& lib) {
  lib.add(lisaClip(lib, {"lisa_ob_stake__981", 129, "stake", stakeSheet(), {}, {}, staking()}));
  lib.add(lisaClip(lib, {"lisa_ob_hammer__989", 65, "hammer", hammerSheet(), {}, {}, hammering()}));
}

}  // namespace qm::actors
