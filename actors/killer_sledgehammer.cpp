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

// Struck from behind (the thud at 4): he reels, drops to his knees and falls on his face.
Poses knockedOut() {
  return {{1, "wipeA"},      {4, "stagger", rt::Ease::Out},  {24, "kneelHurt"},
          {44, "kneelHurt"}, {56, "lieFront", rt::Ease::In}, {136, "lieFront"},
          {230, "lieFront"}};
}

}  // namespace

// Lisa comes from behind him: he faces away, busy at the bench.
void addKillerSledgehammer(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib, {"killer_knocked_sledgehammer__485",
                           230,
                           "knocked out",
                           knockedSheet(),
                           {},
                           {},
                           knockedOut()}));
  lib.add(killerClip(lib, {"killer_stand_leadin", 1, "back turned", {}, {}, {}, {{1, "wipeA"}}}));
}

}  // namespace qm::actors
