// The killer in the bear-trap kill: the first trap, then the second and third.
#include <cmath>
#include <string>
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

std::span<const rt::CueRow> firstTrapSheet() {
  static const std::vector<rt::CueRow> sheet{
      {3, {sound(504)}},
      {6, {sound(124)}},
      {72, {sound(506)}},
      {125, {siblingTo("bearTrap_1", 21)}},
      {130,
       {resume(), floorBlood(), shake(35), sound(538), sound(544),
        spray("blood_1", 20, 10, -15, 0)}},
      {132, {screenBlood(2, 33), lisaFace(11)}},
      {141, {to("part_1")}},
      {149, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> moreTrapsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {50, {sound(74), sound(570)}},
      {62, {resume()}},
      {84, {playSibling("bearTrap_2")}},
      {87, {shake(50), resume(), sound(62), sound(532)}},
      {89, {shake(15)}},
      {135, {playSibling("bearTrap_3")}},
      {138, {shake(50)}},
      {139, {hideSibling("bearTrap_3"), sound(116), sound(64), sound(28), sound(534), sound(586)}},
      {140, {shake(15)}},
      {195, {sound(702, 3), resume(), hold()}},
  };
  return sheet;
}

// He walks in from off the frame's right along the back of the row of traps (so, higher in
// the frame, clear of the skip button), past the third and second, stops behind the second to
// look about, and steps forward on to the first (60 units to his front), his near foot coming
// down on its plate as it snaps; he tugs at it until the scene sends part 2, and sinks to his
// knees, the foot held in it.
constexpr double kOffFrame = -470, kBehindRow = -10;  // his shoes clear above the traps
constexpr int kSnap = 125, kBite = 130;
constexpr int kSink = 4;  // ticks he eases from his tugging into sinking down, wherever he was

Poses firstTrap() {
  Poses p = kit::figure::walk(1, 92, kOffFrame, -60);
  for (const kit::figure::Key& k : Poses{{96, "stand", rt::Ease::InOut, -60},
                                         {104, "reachMid", rt::Ease::InOut, -60},
                                         {109, "stand", rt::Ease::InOut, -60}})
    p.push_back(k);
  for (kit::figure::Key& k : p) k.y = kBehindRow;
  for (const kit::figure::Key& k : Poses{{116, "walkB", rt::Ease::Linear, -40, kBehindRow / 2},
                                         {kSnap - 1, "walkA", rt::Ease::Out, -16},
                                         {128, "stand", rt::Ease::InOut, 2},
                                         {kBite, "caughtA", rt::Ease::Out, 2},
                                         {135, "caughtB", rt::Ease::InOut, 6},
                                         {138, "caughtA", rt::Ease::InOut, 2},
                                         {141, "caughtB", rt::Ease::InOut, 6},
                                         {149, "kneelHurt", rt::Ease::InOut, 28}})
    p.push_back(k);
  return p;
}

// From his knees at the first trap (100 behind him), the trap on his near foot, he gets up and
// staggers back on to the second (20 behind), which bites his other foot, then falls back, his
// head landing in the third as it shuts (the scene's trap plays at 135); he writhes on the
// floor and dies.
constexpr int kMoreFrames = 195, kSecondSnap = 85, kTrapShuts = 135, kHeadTrapped = 139;
constexpr int kDead = 175;
// Lying on his back, his head in the third trap's jaws and a knee up, so his trapped ankles
// lie apart.
constexpr double kLie = -4, kOnFloor = 5;
constexpr double kPoolX = 56;  // under his head

Poses moreTraps() {
  return {{1, "kneelHurt", rt::Ease::InOut, 128},
          {40, "caughtB", rt::Ease::InOut, 106},
          {50, "crouch", rt::Ease::InOut, 92},
          {62, "stagger", rt::Ease::InOut, 80},
          {72, "walkA", rt::Ease::Linear, 55},
          {80, "walkB", rt::Ease::Linear, 34},
          {kSecondSnap - 1, "stand", rt::Ease::Out, 18},
          {87, "caughtA", rt::Ease::Out, 20},
          {100, "caughtB", rt::Ease::InOut, 16},
          {125, "caughtA", rt::Ease::InOut, 20},
          {127, "caughtB", rt::Ease::InOut, 16},
          {kTrapShuts, "lieKneeUp", rt::Ease::In, kLie, kOnFloor},
          {kHeadTrapped, "lieKneeUp", rt::Ease::Out, kLie, kOnFloor},
          {148, "writheKneeUpA", rt::Ease::InOut, kLie, kOnFloor},
          {160, "writheKneeUpB", rt::Ease::InOut, kLie, kOnFloor},
          {kDead, "lieKneeUp", rt::Ease::InOut, kLie, kOnFloor}};
}

// The third trap, shut on his head from the tick after his head lands in its open jaws (the
// scene's trap, shutting, shows only its blood from then on): kept upright
// on the floor under it, its jaws closing on his head from either side, the teeth in; blood
// spurts from the bite and spreads in a pool from his head.
// The head bone's turn as he lies and writhes, undone at each pose's frame, so the trap
// stays on the floor under his head: its plate 12 below the head's middle.
rt::Keyframe upright(int frame, double turn, double below, double scale) {
  const double r = turn * 3.14159265358979 / 180;
  return {.frame = frame,
          .x = -below * std::sin(r),
          .y = kit::figure::kHeadLift + below * std::cos(r),
          .scaleX = scale,
          .scaleY = scale,
          .rotation = turn};
}

rt::Placement onHeadUpright(std::string className, int from, double below, double scale) {
  return kit::figure::onBone(
      kit::keyed("", std::move(className), kit::Frames(from, kMoreFrames),
                 {upright(from, 96, below, scale), upright(kHeadTrapped, 96, below, scale),
                  upright(148, 124, below, scale), upright(160, 76, below, scale),
                  upright(kDead, 96, below, scale)}),
      kit::figure::kHead);
}

std::vector<rt::Placement> headTrapped() {
  return {
      kit::keyed("pool", "killer_head_pool", kit::Frames(kHeadTrapped, kMoreFrames),
                 {rt::Keyframe{.frame = kHeadTrapped, .x = kPoolX, .scaleX = 0.2, .scaleY = 0.3},
                  rt::Keyframe{.frame = kDead + 10, .x = kPoolX}}),
      onHeadUpright("ob_beartrapcopy_197", kTrapShuts + 1, 12, 1.35),
      // its first spurt comes as the jaws shut
      onHeadUpright("bloodJetDying", kHeadTrapped - 5, 0, 0.8)};
}

// A shut trap on an ankle, seen from the side: the plate under the sole, the jaws up either
// side of the ankle with their teeth in it, blood welling out between them.
constexpr rt::Colour kIron{70, 72, 80};
void addTrappedParts(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  std::vector<rt::Shape> ankle{kit::ellipse(-9, -9, 18, 14, c::kBlood),
                               kit::rect(-15, 5, 32, 4, kIron, c::kDark, 1)};
  for (int side : {-1, 1}) {
    const rt::Vec2 hinge{1 + side * 15.0, 6}, tip{1 + side * 3.0, -10};
    ankle.push_back(kit::line(lib, {hinge, tip}, c::kSteel, 3));
    for (double t : {0.35, 0.7}) {
      const double x = hinge.x + (tip.x - hinge.x) * t, y = hinge.y + (tip.y - hinge.y) * t;
      ankle.push_back(kit::polygon(lib, {{x, y - 2}, {x, y + 2}, {x - side * 5, y}}, c::kSteel));
    }
  }
  ankle.push_back(kit::ellipse(-4, -2, 8, 5, kit::palette::kBloodDark));
  ankle.push_back(kit::rect(-2, 2, 3, 8, c::kBlood));
  lib.add(kit::makeClass("killer_trapped_ankle", 1, kit::art(lib, std::move(ankle))));
  lib.add(kit::makeClass("killer_head_pool", 1,
                         kit::art(lib, {kit::ellipse(-40, -4, 80, 9, c::kBlood),
                                        kit::ellipse(-24, -2, 48, 5, kit::palette::kBloodDark)})));
}

rt::Placement trappedAnkle(int foot, int from, int to) {
  return kit::figure::onBone(
      kit::place("", "killer_trapped_ankle", kit::At(0, 0), kit::Frames(from, to)), foot);
}

rt::Placement footDrips(int foot, int from, int to) {
  return kit::figure::onBone(
      kit::place("", "bloodDropEmitter", kit::At(0, 0), kit::Frames(from, to)), foot);
}

}  // namespace

