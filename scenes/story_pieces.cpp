// The pieces of the story cutscene's second sequence: the piece that carries Patrick's walk-in
// and plays the cutscene through its waits, the killer reaching in, the flicker and the gate.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"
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

// The killer steps out of the dark doorway beside the cell, reaches through its bars for
// Lisa, grasping, and draws back into the dark, fading into it as he came.
// His shadow falls on the floor while he is out.
std::vector<kit::figure::Key> reachingIn() {
  constexpr double kInGap = 2;  // his hands in through the gap by the gate's last bar, not on it
  return {{1, "stand", rt::Ease::InOut, kStepBack},
          {15, "stand"},
          {29, "reachMid", rt::Ease::InOut, kInGap},
          {37, "reachHigh", rt::Ease::InOut, kInGap},
          {45, "reachMid", rt::Ease::InOut, kInGap},
          {59, "stand", rt::Ease::InOut, kStepBack / 2},  // his tail inside the doorway
          {73, "stand", rt::Ease::InOut, kStepBack}};
}

constexpr rt::Colour kPadlock{214, 180, 50};
// The gate's frames: the lock loosens, falls and lies on the floor, the gate swings open.
constexpr int kLockLoose = 4, kLockDown = 12, kGateSwung = 40;

// Having locked her in, the killer turns the padlock on the post, turns and walks off into
// the doorway; the holder fades him into its dark.
std::vector<kit::figure::Key> lockingUp() {
  std::vector<kit::figure::Key> k{{1, "reachMid"}, {18, "reachMid"}};  // his hands on the lock
  for (const kit::figure::Key& w : kit::figure::walk(kLockedUp, kLeavesFrames, 0, 0, 10))
    k.push_back(w);
  return k;
}

// Patrick creeps to the gate, stopping on the way (his frames 69-85) to look back behind him.
rt::Placement walkingIn() {
  constexpr int kStops = kWalkInFrom + 68, kGoesOn = kWalkInFrom + 84;
  const double stop = kPatrickFromX + (kPatrickToX - kPatrickFromX) * (kStops - kWalkInFrom) /
                                          double(kPieceRest - kWalkInFrom - (kGoesOn - kStops));
  const At there(stop, kStoryFloor);
  return kit::keyed("patrick", "patrick_walkinquiet_1189",
                    kit::Frames(kWalkInFrom, kPieceFrames - 1),
                    {keyAt(kWalkInFrom, At(kPatrickFromX, kStoryFloor)), keyAt(kStops, there),
                     keyAt(kStops + 1, there, 1, true), keyAt(kGoesOn - 1, there, 1, true),
                     keyAt(kGoesOn, there), keyAt(kPieceRest, At(kPatrickToX, kStoryFloor))});
}

constexpr rt::Colour kDoorDark{4, 2, 4};  // the holder's doorway inside its frame

// The doorway's dark over the killer, from one alpha to another across the span.
rt::Placement doorwayDark(kit::Frames span, double from, double to) {
  const At door(kDoorX - kKillerX, 0);
  rt::Keyframe a = keyAt(span.from, door), b = keyAt(span.to, door);
  a.alpha = from;
  b.alpha = to;
  return kit::keyed("", "story_doorway_dark", span, {a, b});
}

