// Lisa at the electric chair's fuse box: she throws the switch, lets go and watches.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> electricBoxSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {levelTo("electricBox", 3)}},
      {55, {shake(8), sound(316)}},
      {59, {resume()}},
      {70, {hold()}},
      {73, {sound(318)}},
      {88, {hold()}},
      {139, {to("part_4")}},
  };
  return sheet;
}

// Up at the fuse box: she pulls the switch down (55), lets go and backs off, frightened.
Poses atTheBox() {
  return {{1, "stand"},  {40, "reachHigh"}, {55, "reachMid"}, {70, "stand"},
          {71, "stand"}, {88, "scared"},    {100, "scared"},  {139, "scared"}};
}

}  // namespace

void addLisaElectricChair(rt::ClassLibrary& lib) {
  // part_2 comes after the switch's resume at 59, which only part_1 plays again.
  lib.add(lisaClip(lib, {"lisa_ob_electricchair__924",
                         139,
                         "electric box",
                         electricBoxSheet(),
                         {{"part_1", 2}, {"part_2", 71}, {"part_4", 100}},
                         {},
                         atTheBox()}));
}

}  // namespace qm::actors
