// Lisa in the iron-maiden kill: she sets the maiden going, then knocks the killer in with the
// shovel and works the doors on him while his screams rise.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFirstScream = 572, kLastScream = 582;

std::span<const rt::CueRow> ironMaidenSheet() {
  static const std::vector<rt::CueRow> sheet{
      {35, {siblingTo("ironMaiden", "part_1"), sound(138)}},
      {72, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> shovelSheet() {
  static const std::vector<rt::CueRow> sheet{
      {29, {sound(716)}},
      {45, {resume()}},
      {54, {hold()}},
      {63, {sound(668)}},
      {94, {hold()}},
      {95, {sound(16), sound(684)}},
      {99, {shake(30), face(9), playSibling("maskFly"), sound(22), sound(150), sound(536)}},
      {109, {face(14)}},
      {154, {hold()}},
      {173, {lisaFace(11)}},
      {182, {sound(702, 3)}},
      {216, {obHand(1), sound(152)}},
      {226, {siblingTo("ironMaiden", "part_3")}},
      {227, {siblingTo("ironMaiden.boxx", 71)}},
      {233, {firstScream(kFirstScream, kLastScream)}},
      {278, {resume(), hold()}},
      {307, {sound(660, 3)}},
      {308,
       {siblingTo("ironMaiden", "part_4"), siblingTo("ironMaiden.boxx", "part_2"),
        nextScream(kLastScream)}},
      {402, {siblingTo("ironMaiden", "part_3"), sound(660, 3)}},
      {407, {nextScream(kLastScream)}},
      {423, {resume(), hold()}},
      {433, {hold()}},
      {447, {hold()}},
  };
  return sheet;
}

// She reaches for the maiden and pulls it open (35).
Poses settingTheMaiden() {
  return {{1, "stand"},  {20, "reachMid"}, {35, "pullA"},
          {45, "pullB"}, {60, "stand"},    {72, "stand"}};
}

// The swing and the blow (99), the shovel put down (216), then the doors slammed on him (226, 402),
// her weight on the shut door while he struggles inside, flinching at his blows, and opened (308).
Poses shovelling() {
  return {{1, "stand"},
          {29, "swingBack"},
          {45, "stand"},
          {54, "stand"},
          {63, "swingBack"},
          {94, "swingBack"},
          {95, "swingBack"},
          {99, "chopHigh", rt::Ease::Out},
          {109, "stand"},
          {154, "stand"},
          {173, "scared"},
          {216, "crouchBack"},
          {226, "pullA", rt::Ease::Out},
          {236, "doorPushA"},
          {246, "doorPushB"},
          {250, "doorFlinch", rt::Ease::Out},
          {256, "doorFlinch"},
          {262, "doorPushA"},
          {268, "doorPushB"},
          {278, "doorPushA"},
          {290, "doorPushA"},
          {307, "reachMid"},
          {308, "pullB"},
          {402, "pullA", rt::Ease::Out},
          {412, "doorPushA"},
          {416, "doorFlinch", rt::Ease::Out},
          {420, "doorFlinch"},
          {423, "doorPushB"},
          {433, "scared"},
          {447, "stand"}};
}

}  // namespace

void addLisaIronMaiden(rt::ClassLibrary& lib) {
  // The shovel she puts down (216), lying at her feet.
  lib.add(kit::makeClass(
      "lisa_shovel_down", 1,
      kit::art(lib, kit::props::draw(lib, kit::props::Object::Shovel,
                                     {.w = 18, .h = 64, .centre = {0, -5}, .quarterTurns = 1}))));
  // She stands beyond the maiden and faces it.
  lib.add(lisaClip(lib, {"lisa_ob_ironmaiden__589",
                         72,
                         "sets the maiden",
                         ironMaidenSheet(),
                         {},
                         {},
                         settingTheMaiden(),
                         {},
                         true}));
  // Each part label follows the hold before it and comes no later than the cue it is sent for.
  lib.add(
      lisaClip(lib, {"lisa_ob_shovel__591",
                     447,
                     "shovel",
                     shovelSheet(),
                     {{"part_1", 60},
                      {"part_2", 95},
                      {"part_3", 160},
                      {"part_5", 240},
                      {"part_42", 290},
                      {"part_7", 425}},
                     {kit::place("", "lisa_shovel_down", kit::At(-6, 0), kit::Frames(216, 447))},
                     shovelling(),
                     {},
                     true}));
}

}  // namespace qm::actors