void addArmFlickerAndGate(rt::ClassLibrary& lib) {
  namespace fig = kit::figure;
  lib.add(kit::makeClass(
      "story_doorway_dark", 1,
      kit::art(lib, {rect(-kDoorHalf, -kDoorHigh, 2 * kDoorHalf, kDoorHigh, kDoorDark)})));
  lib.add(kit::makeClass("killer_locks_story", kLeavesFrames,
                         fig::roleFigure(lib, fig::Role::Killer, "locks her in", lockingUp()),
                         fig::roleParts(fig::Role::Killer, kLeavesFrames, "killer_head_prowl")));
  constexpr int kPass = 73;  // the figure's frames: one pass, from the piece's frame 2
  lib.add(kit::makeClass("killer_reaches_story", kPass,
                         fig::roleFigure(lib, fig::Role::Killer, "reaches in", reachingIn()),
                         fig::roleParts(fig::Role::Killer, kPass, "killer_head_prowl")));
  rt::ClassDef armDef = kit::makeClass(
      "Symbol295_1180", kPass + 1,
      kit::art(lib, {kit::onFrames(kit::ellipse(-24, -3, 48, 6, {0, 0, 0, 110}), 2, kPass + 1)}),
      {kit::place("", "killer_reaches_story", At(0, 0), kit::Frames(2, kPass + 1)),
       doorwayDark(kit::Frames(2, 12), 1, 0),
       doorwayDark(kit::Frames(kPass - 16, kPass + 1), 0, 1)});
  armDef.cues = armSheet();
  lib.add(std::move(armDef));
  rt::ClassDef flicker = kit::makeClass(
      "Symbol293_1184", 183,
      kit::art(lib, {kit::onFrames(kit::ellipse(-30, -30, 60, 60, {255, 230, 160, 40}), 12, 183),
                     kit::onFrames(kit::ellipse(-14, -14, 28, 28, {255, 230, 160, 60}), 12, 183)}));
  flicker.cues = flickerSheet();
  lib.add(std::move(flicker));
  std::vector<rt::Shape> gate{
      kit::traced(kit::label(lib, -40, -176, 80, 12, "GATE", 10, kit::cast::kInk))};
  const double post = kCellLeft - kGateX, hinge = kCellRight - kGateX - 8;
  gate.push_back(rect(post, -172, 5, 172, {120, 124, 132}, c::kDark, 1));
  // The padlock hangs on the cell's post where the gate shuts. Played, its shackle springs
  // open under Patrick's hands, it drops to the floor and lies there; then the gate swings.
  for (int f = 1; f <= kGateFrames; f = f < kLockDown ? f + 1 : kGateFrames + 1) {
    const double fall = f < kLockLoose ? 0 : std::min(1.0, (f - kLockLoose) / 6.0);
    const double y = -80 + fall * 66;  // lands upright at the post's foot
    const int last = f < kLockDown ? f : kGateFrames;
    gate.push_back(kit::onFrames(rect(post - 3, y, 10, 14, kPadlock, c::kDark, 1), f, last));
    gate.push_back(kit::onFrames(
        rect(post - 1 + (f > 1 ? 2 : 0), y - 5 - (f > 1 ? 5 : 0), 6, 5, c::kSteel, c::kDark, 1), f,
        last));
  }
  // The iron gate, hinged on the far post, swings out towards us and on past square, its leaf
  // drawn as wide as it shows; open, it stands clear of the cell's front.
  for (int f = 1; f <= kGateSwung; ++f) {
    // flung open, it clears her quickly and slows as it swings on past square
    const double u = f <= kLockDown ? 0 : (f - kLockDown) / double(kGateSwung - kLockDown);
    const double t = 1 - (1 - u) * (1 - u);
    const double w = 88 * std::cos(2.3 * t), x0 = w >= 0 ? hinge - w : hinge;
    const double aw = std::max(3.0, std::abs(w));
    const int bars = aw < 24 ? 1 : 7;
    std::vector<rt::Shape> leaf{rect(x0, -160, aw, 6, c::kSteel, c::kDark, 1),
                                rect(x0, -6, aw, 6, c::kSteel, c::kDark, 1)};
    for (int i = 0; i <= bars; ++i)
      leaf.push_back(rect(x0 + (aw - 3) * i / bars, -156, 3, 152, c::kSteel));
    const int last = f == kGateSwung ? kGateFrames : f == 1 ? kLockDown : f;
    if (f == 1 || f > kLockDown)
      for (const rt::Shape& x : leaf) gate.push_back(kit::onFrames(x, f, last));
  }
  rt::ClassDef gateDef =
      kit::makeClass("intro_gate_1177", kGateFrames, kit::art(lib, std::move(gate)));
  gateDef.cues = gateSheet();
  lib.add(std::move(gateDef));
}

}  // namespace

void addStoryPieces(rt::ClassLibrary& lib) {
  addArmFlickerAndGate(lib);
  rt::ClassDef piece =
      kit::makeClass("Symbol291_1179", kPieceFrames, {},
                     {kit::place("arm", "Symbol295_1180", kit::At(kKillerX, kStoryFloor),
                                 kit::Frames(1, kPieceFrames)),
                      walkingIn(),
                      // the piece rests on its last frame; he waits at the gate for her
                      kit::place("", "patrick_waits_story", At(kPatrickToX, kStoryFloor),
                                 kit::Frames(kPieceFrames, kPieceFrames))});
  piece.cues = pieceSheet();
  lib.add(std::move(piece));
}

}  // namespace qm::scenes
