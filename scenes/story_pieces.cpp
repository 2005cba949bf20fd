// The pieces of the story cutscene's second sequence: the piece that carries Patrick's walk-in
// and plays the cutscene through its waits, the arm, the flicker and the gate.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "scenes/groups.h"
#include "scenes/story_layout.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using kit::At;
using kit::keyAt;
using kit::rect;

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

// The killer in the doorway, a dark shape with glowing eyes, from whose shoulder the arm reaches
// left into the cell towards Lisa and back.
std::vector<rt::Shape> killerInTheDoorway(rt::ClassLibrary& lib) {
  const rt::Colour shade{44, 10, 14, 255}, eyes{255, 210, 80, 255};
  std::vector<rt::Shape> s{rect(-2, -16, 30, 108, shade),
                           kit::ellipse(0, -44, 26, 30, shade),
                           kit::polygon(lib, {{2, -36}, {-2, -52}, {8, -40}}, c::kHorn),
                           kit::polygon(lib, {{24, -36}, {28, -52}, {18, -40}}, c::kHorn),
                           kit::ellipse(5, -34, 5, 4, eyes),
                           kit::ellipse(15, -34, 5, 4, eyes)};
  return s;
}

// His arm as it reaches `out` (0 to 1) towards her: bent at the elbow, which drops as the arm
// draws back, the forearm through the bars of the cell; the clawed fingers open wide at full
// reach and grasp at the air a hand short of her.
std::vector<rt::Shape> reachingArm(rt::ClassLibrary& lib, double out, int frame) {
  const double reach = 18 + kReach * out, bend = 22 * (1 - out);
  const rt::Vec2 elbow{-reach * 0.45, 10 + bend}, hand{-reach, 6 + 3 * std::sin(frame * 0.7)};
  std::vector<rt::Shape> s{
      kit::line(lib, {{4, 0}, elbow, hand}, c::kDark, 11),
      kit::line(lib, {{4, 0}, elbow, hand}, c::kKiller, 8),
      kit::ellipse(hand.x - 8, hand.y - 6, 12, 12, c::kKillerSkin, c::kDark, 1.5f)};
  const double spread = 2 + 4 * out;  // the claws open as he reaches
  for (int k = -1; k <= 1; ++k)
    s.push_back(kit::line(lib,
                          {{hand.x - 6, hand.y + k * 3},
                           {hand.x - 14, hand.y + k * spread},
                           {hand.x - 18, hand.y + k * spread + 3}},
                          c::kDark, 1.5f));
  return s;
}

void addArmFlickerAndGate(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> arm;
  const std::vector<rt::Shape> body = killerInTheDoorway(lib);
  for (int f = 2; f <= 74; ++f) {  // the arm reaches out from his shoulder and back
    for (const rt::Shape& x : body) arm.push_back(kit::onFrame(x, f));
    for (rt::Shape& x : reachingArm(lib, (f < 38 ? f - 2 : 74 - f) / 36.0, f))
      arm.push_back(kit::onFrame(std::move(x), f));
  }
  rt::ClassDef armDef = kit::makeClass("Symbol295_1180", 74, kit::art(lib, std::move(arm)));
  armDef.cues = armSheet();
  lib.add(std::move(armDef));
  rt::ClassDef flicker = kit::makeClass(
      "Symbol293_1184", 183,
      kit::art(lib, {kit::onFrames(kit::ellipse(-30, -30, 60, 60, {255, 230, 160, 70}), 12, 183)}));
  flicker.cues = flickerSheet();
  lib.add(std::move(flicker));
  std::vector<rt::Shape> gate{
      kit::traced(kit::label(lib, -40, -176, 80, 12, "GATE", 10, kit::cast::kInk))};
  for (int f = 1; f <= 30; ++f) {  // an iron gate that swings open over its first 30 frames
    const double w = 80 * (1 - 0.9 * (f - 1) / 29.0);
    for (const rt::Shape& x : kit::props::draw(lib, kit::props::Object::Cage,
                                               {.w = w, .h = 160, .centre = {w / 2 - 40, -80}}))
      gate.push_back(kit::onFrames(x, f, f == 30 ? kGateFrames : f));
  }
  rt::ClassDef gateDef =
      kit::makeClass("intro_gate_1177", kGateFrames, kit::art(lib, std::move(gate)));
  gateDef.cues = gateSheet();
  lib.add(std::move(gateDef));
}

}  // namespace

void addStoryPieces(rt::ClassLibrary& lib) {
  addArmFlickerAndGate(lib);
  rt::ClassDef piece = kit::makeClass(
      "Symbol291_1179", kPieceFrames, {},
      {kit::place("arm", "Symbol295_1180", kit::At(kArmX, kArmY), kit::Frames(1, kPieceFrames)),
       kit::keyed("patrick", "patrick_walkinquiet_1189", kit::Frames(kWalkInFrom, kPieceFrames),
                  {keyAt(kWalkInFrom, At(kPatrickFromX, kStoryFloor)),
                   keyAt(kPieceRest, At(kPatrickToX, kStoryFloor))})});
  piece.cues = pieceSheet();
  lib.add(std::move(piece));
}

}  // namespace qm::scenes
