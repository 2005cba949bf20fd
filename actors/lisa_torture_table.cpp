// Lisa cranks the torture table; each crank plays the killer on to his next stop.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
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

// The table's crank in her hand: a turn for each of her two cranks; the crank's own clip turns
// the wheels against it.
rt::Placement crank() {
  auto at = [](int frame, double turn) {
    return rt::Keyframe{.frame = frame, .x = 44, .y = -52, .rotation = turn};
  };
  return kit::keyed("crank", "Symbol117copy_553", kit::Frames(1, 115),
                    {at(1, 0), at(44, 0), at(54, 360), at(64, 360), at(74, 720), at(115, 720)});
}

// Both hands on the wheel: each crank pulls it down and round (45 to 54, 65 to 74).
Poses cranking() {
  return {{1, "crankHigh"},  {42, "crankHigh"}, {50, "crankLow"},  {54, "crankHigh"},
          {65, "crankHigh"}, {70, "crankLow"},  {74, "crankHigh"}, {85, "crankHigh"},
          {86, "crankHigh"}, {100, "stand"},    {115, "stand"}};
}

}  // namespace

void addLisaTortureTable(rt::ClassLibrary& lib) {
  lib.add(lisaClip(lib, {"lisa_ob_torturetable__552",
                         115,
                         "crank",
                         tortureTableSheet(),
                         {{"part_1", 2}, {"part_2", 86}},
                         {crank()},
                         cranking()}));
}

}  // namespace qm::actors
