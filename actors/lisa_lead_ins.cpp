// Lisa's blows of the two lead-ins: the sledgehammer and the lug in slow motion.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> sledgehammerSheet() {
  static const std::vector<rt::CueRow> sheet{
      {24, {sound(660, 3)}},
      {30, {lisaFace(12)}},
      {50, {lisaFace(13), sound(14, 4), sound(684, 3)}},
      {55, {shake(25), resume(), sound(26), sound(374), sound(22, 4)}},
      {60, {lisaFace(11)}},
      {89, {sound(702, 3)}},
      {130, {to("part_1")}},
      {159, {hold()}},
  };
  return sheet;
}

// Slow motion on the scene's killer (and the level's light shadow) from the swing to just
// before the blow.
std::span<const rt::CueRow> lugSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(306)}},
      {11, {toggle("lug"), sound(666, 3)}},
      {23,
       {resume(), setSibling("killer_1", "slowmotion", 2),
        setLevelChild("shadow1", "slowmotion", 2), sound(378)}},
      {38, {lisaFace(13)}},
      {65,
       {lisaFace(12), setSibling("killer_1", "slowmotion", 1),
        setLevelChild("shadow1", "slowmotion", 1), sound(14, 4), sound(684, 3)}},
      {70,
       {resume(), kick(50), shake(30), floorBlood(8), siblingToAndStop("debris", 2), sound(380)}},
      {87, {hold()}},
  };
  return sheet;
}

// The sledgehammer held low by her, its head off him; raised over her head (34) and brought down
// onto his back (55), its head following through down to the floor as he reels off it; she
// stands over him.
Poses sledgehammerBlow() {
  return {{1, "hammerRest"},
          {24, "hammerRest"},
          {34, "swingBack"},
          {50, "swingBack"},
          {55, "chopDown", rt::Ease::Out},
          {58, "chopDown"},
          {66, "hammerRest", rt::Ease::InOut},
          {89, "hammerRest"},
          {100, "hammerRest"},
          {115, "stand"},
          {130, "hammerRest"},
          {159, "hammerRest"}};
}

// She comes with the lug from the logs, raises it in slow motion and brings it down on the back of
// his head at 70, stepping in to it; then she steps back, lowers it and watches him fall.
constexpr double kLugStep = 34;
Poses lugBlow() {
  using rt::Ease;
  return {{1, "sneakA"},
          {14, "stand"},
          {23, "swingBack", Ease::InOut, kLugStep / 2},
          {65, "swingBack", Ease::InOut, kLugStep / 2},
          {70, "chopHigh", Ease::Out, kLugStep},
          {75, "chop", Ease::InOut, 0},
          {87, "hammerRest"}};
}

}  // namespace

void addLisaLeadIns(rt::ClassLibrary& lib) {
  lib.add(kit::makeClass("lisa_lug_art", 1,
                         kit::art(lib, kit::props::held(lib, kit::props::Object::Lug, 26, 30))));
  lib.add(lisaClip(lib, {"lisa_ob_sledgehammer__486",
                         159,
                         "sledgehammer",
                         sledgehammerSheet(),
                         {{"part_1", 100}},
                         {},
                         sledgehammerBlow()}));
  lib.add(lisaClip(
      lib,
      {"lisa_ob_lug__1119", 87, "lug", lugSheet(), {}, {onHand("", "lisa_lug_art")}, lugBlow()}));
}

}  // namespace qm::actors
