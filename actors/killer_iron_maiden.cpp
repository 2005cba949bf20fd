// The killer in the iron-maiden kill: the charge, inside the maiden, and a short death.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> chargeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {20, {sound(154, 4)}}, {32, {sound(154, 4)}}, {39, {to("part_1")}},
      {41, {sound(14)}},     {60, {hold()}},        {62, {sound(154, 4)}},
      {68, {sound(154, 4)}}, {74, {sound(154, 4)}}, {80, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> inMaidenSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hideSelf(), hold()}},
      {2, {showSelf()}},
      {11, {face(9)}},
      {33, {siblingDepth("boxx", "door_1")}},
      {70, {lisa(3), hold()}},
      {72, {siblingDepth("boxx", "door_2", -1)}},
      {80, {hold()}},
      {83, {siblingDepth("boxx", "door_1")}},
      {210, {resume(), shake(18)}},
      {211, {hold()}},
      {217, {randomFrame(20, 217)}},
      {239, {to("part_2")}},
  };
  return sheet;
}

std::span<const rt::CueRow> maidenDeathSheet() {
  static const std::vector<rt::CueRow> sheet{
      {22, {sound(162)}},
      {110, {sound(144), sound(74)}},
      {119, {sound(68)}},
      {128, {sound(60), hold()}},
  };
  return sheet;
}

}  // namespace

void addKillerIronMaiden(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib, {"killer_chargerunning_593",
                           80,
                           "charging",
                           chargeSheet(),
                           {{"part_1", 2}, {"part_2", 40}, {"part_3", 61}}}));
  // part_2 lies after the hold at 211 and before the skip at 217, so that its loop runs.
  lib.add(killerClip(
      lib,
      {"killer_killed_ironmaiden__580", 239, "in the maiden", inMaidenSheet(), {{"part_2", 212}}},
      "killer_tetecopy19_658"));
  lib.add(killerClip(
      lib, {"killer_killed_ironmaiden_copy_598", 128, "maiden death", maidenDeathSheet()}));
}

}  // namespace qm::actors
