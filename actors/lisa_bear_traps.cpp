// Lisa sets the scene's three bear traps.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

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

}  // namespace

void addLisaBearTraps(rt::ClassLibrary& lib) {
  lib.add(lisaClip(lib, {"lisa_ob_beartraps__558", 390, "setting traps", bearTrapsSheet()}));
}

}  // namespace qm::actors
