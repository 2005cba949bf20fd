// Patrick: his head and lower body, and his quiet walk-in of the story cutscene and his wait
// at the gate after it.
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/follower.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/face.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFaces = 16;
constexpr int kClothes = 2;
constexpr int kWalkInFrames = 140;
constexpr int kWaitFrames = 200;

const FollowSetup kHead{.frameField = "facePatrick"};  // no blink
const FollowSetup kBasin{.frameField = "clothesPatrick", .readOnce = true};

// It plays the cutscene's gate at 121 and its parent, the cutscene piece, at 137.
std::span<const rt::CueRow> walkInSheet() {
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

// At the open gate he waits for her, relieved, and puts his arm round her as she comes to him.
std::span<const rt::CueRow> waitSheet() {
  static const std::vector<rt::CueRow> sheet{{kWaitFrames, {hold()}}};
  return sheet;
}

Poses waitingAtTheGate() {
  return {{1, "stand"}, {62, "stand"}, {80, "hugOneArm"}, {kWaitFrames, "hugOneArm"}};
}

void addRig(rt::ClassLibrary& lib) {
  rt::ClassDef head = kit::makeClass(
      "patrick_tete1_1020", kFaces,
      kit::art(lib, kit::face::headFrames(lib, kPatrickHeadLook, patrickFaces(), false)));
  head.make = follower(kHead);
  lib.add(std::move(head));
  // His belt and hips, the trousers' colour: clean, or bloodied in the finale.
  const auto shorts = [&lib](rt::Colour colour, int frame) {
    return kit::onFrame(kit::polygon(lib, {{-9, -6}, {9, -6}, {10, 10}, {-10, 10}}, colour), frame);
  };
  // bloodied: the trousers' colour with a splash of blood soaked into one hip, running down
  const rt::Colour trousers{50, 50, 60, 255}, blood{115, 18, 18, 255};
  rt::ClassDef basin = kit::makeClass(
      "patrick_basin1_1016", kClothes,
      kit::art(lib, {shorts(trousers, 1), shorts(trousers, 2),
                     kit::onFrame(kit::polygon(lib, {{-2, -5}, {6, -4}, {7, 3}, {3, 8}, {-1, 2}},
                                               blood),
                                  2),
                     kit::onFrame(kit::rect(3, 4, 2, 7, blood), 2)}));
  basin.make = follower(kBasin);
  lib.add(std::move(basin));
  // Relieved, kind: the face he waits at the open gate with, whatever face was set last.
  static const kit::face::Expression relieved[] = {
      {kit::face::Eyes::Open, kit::face::Brows::Raised, kit::face::Mouth::Smile}};
  lib.add(
      kit::makeClass("patrick_tete_relieved", 1,
                     kit::art(lib, kit::face::headFrames(lib, kPatrickHeadLook, relieved, false))));
}

// He creeps in, crouched, stops to look back over his shoulder (70-84), creeps on to the gate
// and opens it (121).
Poses walkingIn() {
  Poses p = kit::figure::walk(1, 68, 0, 0, 14, "sneakA", "sneakB");
  p.push_back({70, "reachMid"});  // crouched, peering back, hands up
  p.push_back({84, "reachMid"});
  for (const kit::figure::Key& k : kit::figure::walk(86, 112, 0, 0, 14, "sneakA", "sneakB"))
    p.push_back(k);
  p.push_back({118, "reachMid"});
  p.push_back({126, "reachMid"});
  p.push_back({137, "stand"});
  return p;
}

}  // namespace

void addPatrick(rt::ClassLibrary& lib) {
  addRig(lib);
  lib.add(patrickClip(
      lib,
      {"patrick_walkinquiet_1189", kWalkInFrames, "walks in", walkInSheet(), {}, {}, walkingIn()}));
  rt::ClassDef waits = patrickClip(
      lib, {"patrick_waits_story", kWaitFrames, "waits", waitSheet(), {}, {}, waitingAtTheGate()});
  headFrom(waits, 2, "patrick_tete_relieved");
  lib.add(std::move(waits));
}

}  // namespace qm::actors
