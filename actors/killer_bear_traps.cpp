// The killer in the bear-trap kill: the first trap, then the second and third.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> firstTrapSheet() {
  static const std::vector<rt::CueRow> sheet{
      {3, {sound(504)}},
      {6, {sound(124)}},
      {72, {sound(506)}},
      {125, {siblingTo("bearTrap_1", 21)}},
      {130,
       {resume(), floorBlood(), shake(35), sound(538), sound(544),
        spray("blood_1", 20, 10, -15, 0)}},
      {132, {screenBlood(2, 33), lisaFace(11)}},
      {141, {to("part_1")}},
      {149, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> moreTrapsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {50, {sound(74), sound(570)}},
      {62, {resume()}},
      {84, {playSibling("bearTrap_2")}},
      {87, {shake(50), resume(), sound(62), sound(532)}},
      {89, {shake(15)}},
      {135, {playSibling("bearTrap_3")}},
      {138, {shake(50)}},
      {139, {hideSibling("bearTrap_3"), sound(116), sound(64), sound(28), sound(534), sound(586)}},
      {140, {shake(15)}},
      {195, {sound(702, 3), resume(), hold()}},
  };
  return sheet;
}

}  // namespace

void addKillerBearTraps(rt::ClassLibrary& lib) {
  // part_1 loops after the resume at 130 and the screen blood at 132; part_2 at 142 resumes
  // seven frames after the scene sends it, on the frame the scene stops.
  lib.add(killerClip(
      lib, {"killer_killed_beartraps__564",
            149,
            "bear trap 1",
            firstTrapSheet(),
            {{"part_1", 135}, {"part_2", 142}},
            {kit::place("blood_1", "bloodDropEmitter", kit::At(0, -20), kit::Frames(130, 149))}}));
  lib.add(killerClip(
      lib, {"killer_killed_beartraps_part2_567", 195, "bear traps 2, 3", moreTrapsSheet()}));
}

}  // namespace qm::actors