void addKillerBearTraps(rt::ClassLibrary& lib) {
  addTrappedParts(lib);
  // part_1 loops after the resume at 130 and the screen blood at 132; part_2 at 142 resumes
  // seven frames after the scene sends it, on the frame the scene stops.
  rt::ClassDef first = killerClip(
      lib,
      {"killer_killed_beartraps__564",
       149,
       "bear trap 1",
       firstTrapSheet(),
       {{"part_1", 135}, {"part_2", 142, kSink}},
       {kit::figure::onBone(kit::keyed("blood_1", "bloodDropEmitter", kit::Frames(130, 149),
                                       {rt::Keyframe{.y = -2, .scaleX = 0.4, .scaleY = 0.4}}),
                            kit::figure::kNearFoot),  // the spray kept to the bitten ankle
        trappedAnkle(kit::figure::kNearFoot, kSnap, 149)},
       firstTrap()},
      kProwlHead);
  headFrom(first, kBite, kAgonyHead);  // the trap bites
  lib.add(std::move(first));
  rt::ClassDef more = killerClip(lib,
                                 {"killer_killed_beartraps_part2_567",
                                  kMoreFrames,
                                  "bear traps 2, 3",
                                  moreTrapsSheet(),
                                  {},
                                  {trappedAnkle(kit::figure::kNearFoot, 1, kMoreFrames),
                                   trappedAnkle(kit::figure::kFarFoot, kSecondSnap, kMoreFrames),
                                   footDrips(kit::figure::kNearFoot, 50, 84),
                                   footDrips(kit::figure::kFarFoot, kSecondSnap + 2, kTrapShuts)},
                                  moreTraps()},
                                 kAgonyHead);
  deadHeadFrom(more, kDead);
  for (rt::Placement& p : headTrapped()) more.placements.push_back(std::move(p));
  lib.add(std::move(more));
}

}  // namespace qm::actors
