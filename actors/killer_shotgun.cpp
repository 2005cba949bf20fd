// The killer in the shotgun kill: surprised, a first death, and the death throes that the
// scene's body hole follows.
#include <vector>

#include "actors/figures.h"
#include "actors/frame_copy.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

const FrameCopySetup kBodyHole{.sibling = "bodyhole", .own = true};

// The shot's wound in his chest, and what bleeds from it, on his torso wherever he lies.
rt::Placement inChest(const char* name, const char* cls, int frames) {
  namespace fig = kit::figure;
  return fig::onBone(
      kit::place(name, cls, kit::At(0, 25 - fig::kTorsoLength), kit::Frames(1, frames)),
      fig::kTorso);
}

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
      {26, {floorBlood()}},  // he lands on his back
      {95, {randomFrame(20, 70)}},
  };
  return sheet;
}

// He turns at a sound behind him and throws up his arms.
Poses surprised() {
  return {{1, "wipeA"}, {6, "stagger", rt::Ease::Out}, {14, "surprised"}, {40, "surprised"}};
}

// Shot again where he lies: the jolt, the throes, and the last convulsion (the thud at 128,
// the blood at 132).
Poses shotAndFalls() {
  return {{1, "writheB", rt::Ease::Out},
          {12, "lieBack"},
          {40, "writheA"},
          {60, "lieBack"},
          {128, "writheB"},
          {132, "lieBack", rt::Ease::Out},
          {255, "lieBack"}};
}

// Hit in the chest: he jerks and staggers back (seen through the gun's flash), is blown off his
// feet onto his back, then the throes: he clutches the wound, raises himself on an elbow and
// holds a hand out to her, pleading; the last of them repeat from a random frame of 70-90.
Poses deathThroes() {
  return {{1, "surprised"},
          {4, "stagger", rt::Ease::Out},
          {16, "thrown", rt::Ease::Out},
          {26, "lieBack", rt::Ease::Out},
          {32, "writheA"},
          {40, "lieClutchA"},
          {48, "lieClutchB"},
          {57, "lieRaise"},
          {64, "liePlead"},
          {70, "lieClutchA"},
          {76, "writheB"},
          {82, "lieRaise"},
          {89, "liePlead"},
          {95, "lieClutchB"}};
}

// The throes go back to a random frame: the pose eases there rather than snapping.
std::vector<rt::Label> throesLoop() {
  std::vector<rt::Label> labels;
  for (int f = 70; f <= 90; ++f) labels.push_back({"throes", f, 6});
  return labels;
}

}  // namespace

void addKillerShotgun(rt::ClassLibrary& lib) {
  lib.add(killerClip(
      lib, {"killer_surprisedback_444", 40, "surprised", surprisedSheet(), {}, {}, surprised()}));
  // The second shot kills him; the first leaves him in his throes.
  lib.add(killerClip(
      lib,
      {"killer_killed_shotgun_copy_480",
       255,
       "shot",
       shotgunCopySheet(),
       {},
       {inChest("blood_1", "bloodDropEmitter", 255), inChest("blood_2", "bloodDropEmitter", 255)},
       shotAndFalls()},
      kDeadHead));
  rt::ClassDef death = killerClip(
      lib,
      {"killer_killed_shotgun__457",
       95,
       "death throes",
       shotgunDeathSheet(),
       throesLoop(),
       {inChest("bodyhole", "killer_bodyhole", 95), inChest("blood_1", "bloodDropEmitter", 95)},
       deathThroes()},
      kAgonyHead);
  death.make = frameCopy(kBodyHole);
  lib.add(std::move(death));
}

}  // namespace qm::actors
