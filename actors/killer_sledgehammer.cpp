// The killer knocked out by the sledgehammer blow of the lead-in, and the killer standing
// there before the blow (art only).
#include <utility>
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

// Struck on his back (the thud at 4): he reels, drops to his knees, falls on
// his face and lies there, stirring twice.
constexpr int kOutCold = 62;
Poses knockedOut() {
  return {{1, "wipeA"},      {4, "wipeA"},          {12, "stagger", rt::Ease::Out},
          {28, "kneelHurt"}, {40, "kneelHurt"},     {kOutCold, "lieFront", rt::Ease::InOut},
          {90, "lieFront"},  {104, "lieFrontStir"}, {118, "lieFront"},
          {136, "lieFront"}, {160, "lieFrontStir"}, {176, "lieFront"},
          {230, "lieFront"}};
}

// Where the hammer smashed into his back, between his shoulder blades: he stands bent over the
// table, so the blow comes down on it from above.
constexpr kit::At kWound{-9, -16};

// Where the hammer smashed into his back (the thud at 4): his shirt soaked dark round a split
// that shines wet, blood running from it.
rt::Placement smashedBack(rt::ClassLibrary& lib) {
  constexpr rt::Colour soaked{66, 4, 10}, wet{230, 44, 52};
  lib.add(kit::makeClass(
      "killer_smashed_back", 1,
      kit::art(lib, {kit::polygon(lib, {{-10, -3}, {-4, -8}, {5, -7}, {10, -1}, {6, 7}, {-6, 6}},
                                  soaked),
                     kit::line(lib, {{-6, -1}, {-1, 1}, {5, -2}}, wet, 2.5f),
                     kit::line(lib, {{-1, 1}, {0, 5}, {-1, 10}}, soaked, 2),
                     kit::ellipseAround(kit::At(-1, 11), 2, 2, soaked)})));
  return kit::figure::onBone(kit::place("back", "killer_smashed_back", kWound, kit::Frames(4, 230)),
                             kit::figure::kTorso);
}

// Blood drips from the split as he reels and goes down.
rt::Placement bleedingBack() {
  return kit::figure::onBone(
      kit::place("blood_1", "bloodDropEmitter", kWound, kit::Frames(4, kOutCold + 30)),
      kit::figure::kTorso);
}

}  // namespace

// Lisa comes from behind him: he faces away, busy at the bench.
void addKillerSledgehammer(rt::ClassLibrary& lib) {
  rt::ClassDef knocked = killerClip(lib, {"killer_knocked_sledgehammer__485",
                                          230,
                                          "knocked out",
                                          knockedSheet(),
                                          {},
                                          {smashedBack(lib), bleedingBack()},
                                          knockedOut()});
  headFrom(knocked, 2, kAgonyHead);           // the pain of the blow
  headFrom(knocked, kOutCold, kOutColdHead);  // out cold once he is down on his face
  lib.add(std::move(knocked));
  lib.add(killerClip(lib, {"killer_stand_leadin", 1, "back turned", {}, {}, {}, {{1, "wipeA"}}}));
  // The same, busy: he scrubs with a bloodied rag, to and fro, over and over.
  // A crumpled cloth, a corner hanging from his fist, grey with dirt and soaked red.
  lib.add(kit::makeClass(
      "killer_rag", 1,
      kit::art(lib,
               {kit::polygon(
                    lib, {{-10, -2}, {-3, -6}, {6, -4}, {11, 2}, {8, 8}, {4, 16}, {0, 9}, {-8, 7}},
                    {176, 164, 146}),
                kit::line(lib, {{-6, 1}, {0, 3}, {6, 1}}, {120, 110, 96}, 1),
                kit::ellipseAround(kit::At(3, 5), 5, 3, {150, 30, 30}),
                kit::ellipseAround(kit::At(4, 13), 2, 2, {150, 30, 30})})));
  lib.add(killerClip(lib,
                     {"killer_busy_leadin",
                      48,
                      "back turned, busy",
                      {},
                      {},
                      {onHand("", "killer_rag")},
                      {{1, "wipeA"}, {12, "wipeB"}, {24, "wipeA"}, {36, "wipeB"}, {48, "wipeA"}}}));
}

}  // namespace qm::actors
