// Patrick: his head and lower body, and his quiet walk-in of the story cutscene.
#include <vector>

#include "actors/follower.h"
#include "actors/hooks.h"
#include "content/actors/faces.h"
#include "content/actors/figures.h"
#include "content/actors/groups.h"
#include "content/actors/sketch.h"
#include "content/cue_vocabulary.h"

namespace qm::actors::content {

namespace c = sketch::colour;
using namespace qm::cues;

namespace {

// Face numbers in the sheets are frames of the head, so they must stay within 1 to 16; the walk-in
// uses 1, 10 and 11.
constexpr int kFaces = 16;
constexpr int kClothes = 2;
// The sheet holds the clip at 137, so the last three frames play only if something starts it
// again.
constexpr int kWalkInFrames = 140;

// The field name must match the one patrickFace sets, or the sheet's face cues no longer reach the
// head.
const FollowSetup kHead{.frameField = "facePatrick"};  // no blink
const FollowSetup kBasin{.frameField = "clothesPatrick", .readOnce = true};

// It plays the cutscene's gate at 121 and its parent, the cutscene piece, at 137.
std::span<const rt::CueRow> walkInSheet() {
  // Static, so the span handed to the class stays valid after the return.
  static const std::vector<rt::CueRow> sheet{
      {11, {patrickFace(11), sound(392)}},
      {34, {patrickFace(10), sound(394)}},
      {42, {patrickFace(1)}},
      {70, {patrickFace(11)}},
      {85, {patrickFace(1), sound(398)}},
      {113, {patrickFace(10), sound(396)}},
      {121, {hook("gate", &hooks::playGate), patrickFace(1)}},
      {137, {playParent(), hold()}},
  };
  return sheet;
}

void addRig(rt::ClassLibrary& lib) {
  rt::ClassDef head =
      sketch::clip("patrick_tete1_1020", kFaces,
                   sketch::keep(lib, faceFrames(lib, kFaces, c::kPatrickSkin, c::kDark)));
  // The behaviour has to be set before the definition is moved into the library.
  head.make = follower(kHead);
  lib.add(std::move(head));
  // Both boxes have the same place and size; frame 1 shows the dark one and frame 2 the
  // blood-coloured one, so the frame number alone picks the clothes.
  rt::ClassDef basin = sketch::clip(
      "patrick_basin1_1016", kClothes,
      sketch::keep(lib, {sketch::onFrames(sketch::box(-18, 0, 36, 56, c::kDark), 1, 1),
                         sketch::onFrames(sketch::box(-18, 0, 36, 56, c::kBlood), 2, 2)}));
  basin.make = follower(kBasin);
  lib.add(std::move(basin));
}

}  // namespace

void addPatrick(rt::ClassLibrary& lib) {
  addRig(lib);
  lib.add(patrickClip(lib, {"patrick_walkinquiet_1189", kWalkInFrames, "walks in", walkInSheet()}));
}

}  // namespace qm::actors::content
