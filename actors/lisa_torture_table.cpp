// Lisa cranks the torture table; each crank plays the killer on to his next stop.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

// Frames 55 and 75 end a crank without holding: she cranks on in a loop until the killer's
// clip stops her (the kill could not end if she held there with nothing to play her on).
std::span<const rt::CueRow> tortureTableSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {killer(3)}},
      {42, {lisaFace(12)}},
      {45, {steadyShake(6), sound(100), sound(668)}},
      {54, {killer(99)}},
      {55, {steadyShake(0)}},
      {65, {steadyShake(6), sound(100)}},
      {74, {killer(99)}},
      {75, {steadyShake(0)}},
      {85, {to("part_1")}},
      {86, {lisaFace(6), sound(670)}},
      {115, {resume(), hold()}},
  };
  return sheet;
}

}  // namespace

void addLisaTortureTable(rt::ClassLibrary& lib) {
  lib.add(lisaClip(lib, {"lisa_ob_torturetable__552",
                         115,
                         "crank",
                         tortureTableSheet(),
                         {{"part_1", 2}, {"part_2", 86}}}));
}

}  // namespace qm::actors
