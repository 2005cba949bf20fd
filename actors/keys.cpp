// The losing scene: Lisa reaches for the keys; the killer comes up behind her and cuts her
// down, sending her parts 2 and 3.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/held.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;
namespace {

constexpr int kLisaFrames = 180, kKillerFrames = 140;
constexpr int kLisaReach = 60, kLisaTurned = 100, kLisaStruck = 120;  // her part labels
constexpr int kKillerLoop = 110;
// As she lands on her back her dead arm drops to the floor; the keys slip from her hand on the way
// and fall beside it.
constexpr int kArmDown = 139, kKeysSlip = 135, kKeysLand = 141;
constexpr double kFallX = 26;  // she falls back clear of the table's leg behind her
// He runs in from this far to the right of where he strikes: his run is his own, so that it
// goes on while the scene waits on him.
constexpr double kRunUp = 450;
// He stops a step short of her, his blade clear of her raised hands, and lunges in with the
// stab; after the blow he steps back off her as she falls.
constexpr double kShort = -95, kStepBack = -70;  // his figure faces the other way: off to the right
constexpr double kLunge = -28;                   // the blade's point reaches the wound in her chest
// Then he walks back up to stand over her feet, and rocks back as he laughs.
constexpr double kOver = -52, kLaughBack = -8;

std::span<const rt::CueRow> lisaKeysSheet() {
  static const std::vector<rt::CueRow> sheet{
      {53, {resume()}},
      {95, {to("part_1")}},
      {105, {hold()}},
      {180, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> killerKeysSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(504)}},
      {17, {sound(512)}},
      {34, {resume(), sound(674)}},
      {41, {lisa(2)}},
      {57, {resume(), sound(14)}},
      {63, {lisa(3), shake(20), sound(58), sound(60), sound(150), sound(675), screenBlood(2, 10)}},
      {104, {sound(508)}},
      {140, {to("part_1")}},
  };
  return sheet;
}

// Lisa stretches up for the keys on the wall, turns round at the killer and, struck in the
// chest, crumples: her knees give, she sits down hard and lies back on the floor.
Poses lisaKeys() {
  return {{1, "stand"},
          {20, "reachHigh"},
          {kLisaReach, "reachHigh"},
          {78, "reachMid"},
          {95, "reachHigh"},
          {kLisaTurned, "surprised", rt::Ease::Out},
          {105, "scared"},
          {kLisaStruck, "stagger", rt::Ease::Out},
          {125, "fallBuckle"},
          {130, "fallSit", rt::Ease::In, kFallX / 2},
          {kKeysSlip, "lieBack", rt::Ease::In, kFallX},
          {kArmDown, "lieArmsDown", rt::Ease::In, kFallX},
          {kLisaFrames, "lieArmsDown", rt::Ease::InOut, kFallX}};
}

// The killer runs up behind her with his blade, raises it and drives it into her chest on his
// 63, lunging in over the last frames before it; then he steps back from her, lowers the blade,
// walks up to look down at her, wipes it and laughs.
Poses killerKeys() {
  namespace fig = kit::figure;
  Poses p = fig::walk(1, 26, -kRunUp, kShort, 8, "runA", "runB");
  const auto add = [&p](const Poses& keys) { p.insert(p.end(), keys.begin(), keys.end()); };
  add({{30, "stand", rt::Ease::InOut, kShort},
       {40, "swingBack", rt::Ease::InOut, kShort},
       {49, "swingBack", rt::Ease::InOut, kShort},
       {56, "charge", rt::Ease::Linear, kShort * 0.6},
       {60, "charge", rt::Ease::InOut, kShort * 0.3},
       {63, "stabLow", rt::Ease::Out, kLunge},
       {67, "stabLow", rt::Ease::InOut, kLunge},
       {80, "bladeDownLook", rt::Ease::InOut, kStepBack},
       {86, "bladeDownLook", rt::Ease::InOut, kStepBack}});
  add(fig::walk(87, 99, kStepBack, kOver, 6));
  add({{kKillerLoop - 6, "bladeDownLook", rt::Ease::InOut, kOver},
       {kKillerLoop, "bladeDownLook", rt::Ease::InOut, kOver},
       {117, "wipeA", rt::Ease::InOut, kOver},
       {123, "wipeB", rt::Ease::InOut, kOver},
       {129, "bladeDownLaugh", rt::Ease::InOut, kOver + kLaughBack},
       {134, "bladeDownLaugh", rt::Ease::InOut, kOver + kLaughBack},
       {kKillerFrames, "bladeDownLook", rt::Ease::InOut, kOver}});
  return p;
}

