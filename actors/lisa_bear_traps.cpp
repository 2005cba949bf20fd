// Lisa sets the scene's three bear traps.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFirstLaid = 28, kSecondLaid = 101, kThirdLaid = 193;  // the sheet's siblingTo rows

std::span<const rt::CueRow> bearTrapsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {15, {sound(112)}},
      {28, {siblingTo("bearTrap_1", 2)}},
      {96, {sound(112)}},
      {101, {siblingTo("bearTrap_2", 2)}},
      {132, {lisaFace(3)}},
      {156, {lisaFace(8)}},
      {171, {sound(114), sound(706)}},
      {193, {lisaFace(5), shake(10), siblingTo("bearTrap_3", 2)}},
      {210, {sound(652)}},
      {313, {lisaFace(10)}},
      {330, {resume(), sound(700)}},
      {350, {lisaFace(10)}},
      {365, {sound(698)}},
      {390, {hold()}},
  };
  return sheet;
}

// She crouches at each trap in turn (40, 120 and 200 ahead of her) to open it, backs away
// well behind where she started, clear of the counter, and waits.
Poses settingTraps() {
  using rt::Ease;
  return {{1, "sneakA"},
          {15, "setTrap", Ease::InOut, 10},
          {28, "setTrap", Ease::InOut, 10},
          {45, "crouch", Ease::InOut, 10},
          {60, "walkA", Ease::Linear, 40},
          {75, "walkB", Ease::Linear, 70},
          {88, "setTrap", Ease::InOut, 90},
          {101, "setTrap", Ease::InOut, 90},
          {115, "crouch", Ease::InOut, 90},
          {135, "walkA", Ease::Linear, 120},
          {150, "walkB", Ease::Linear, 150},
          {165, "setTrap", Ease::InOut, 170},
          {193, "setTrap", Ease::InOut, 170},
          {205, "crouch", Ease::InOut, 170},
          {220, "stand", Ease::InOut, 160},
          {240, "walkB", Ease::Linear, 100},
          {260, "walkA", Ease::Linear, 40},
          {280, "walkB", Ease::Linear, -30},
          {300, "stand", Ease::InOut, -105},
          {313, "scared", Ease::InOut, -105},
          {330, "stand", Ease::InOut, -105},
          {390, "stand", Ease::InOut, -105}};
}

// The traps she has yet to set hang from her hand, one fewer on each frame that lays one.
std::vector<rt::Placement> trapsInHand() {
  return {onHand("", "lisa_carried_bearTraps_3", 1, kFirstLaid - 1),
          onHand("", "lisa_carried_bearTraps_2", kFirstLaid, kSecondLaid - 1),
          onHand("", "lisa_carried_bearTraps_1", kSecondLaid, kThirdLaid - 1)};
}

// Watching him walk into them: she shifts her feet, flinches a step back with her hands up,
// out of his reach, hugs herself and looks on; the loop starts and ends on the same pose.
Poses watching() {
  using rt::Ease;
  return {{1, "stand"},
          {30, "stand", Ease::InOut, 4},
          {42, "surprised", Ease::Out, -16},
          {56, "scared", Ease::InOut, -22},
          {80, "hug", Ease::InOut, -22},
          {104, "stand", Ease::InOut, -6},
          {122, "stand"},
          {140, "scared", Ease::InOut},
          {160, "stand"}};
}

}  // namespace

void addLisaBearTraps(rt::ClassLibrary& lib) {
  lib.add(lisaClip(lib, {"lisa_ob_beartraps__558",
                         390,
                         "setting traps",
                         bearTrapsSheet(),
                         {},
                         trapsInHand(),
                         settingTraps()}));
  lib.add(
      lisaClip(lib, {"lisa_watch_beartraps", 160, "watching the traps", {}, {}, {}, watching()}));
}

}  // namespace qm::actors
