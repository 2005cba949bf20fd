// The killer in the propane-torch kill: four passes of the torch, then his death.
#include <vector>

#include "content/actors/figures.h"
#include "content/actors/groups.h"
#include "content/actors/sketch.h"
#include "content/cue_vocabulary.h"

namespace qm::actors::content {

using namespace qm::cues;

namespace {

// The labels cut the clip into loops: frame 72 jumps back to part_1 (frame 2), 272 to part_3
// (131), 302 to part_31 (273), 319 to part_4 (303). Only an outside jump leaves a loop. Part_2
// runs from 73 and stops at 130; part_5 runs from 320 to 427, where the scene resumes and this
// clip holds.
std::span<const rt::CueRow> propaneTankSheet() {
  // Static, because the returned span only points into the vector; a local one would dangle.
  static const std::vector<rt::CueRow> sheet{
      {1, {toggle("chair"), face(10)}},
      {72, {to("part_1")}},
      {74, {sound(554)}},
      {78, {face(2)}},
      {110, {face(9)}},
      {130, {hold()}},
      {132, {sound(520)}},
      {137, {sound(80)}},
      {163, {sound(82)}},
      {207, {sound(84)}},
      {211, {sound(516)}},
      {232, {sound(80)}},
      {272, {to("part_3")}},
      {302, {to("part_31")}},
      {319, {to("part_4")}},
      {427, {shake(15), sound(90), sound(90), sound(90), resume(), hold()}},
  };
  return sheet;
}

}  // namespace

void addKillerPropane(rt::ClassLibrary& lib) {
  // Each label sits one frame after the previous part's last cue, so moving either means moving
  // both.
  lib.add(killerClip(lib, {"killer_killed_propanetank__492",
                           427,
                           "propane tank",
                           propaneTankSheet(),
                           {{"part_1", 2},
                            {"part_2", 73},
                            {"part_3", 131},
                            {"part_31", 273},
                            {"part_4", 303},
                            {"part_5", 320}},
                           {sketch::place("chair", "killer_chair_art", 1, 427, 0, 0)}}));
  // The placement above finds this class by its name, so the two strings must match.
  lib.add(sketch::clip("killer_chair_art", 1,
                       sketch::keep(lib, {sketch::box(-30, -60, 60, 8, sketch::colour::kWood),
                                          sketch::box(-30, -60, 8, 60, sketch::colour::kWood),
                                          sketch::box(22, -60, 8, 60, sketch::colour::kWood)})));
}

}  // namespace qm::actors::content
