// Lisa in the iron-maiden kill: she sets the maiden going, then knocks the killer in with the
// shovel and works the doors on him while his screams rise.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFirstScream = 572, kLastScream = 582;

std::span<const rt::CueRow> ironMaidenSheet() {
  static const std::vector<rt::CueRow> sheet{
      {35, {siblingTo("ironMaiden", "part_1"), sound(138)}},
      {72, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> shovelSheet() {
  static const std::vector<rt::CueRow> sheet{
      {29, {sound(716)}},
      {45, {resume()}},
      {54, {hold()}},
      {63, {sound(668)}},
      {94, {hold()}},
      {95, {sound(16), sound(684)}},
      {99, {shake(30), face(9), playSibling("maskFly"), sound(22), sound(150), sound(536)}},
      {109, {face(14)}},
      {154, {hold()}},
      {173, {lisaFace(11)}},
      {182, {sound(702, 3)}},
      {216, {obHand(1), sound(152)}},
      {226, {siblingTo("ironMaiden", "part_3")}},
      {227, {siblingTo("ironMaiden.boxx", 71)}},
      {233, {firstScream(kFirstScream, kLastScream)}},
      {278, {resume(), hold()}},
      {307, {sound(660, 3)}},
      {308,
       {siblingTo("ironMaiden", "part_4"), siblingTo("ironMaiden.boxx", "part_2"),
        nextScream(kLastScream)}},
      {402, {siblingTo("ironMaiden", "part_3"), sound(660, 3)}},
      {407, {nextScream(kLastScream)}},
      {423, {resume(), hold()}},
      {433, {hold()}},
      {447, {hold()}},
  };
  return sheet;
}

}  // namespace

void addLisaIronMaiden(rt::ClassLibrary& lib) {
  lib.add(lisaClip(lib, {"lisa_ob_ironmaiden__589", 72, "sets the maiden", ironMaidenSheet()}));
  // Each part label follows the hold before it and comes no later than the cue it is sent for.
  lib.add(lisaClip(lib, {"lisa_ob_shovel__591",
                         447,
                         "shovel",
                         shovelSheet(),
                         {{"part_1", 60},
                          {"part_2", 95},
                          {"part_3", 160},
                          {"part_5", 240},
                          {"part_42", 290},
                          {"part_7", 425}}}));
}

}  // namespace qm::actors
