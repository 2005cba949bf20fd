// The killer cleaning up, in the lug lead-in: a loop that Lisa's swing slows down.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/slow_motion.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"
#include "core/pool_spreader.h"
#include "runtime/clip.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFrames = 175, kKnockedFrames = 110;

std::span<const rt::CueRow> cleaningSheet() {
  static const std::vector<rt::CueRow> sheet{
      {8, {chanceSound(66, 118, 3)}},
      {26, {chanceSound(66, 132, 3)}},
      {43, {chanceSound(66, 132, 3)}},
      {63, {chanceSound(66, 118, 3)}},
  };
  return sheet;
}

// Bent over his cleaver, the rag in his other hand wiping it to and fro.
Poses wiping() {
  Poses p;
  for (int f = 1; f <= kFrames; f += 22)
    p.push_back({f, (f / 22) % 2 ? "wipeBladeB" : "wipeBladeA"});
  p.push_back({kFrames, "wipeBladeA"});
  return p;
}

// The lug takes him on the back of the head: he jerks, reels forward clutching at it, drops to
// his knees and falls on his face, out cold.
Poses knockedOut() {
  using rt::Ease;
  return {{1, "wipeBladeA"},
          {5, "strike", Ease::Out, 4},
          {16, "strike", Ease::InOut, 10},
          {30, "stagger", Ease::InOut, 14},
          {44, "kneelHurt", Ease::In, 14},
          {60, "kneelHurt", Ease::InOut, 14},
          {72, "lieFront", Ease::In, 18},
          {kKnockedFrames, "lieFront", Ease::Linear, 18}};
}

// The lug's blow sets blood on the floor where his head will come to rest, under the lunette. A
// pool the blow has only just begun stays hidden until his head is down on it, then spreads
// out under it; one already there from before is left as it is.
const core::PoolSpread kPoolUnderHead{.pool = "cnt.lvl.blood.boxx_8",
                                      .from = 72,
                                      .spread = 30,
                                      .freshFrom = 2,
                                      .freshTo = 2,
                                      .hideBefore = true};

}  // namespace

// He faces away from Lisa, who creeps up behind him.
void addKillerCleaning(rt::ClassLibrary& lib) {
  // Where the lug struck the back of his head: the gash and the blood running from it.
  lib.add(kit::makeClass(
      "killer_lug_wound", 1,
      kit::art(lib, {kit::ellipse(-5, -4, 10, 8, kit::cast::kBlood, kit::cast::kDark, 1),
                     kit::rect(-1, 2, 2.5, 13, kit::cast::kBlood),
                     kit::rect(2, 1, 2, 8, kit::cast::kBlood),
                     kit::ellipseAround(kit::At(0.2, 15), 2, 2.5, kit::cast::kBlood)})));
  // A grimy cloth bunched in his fist, its corner hanging.
  constexpr rt::Colour kCloth{150, 128, 104}, kStain{110, 40, 34};
  lib.add(kit::makeClass(
      "killer_rag", 1,
      kit::art(lib,
               {kit::polygon(lib, {{-9, 0}, {7, -2}, {10, 8}, {4, 20}, {-2, 12}, {-10, 9}}, kCloth),
                kit::ellipse(-5, 3, 7, 5, kStain)})));
  // The bloody cleaver in his other hand, which he wipes with it.
  std::vector<rt::Shape> cleaver = kit::props::held(lib, kit::props::Object::Machete, 9, 40);
  cleaver.push_back(kit::ellipse(-3, 20, 6, 9, kit::cast::kBlood));
  cleaver.push_back(kit::ellipse(-2, 31, 4, 5, kit::cast::kBlood));
  lib.add(kit::makeClass("killer_cleaver_wiped", 1, kit::art(lib, std::move(cleaver))));
  rt::ClassDef d = killerClip(
      lib, {"killer_cleaning_363",
            kFrames,
            "cleaning",
            cleaningSheet(),
            {},
            {kit::figure::onBone(kit::place("cleaver", "killer_cleaver_wiped", kit::At(0, 3)),
                                 kit::figure::kFarHand),
             onHand("rag", "killer_rag")},
            wiping(),
            {},
            true});
  d.make = slowMotionClip();
  lib.add(std::move(d));
  static const std::vector<rt::CueRow> lies{{kKnockedFrames, {hold()}}};
  // The lug's wound on the back of his head, from the blow on, its blood running from it (drops
  // flung from the head's turning bone streaked off him, far from the wound).
  const kit::At gash(-14, kit::figure::kHeadLift - 3);
  std::vector<rt::Placement> wound{
      kit::figure::onBone(kit::place("", "killer_lug_wound", gash), kit::figure::kHead)};
  rt::ClassDef knocked = killerClip(lib,
                                    {"killer_knocked_lug",
                                     kKnockedFrames,
                                     "knocked out",
                                     lies,
                                     {},
                                     std::move(wound),
                                     knockedOut(),
                                     {},
                                     true},
                                    kAgonyHead);
  knocked.make = core::poolSpreader(kPoolUnderHead);
  lib.add(std::move(knocked));
}

}  // namespace qm::actors
