// The killer in the shotgun kill: surprised, a first death, and the death throes that the
// scene's body hole follows.
#include <vector>

#include "actors/figures.h"
#include "actors/frame_copy.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

const FrameCopySetup kBodyHole{.sibling = "bodyhole"};

std::span<const rt::CueRow> surprisedSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(502)}},
      {6, {sound(124)}},
      {40, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> shotgunCopySheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {floorBlood()}},       {99, {resume()}},
      {128, {sound(68)}},        {132, {shake(15), floorBlood(), sound(58)}},
      {255, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> shotgunDeathSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {floorBlood()}},
      {95, {randomFrame(20, 70)}},
  };
  return sheet;
}

}  // namespace

void addKillerShotgun(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib, {"killer_surprisedback_444", 40, "surprised", surprisedSheet()}));
  lib.add(killerClip(lib, {"killer_killed_shotgun_copy_480", 255, "shot", shotgunCopySheet()}));
  rt::ClassDef death =
      killerClip(lib, {"killer_killed_shotgun__457", 95, "death throes", shotgunDeathSheet()});
  death.make = frameCopy(kBodyHole);
  lib.add(std::move(death));
}

}  // namespace qm::actors
