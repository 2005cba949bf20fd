// The killer in the propane-torch kill: four passes of the torch, then his death.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> propaneTankSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {toggle("chair"), face(10)}},
      {72, {to("part_1")}},
      {74, {sound(554)}},
      {78, {face(2)}},
      {110, {face(9)}},
      {130, {hold()}},
      {132, {sound(520)}},
      {137, {sound(80)}},
      {163, {sound(82)}},
      {207, {sound(84)}},
      {211, {sound(516)}},
      {232, {sound(80)}},
      {272, {to("part_3")}},
      {302, {to("part_31")}},
      {319, {to("part_4")}},
      {427, {shake(15), sound(90), sound(90), sound(90), resume(), hold()}},
  };
  return sheet;
}

// Tied to his chair: straining in the loops, recoiling from the flame and writhing through
// each pass (the passes run on to 382 at most), and slumping dead in the chair only at the end.
constexpr int kSlumps = 400;

Poses inTheChair() {
  return {{1, "sitTied"},      {20, "sitStrainA"},    {40, "sitTied"},     {56, "sitStrainB"},
          {72, "sitTied"},     {78, "sitStrainA"},    {110, "sitStrainB"}, {130, "sitTied"},
          {131, "sitStrainB"}, {150, "sitStrainA"},   {170, "sitStrainB"}, {190, "sitStrainA"},
          {210, "sitStrainB"}, {232, "sitStrainA"},   {252, "sitStrainB"}, {272, "sitStrainA"},
          {273, "sitStrainB"}, {280, "sitStrainA"},   {288, "sitStrainB"}, {295, "sitStrainA"},
          {302, "sitStrainB"}, {307, "sitStrainA"},   {311, "sitStrainB"}, {315, "sitStrainA"},
          {319, "sitStrainB"}, {320, "sitStrainA"},   {340, "sitStrainB"}, {360, "sitStrainA"},
          {384, "sitStrainB"}, {kSlumps, "sitSlump"}, {427, "sitDead"}};
}

}  // namespace

void addKillerPropane(rt::ClassLibrary& lib) {
  // His own chair stands behind him (he faces left); the level's chair goes while he sits.
  rt::ClassDef d =
      killerClip(lib, {"killer_killed_propanetank__492",
                       427,
                       "propane tank",
                       propaneTankSheet(),
                       {{"part_1", 2},
                        {"part_2", 73},
                        {"part_3", 131},
                        {"part_31", 273},
                        {"part_4", 303},
                        {"part_5", 320}},
                       {},
                       inTheChair(),
                       kit::props::draw(lib, kit::props::Object::Chair,
                                        {.w = 50, .h = 56, .centre = {6, -28}, .mirrored = true})});
  headFrom(d, kSlumps, kCharredDeadHead);  // dead as he slumps
  lib.add(std::move(d));
}

}  // namespace qm::actors
