// The killer in the stake kill: bound, the stake set on his heart, and the last hammer blow.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kHeartStops = 191;

std::span<const rt::CueRow> stakeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(1)}},
      {69, {to("part_1")}},
      {98, {sound(72), sound(530)}},
      {105, {sound(152)}},
      {136, {sound(540)}},
      {152, {resume()}},
      {185, {to("part_3")}},
      {186, {sound(524), sound(541), tailDead()}},
      {kHeartStops, {set("heartStopped", 2)}},
      {265, {hold()}},
  };
  return sheet;
}

// Stretched on the rack, his arms bound over his head and clear of his chest: he strains in his
// loops and at the stake, and lies limp after the last blow.
Poses bound() {
  return {{1, "stretched"},   {30, "strainA"},    {69, "stretched"},  {98, "strainB"},
          {136, "strainA"},   {152, "stretched"}, {153, "stretched"}, {170, "strainA"},
          {185, "stretched"}, {186, "strainB"},   {191, "torn"},      {265, "torn"}};
}

}  // namespace

void addKillerStake(rt::ClassLibrary& lib) {
  // part_2 resumes 54 frames after its label, the scene waiting 16 frames after sending it;
  // part_4 follows the loop of part_3 directly.
  rt::ClassDef d = killerClip(lib,
                              {"killer_killed_stake__983",
                               265,
                               "stake",
                               stakeSheet(),
                               {{"part_1", 2}, {"part_2", 98}, {"part_3", 153}, {"part_4", 186}},
                               {},
                               bound(),
                               {},
                               true},
                              "killer_tetecopy19_658");  // his faces in pain on the rack
  deadHeadFrom(d, kHeartStops);                          // the heart stops, and he with it
  lib.add(std::move(d));
}

}  // namespace qm::actors