// The blade's cut across her back and the blood bursting from it.
std::vector<rt::Placement> lisaKeysParts() {
  namespace fig = kit::figure;
  const auto onBack = [](const char* cls) {
    return fig::onBone(kit::place("", cls, kit::At(-2, -28), kit::Frames(kLisaStruck, kLisaFrames)),
                       fig::kTorso);
  };
  return {onHand("keys", "lisa_held_keys", kLisaReach, kKeysSlip), onBack("lisa_back_cut"),
          onBack("BloodType_6_part2__204")};
}

// The keys falling from her hand as her arm drops: from where the hand holds them to the floor
// by where it lands.
rt::Placement droppedKeys(const rt::Rig& rig) {
  namespace fig = kit::figure;
  const rt::Vec2 from = rt::boneMatrix(rig, kKeysSlip, fig::kNearHand).apply({0, 3});
  const rt::Vec2 to = rt::boneMatrix(rig, kArmDown, fig::kNearHand).apply({8, 0});
  rt::Placement p = kit::place("", "lisa_held_keys", kit::At(from.x, from.y),
                               kit::Frames(kKeysSlip + 1, kLisaFrames));
  rt::Keyframe land = p.keys.front();
  land.frame = kKeysLand;
  land.x = to.x;
  land.y = -2;
  land.rotation = 100;
  p.keys.push_back(land);
  return p;
}

// The keys hanging from a nail beside the guillotine's leg, just where her raised hand closes on
// them: drawn as her hand will hold them, until she takes them.
rt::Placement hungKeys(const rt::Rig& rig) {
  namespace fig = kit::figure;
  const rt::Affine hand = rt::boneMatrix(rig, kLisaReach, fig::kNearHand);
  const rt::Vec2 at = hand.apply({0, 3});
  rt::Placement p =
      kit::place("", "lisa_held_keys", kit::At(at.x, at.y), kit::Frames(1, kLisaReach - 1));
  rt::Keyframe& k = p.keys.front();
  k.scaleY = std::hypot(hand.c, hand.d);
  k.scaleX = std::copysign(std::hypot(hand.a, hand.b), hand.a * hand.d - hand.b * hand.c);
  k.rotation = std::atan2(hand.b / k.scaleX, hand.a / k.scaleX) * 180 / std::numbers::pi;
  return p;
}

}  // namespace

void addKeys(rt::ClassLibrary& lib) {
  addHeld(lib, "lisa_held_keys", kit::props::Object::Keys, 14, 18);
  lib.add(kit::makeClass(
      "lisa_back_cut", 1,
      kit::art(lib, {kit::polygon(lib, {{-9, -8}, {9, 6}, {7, 9}, {-10, -5}}, kit::cast::kBlood),
                     kit::rect(-2, 2, 3, 12, kit::cast::kBlood)})));
  rt::ClassDef lisa =
      lisaClip(lib, {"lisa_ob_keys__832",
                     kLisaFrames,
                     "keys",
                     lisaKeysSheet(),
                     {{"part_1", kLisaReach}, {"part_2", kLisaTurned}, {"part_3", kLisaStruck}},
                     lisaKeysParts(),
                     lisaKeys()});
  lisa.placements.push_back(droppedKeys(*lisa.art.rig));
  lisa.placements.push_back(hungKeys(*lisa.art.rig));
  lib.add(std::move(lisa));
  lib.add(killerClip(lib, {"killer_slice_keys__835",
                           kKillerFrames,
                           "blade",
                           killerKeysSheet(),
                           {{"part_1", kKillerLoop}},
                           {onHand("blade", "killer_held_machete")},
                           killerKeys()}));
}

}  // namespace qm::actors
