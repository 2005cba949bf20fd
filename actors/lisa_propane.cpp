// Lisa works the propane torch: idle, the flame grows, holds big, and shrinks.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> propaneSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {toggle("propane"), sound(76)}},
      {60, {to("part_1")}},
      {70, {lisaFace(12), sound(704)}},
      {96, {to("part_21"), sound(77), sound(78)}},
      {101, {steadyShake(6), flameBig(2), sound(77), sound(78)}},
      {136, {to("part_3")}},
      {142, {flameBig(1), sound(79), sound(76)}},
      {148, {lisaFace(11), hold()}},
      {156, {sound(79), sound(76)}},
      {205, {hold()}},
  };
  return sheet;
}

// She lifts the torch and holds it out at him: the idle loop (jabbing it at him and drawing
// back a step in the 21 loop while he waits for it), each pass pushed in close with
// the big flame (the 21 and 3 loops), drawn back as it shrinks, and at the end lowered to
// her side, its flame at the bare floor by her feet.
Poses torching() {
  return {{1, "carry"},          {30, "torchHold"},
          {45, "stand"},         {60, "torchHold"},
          {61, "torchHold"},     {70, "torchHold"},
          {80, "torchPush"},     {88, "torchHold", rt::Ease::InOut, -10},
          {96, "torchPush"},     {101, "torchPush"},
          {118, "torchHold"},    {136, "torchPush"},
          {142, "torchHold"},    {148, "torchHold"},
          {160, "torchLowered"}, {205, "torchLowered"}};
}

}  // namespace

void addLisaPropane(rt::ClassLibrary& lib) {
  lib.add(
      lisaClip(lib, {"lisa_ob_propane__508",
                     205,
                     "propane torch",
                     propaneSheet(),
                     {{"part_1", 2},
                      {"part_2", 61},
                      {"part_21", 80},
                      {"part_22", 97},
                      {"part_3", 102},
                      {"part_4", 137},
                      {"part_41", 149}},
                     {onHand("torch", "ob_welding_gun_511", 1, 0, 90)},  // its flame along her arm
                     torching()}));
}

}  // namespace qm::actors
