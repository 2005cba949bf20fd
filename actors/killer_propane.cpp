// The killer in the propane-torch kill: four passes of the torch, then his death.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> propaneTankSheet() {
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
  lib.add(killerClip(
      lib, {"killer_killed_propanetank__492",
            427,
            "propane tank",
            propaneTankSheet(),
            {{"part_1", 2},
             {"part_2", 73},
             {"part_3", 131},
             {"part_31", 273},
             {"part_4", 303},
             {"part_5", 320}},
            {kit::place("chair", "killer_chair_art", kit::At(0, 0), kit::Frames(1, 427))}}));
  lib.add(kit::makeClass("killer_chair_art", 1,
                         kit::art(lib, {kit::rect(-30, -60, 60, 8, kit::cast::kWood),
                                        kit::rect(-30, -60, 8, 60, kit::cast::kWood),
                                        kit::rect(22, -60, 8, 60, kit::cast::kWood)})));
}

}  // namespace qm::actors
