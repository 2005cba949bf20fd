// The pieces of the story cutscene's second sequence: the piece that carries Patrick's walk-in
// and plays the cutscene through its waits, the arm, the flicker and the gate.
#include <algorithm>
#include <vector>

#include "content/actors/sketch.h"
#include "content/scenes/groups.h"
#include "content/scenes/story_layout.h"
#include "content/cue_vocabulary.h"

namespace qm::scenes::content {

namespace c = sketch::colour;
using namespace qm::cues;
using sketch::at;
using sketch::box;

namespace {

using namespace story;

// Two levels up is the cutscene. It holds on 411 until Patrick's walk-in plays it again.
std::span<const rt::CueRow> pieceSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {208, {playGrandparent()}},
      {212, {childGotoPlay("arm", 2)}},
      {222, {sound(368)}},
      {263, {sound(372), sound(296)}},
      {304, {sound(296), sound(386), sound(388)}},
      {314, {sound(404), playGrandparent()}},
      {354, {playGrandparent()}},
      {378, {patrickFace(1)}},
      {399, {playGrandparent()}},
      {kPieceRest, {hold()}},
      {464, {playGrandparent()}},
      {kPieceFrames, {hold()}},
  };
  return sheet;
}

// Hidden and stopped on frame 1; each play from frame 2 shows one pass and ends there again.
std::span<const rt::CueRow> armSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hideSelf(), hold()}}, {2, {showSelf(), sound(386)}},
      {32, {sound(176)}},        {47, {sound(178)}},
      {74, {sound(386)}},
  };
  return sheet;
}

std::span<const rt::CueRow> flickerSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hideSelf(), randomFrame(9, 2)}}, {12, {showSelf()}}, {183, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> gateSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {4, {sound(360)}}};
  return sheet;
}

void addArmFlickerAndGate(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> arm;
  for (int f = 2; f <= 74; ++f)  // reaches out of the dark and back
    arm.push_back(
        sketch::onFrames(box(0, -6, 2.0 * (f < 38 ? f : 76 - f), 12, c::kKillerSkin), f, f));
  rt::ClassDef armDef = sketch::clip("Symbol295_1180", 74, sketch::keep(lib, std::move(arm)));
  armDef.cues = armSheet();
  lib.add(std::move(armDef));
  rt::ClassDef flicker = sketch::clip(
      "Symbol293_1184", 183,
      sketch::keep(
          lib, {sketch::onFrames(sketch::oval(-30, -30, 60, 60, {255, 230, 160, 70}), 12, 183)}));
  flicker.cues = flickerSheet();
  lib.add(std::move(flicker));
  std::vector<rt::Shape> gate{sketch::text(lib, -40, -176, 80, 12, "GATE", 10)};
  for (int f = 1; f <= kGateFrames; ++f) {  // swings open over its first 30 frames
    const double w = 80 * (1 - 0.9 * std::min(f - 1, 29) / 29.0);
    gate.push_back(sketch::onFrames(box(-40, -160, w, 160, c::kSteel, c::kDark, 2), f, f));
  }
  rt::ClassDef gateDef =
      sketch::clip("intro_gate_1177", kGateFrames, sketch::keep(lib, std::move(gate)));
  gateDef.cues = gateSheet();
  lib.add(std::move(gateDef));
}

}  // namespace

void addStoryPieces(rt::ClassLibrary& lib) {
  addArmFlickerAndGate(lib);
  rt::ClassDef piece = sketch::clip(
      "Symbol291_1179", kPieceFrames, {},
      {sketch::place("arm", "Symbol295_1180", 1, kPieceFrames, 300, 250),
       sketch::move(
           "patrick", "patrick_walkinquiet_1189", kWalkInFrom, kPieceFrames,
           {at(kWalkInFrom, -40, kStoryFloor), at(kPieceRest, kGateX - 70, kStoryFloor)})});
  piece.cues = pieceSheet();
  lib.add(std::move(piece));
}

}  // namespace qm::scenes::content
