// The killer in the bear-trap kill: the first trap, then the second and third.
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

// He walks in from off the frame's right along the front of the row of traps, clear of the
// second and third, stops short of the first (60 units to his front) to look about, and steps
// back on and into it with his near foot; he tugs at it until the scene sends part 2, and
// sinks to his knees.
constexpr double kOffFrame = -470, kInFront = 22;
constexpr int kBite = 130;

Poses firstTrap() {
  Poses p = kit::figure::walk(1, 92, kOffFrame, -60);
  for (const kit::figure::Key& k : Poses{{96, "stand", rt::Ease::InOut, -60},
                                         {104, "reachMid", rt::Ease::InOut, -60},
                                         {109, "stand", rt::Ease::InOut, -60}})
    p.push_back(k);
  for (kit::figure::Key& k : p) k.y = kInFront;
  for (kit::figure::Key k : kit::figure::walk(110, 124, -60, 0, 7)) {
    k.y = kInFront * (124 - k.frame) / 14.0;  // the step back onto the plate
    p.push_back(k);
  }
  for (const kit::figure::Key& k : Poses{{125, "stand"},
                                         {kBite, "caughtA", rt::Ease::Out},
                                         {135, "caughtB"},
                                         {138, "caughtA"},
                                         {141, "caughtB"},
                                         {149, "kneelHurt"}})
    p.push_back(k);
  return p;
}

// From his knees at the first trap (100 behind him) he staggers into the second (20 behind),
// which bites his near leg, then falls back, his head landing in the third as it shuts (the
// scene's trap plays at 135); writhing, he slides back until his feet lie in the first, which
// held them, and dies.
constexpr int kMoreFrames = 195, kTrapShuts = 135, kHeadTrapped = 139, kDead = 175;
constexpr double kLie = 36;

Poses moreTraps() {
  return {{1, "kneelHurt", rt::Ease::InOut, 100},
          {40, "caughtB", rt::Ease::InOut, 100},
          {50, "crouch", rt::Ease::InOut, 100},
          {62, "stagger", rt::Ease::InOut, 80},
          {72, "walkA", rt::Ease::Linear, 55},
          {80, "walkB", rt::Ease::Linear, 30},
          {84, "walkA", rt::Ease::Linear, 22},
          {87, "caughtA", rt::Ease::Out, 20},
          {100, "caughtB", rt::Ease::InOut, 20},
          {125, "caughtA", rt::Ease::InOut, 20},
          {127, "caughtB", rt::Ease::InOut, 18},
          {kTrapShuts, "lieArmsDown", rt::Ease::In, 6},
          {kHeadTrapped, "lieArmsDown", rt::Ease::Out, 6},
          {148, "writheLowA", rt::Ease::InOut, kLie},
          {160, "writheLowB", rt::Ease::InOut, kLie},
          {kDead, "lieArmsDown", rt::Ease::InOut, kLie}};
}

// The third trap, hidden in the scene as his head lands in it, shut on his head.
rt::Placement trapOnHead() {
  rt::Placement p = kit::place("", "ob_beartrapcopy_197", kit::At(0, kit::figure::kHeadLift + 14),
                               kit::Frames(kHeadTrapped, kMoreFrames));
  return kit::figure::onBone(std::move(p), kit::figure::kHead);
}

// The first trap's bite on his near foot, from the bite on: a bleeding gash, dripping while he
// staggers on it.
void addBittenFoot(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("killer_bitten_foot", 1,
                         kit::art(lib, {kit::ellipse(-7, -6, 14, 9, kit::cast::kBlood),
                                        kit::ellipse(-4, -4, 8, 4, kit::palette::kBloodDark)})));
}

rt::Placement bittenFoot(int from, int to) {
  return kit::figure::onBone(
      kit::place("", "killer_bitten_foot", kit::At(0, 0), kit::Frames(from, to)),
      kit::figure::kNearFoot);
}

rt::Placement footDrips(int from, int to) {
  return kit::figure::onBone(
      kit::place("", "bloodDropEmitter", kit::At(0, 0), kit::Frames(from, to)),
      kit::figure::kNearFoot);
}

}  // namespace

void addKillerBearTraps(rt::ClassLibrary& lib) {
  addBittenFoot(lib);
  // part_1 loops after the resume at 130 and the screen blood at 132; part_2 at 142 resumes
  // seven frames after the scene sends it, on the frame the scene stops.
  rt::ClassDef first = killerClip(
      lib,
      {"killer_killed_beartraps__564",
       149,
       "bear trap 1",
       firstTrapSheet(),
       {{"part_1", 135}, {"part_2", 142}},
       {kit::place("blood_1", "bloodDropEmitter", kit::At(0, -20), kit::Frames(130, 149)),
        bittenFoot(kBite, 149)},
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
                                  {bittenFoot(1, kMoreFrames), footDrips(50, 84)},
                                  moreTraps()},
                                 kAgonyHead);
  deadHeadFrom(more, kDead);
  more.placements.push_back(trapOnHead());  // its jaws over his face, alive and dead
  lib.add(std::move(more));
}

}  // namespace qm::actors
