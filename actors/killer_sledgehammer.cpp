// The killer knocked out by the sledgehammer blow of the lead-in, and the killer standing
// there before the blow (art only).
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> knockedSheet() {
  static const std::vector<rt::CueRow> sheet{
      {4, {sound(68, 3)}},
      {136, {sound(68, 4)}},
      {220, {resume(), hold()}},
      {230, {hold()}},
  };
  return sheet;
}

}  // namespace

void addKillerSledgehammer(rt::ClassLibrary& lib) {
  lib.add(
      killerClip(lib, {"killer_knocked_sledgehammer__485", 230, "knocked out", knockedSheet()}));
  lib.add(killerClip(lib, {"killer_stand_leadin", 1, "back turned", {}}));
}

}  // namespace qm::actors
