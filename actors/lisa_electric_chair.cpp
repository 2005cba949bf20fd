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

// At the switch, turned to it and to him: she takes the lever's handle (40), pulls it down
// (55) and holds it down through the shock; at each part_2 she pushes it back up (71 to 78)
// and backs off, frightened.
Poses atTheBox() {
  return {{1, "stand"},     {40, "aim"},      {50, "aim"},    {55, "crankLow"},
          {70, "crankLow"}, {71, "crankLow"}, {78, "aim"},    {82, "aim"},
          {88, "scared"},   {100, "scared"},  {139, "scared"}};
}

}  // namespace

void addLisaElectricChair(rt::ClassLibrary& lib) {
  // part_2 comes after the switch's resume at 59; part_1 stands five frames before the throw
  // at 55, as the scene sends it five frames before it turns the current on again.
  lib.add(lisaClip(lib, {"lisa_ob_electricchair__924",
                         139,
                         "electric box",
                         electricBoxSheet(),
                         {{"part_1", 50}, {"part_2", 71}, {"part_4", 100}},
                         {},
                         atTheBox(),
                         {},
                         true}));
}

}  // namespace qm::actors
