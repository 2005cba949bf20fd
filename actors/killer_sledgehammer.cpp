// The killer knocked out by the sledgehammer blow of the lead-in, and the killer standing
// there before the blow (art only).
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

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

// Where the hammer smashed his calf (the thud at 4): split, bloody, bruised round.
rt::Placement smashedCalf(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("killer_smashed_calf", 1,
                         kit::art(lib, {kit::ellipseAround(kit::At(0, 12), 6, 8, {70, 40, 80}),
                                        kit::ellipseAround(kit::At(0, 12), 4, 5, {225, 40, 48}),
                                        kit::rect(-1, 14, 2, 9, {225, 40, 48})})));
  return kit::figure::onBone(
      kit::place("calf", "killer_smashed_calf", kit::At(0, 0), kit::Frames(4, 230)),
      kit::figure::kNearShin);
}

}  // namespace

// Lisa comes from behind him: he faces away, busy at the bench.
void addKillerSledgehammer(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib, {"killer_knocked_sledgehammer__485",
                           230,
                           "knocked out",
                           knockedSheet(),
                           {},
                           {smashedCalf(lib)},
                           knockedOut()}));
  lib.add(killerClip(lib, {"killer_stand_leadin", 1, "back turned", {}, {}, {}, {{1, "wipeA"}}}));
  // The same, busy: he scrubs at the bench, to and fro, over and over.
  lib.add(killerClip(lib,
                     {"killer_busy_leadin",
                      48,
                      "back turned, busy",
                      {},
                      {},
                      {},
                      {{1, "wipeA"}, {12, "wipeB"}, {24, "wipeA"}, {36, "wipeB"}, {48, "wipeA"}}}));
}

}  // namespace qm::actors
