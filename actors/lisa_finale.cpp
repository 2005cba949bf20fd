// Lisa's clips of the finale: the crowbar on the trap door's lock, the hug, the run with the
// scissors and the scissors blows of the beat-up.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> crowbarSheet() {
  static const std::vector<rt::CueRow> sheet{
      {17, {sound(738), sound(426)}},
      {39,
       {siblingTo("lockk", 2), siblingTo("trap", "part_3"), shake(8), kickY(-25), sound(714),
        sound(428), sound(148)}},
      {53, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> hugSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {lisaFace(9)}}, {41, {to("part_1")}}};
  return sheet;
}

std::span<const rt::CueRow> runScissorsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {9, {sound(684)}},
      {40, {sound(688)}},
      {44, {shake(15), kickY(30), resume(), sound(146), sound(64), sound(536), sound(586)}},
      {95, {hold()}},
  };
  return sheet;
}

// "part_2" is the blow that throws screen blood and holds; part 3 one blow back into the loop
// of part 1, which strikes once a pass.
std::span<const rt::CueRow> scissorsFinalSheet() {
  static const std::vector<rt::CueRow> sheet{
      {40, {to("part_1")}},
      {43, {sound(684, 3)}},
      {47, {sound(144, 3), sound(524, 8), screenBlood(2, 10)}},
      {68, {hold()}},
      {70, {sound(684, 3)}},
      {73, {sound(144, 3), sound(524, 8)}},
      {83, {to("part_1")}},
      {85, {sound(684, 3)}},
      {88, {sound(144, 3), sound(524, 8)}},
      {131, {to("part_1")}},
  };
  return sheet;
}

// The crowbar raised overhead and brought down on the lock at her feet (39).
Poses crowbar() {
  return {{1, "stand"}, {17, "swingBack"}, {39, "reachLow", rt::Ease::Out}, {53, "standCarry"}};
}

// By the trap door, watching Patrick come out, the crowbar held out low before her: she draws herself
// up, shrinks a half step back and comes forward again, over and over.
Poses watches() {
  using rt::Ease;
  return {{1, "standCarry"},
          {18, "standTallCarry"},
          {34, "standCarry"},
          {48, "walkA", Ease::InOut, -6},
          {62, "standCarry", Ease::InOut, -6},
          {80, "standTallCarry", Ease::InOut, -6},
          {96, "walkB", Ease::InOut, -3},
          {110, "standCarry"}};
}

// She bends and takes the scissors up off the floor (`kTakesScissors`), runs, draws them
// back and drives them into his back at 44.
constexpr int kTakesScissors = 4;
Poses runAndLand() {
  return {{1, "stand"},
          {kTakesScissors, "reachLow", rt::Ease::Out},
          {6, "reachLow"},
          {11, "runB"},
          {17, "runA"},
          {25, "runB"},
          {33, "runA"},
          {38, "swingBack"},
          {44, "stabUp", rt::Ease::Out},
          {60, "stabUp"},
          {80, "stand"},
          {95, "stab"}};
}

// Over him after her stab, the scissors ready: she draws herself up, shifts her feet and
// jabs them at him.
Poses poised() {
  using rt::Ease;
  return {{1, "stab"},      {20, "stand"},  {40, "standTall"}, {56, "walkA", Ease::InOut, -4},
          {70, "stand"},    {84, "swingBack"}, {92, "stab", Ease::Out}, {110, "stab"}};
}

// Each blow drawn back and stabbed home (43 to 47, 70 to 73, 85 to 88).
Poses scissorBlows() {
  return {{1, "stand"},
          {40, "stand"},
          {43, "swingBack"},
          {47, "stab", rt::Ease::Out},
          {60, "stand"},
          {70, "swingBack"},
          {73, "stab", rt::Ease::Out},
          {80, "stand"},
          {85, "swingBack"},
          {88, "stab", rt::Ease::Out},
          {110, "stand"},
          {131, "stand"}};
}

}  // namespace

void addLisaFinale(rt::ClassLibrary& lib) {
  lib.add(
      lisaClip(lib, {"lisa_ob_crowbar__1029", 53, "crowbar", crowbarSheet(), {}, {}, crowbar()}));
  lib.add(lisaClip(lib, {"lisa_finale_watches", 110, "watches", {}, {}, {}, watches()}));
  // One arm round him; the near one lowered, what it holds hanging at her side, clear of him.
  lib.add(lisaClip(
      lib, {"lisa_hug_1045", 41, "hug", hugSheet(), {{"part_1", 2}}, {}, {{1, "hugOneArm"}}}));
  lib.add(lisaClip(lib, {"lisa_run_scissors_copy_1083",
                         95,
                         "run",
                         runScissorsSheet(),
                         {},
                         {onHand("scissors", "lisa_held_scissors", kTakesScissors)},
                         runAndLand()}));
  lib.add(lisaClip(lib, {"lisa_finale_poised",
                         110,
                         "poised",
                         {},
                         {},
                         {onHand("scissors", "lisa_held_scissors")},
                         poised()}));
  lib.add(lisaClip(lib, {"lisa_ob_scissorsfinal__1052",
                         131,
                         "scissors",
                         scissorsFinalSheet(),
                         {{"part_1", 84}, {"part_2", 41}, {"part_3", 69}},
                         {onHand("scissors", "lisa_held_scissors")},
                         scissorBlows()}));
}

}  // namespace qm::actors
