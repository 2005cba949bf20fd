// The killer in the iron-maiden kill: the charge, inside the maiden, and a short death.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

std::span<const rt::CueRow> chargeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {20, {sound(154, 4)}}, {32, {sound(154, 4)}}, {39, {to("part_1")}},
      {41, {sound(14)}},     {60, {hold()}},        {62, {sound(154, 4)}},
      {68, {sound(154, 4)}}, {74, {sound(154, 4)}}, {80, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> inMaidenSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hideSelf(), hold()}},
      {2, {showSelf()}},
      {11, {face(9)}},
      {33, {siblingDepth("boxx", "door_1")}},
      {70, {lisa(3), hold()}},
      {72, {siblingDepth("boxx", "door_2", -1)}},
      {80, {hold()}},
      {83, {siblingDepth("boxx", "door_1")}},
      {210, {resume(), shake(18)}},
      {211, {hold()}},
      {217, {randomFrame(20, 217)}},
      {239, {to("part_2")}},
  };
  return sheet;
}

std::span<const rt::CueRow> maidenDeathSheet() {
  static const std::vector<rt::CueRow> sheet{
      {22, {sound(162)}},
      {110, {sound(144), sound(74)}},
      {119, {sound(68)}},
      {128, {sound(60), hold()}},
  };
  return sheet;
}

// Pacing (part 1), knocked back by the blow at 44 (part 2), then the charge at Lisa (part 3).
Poses charge() {
  return {{1, "stand"},      {10, "walkA"}, {20, "walkB"},  {32, "walkA"},
          {39, "stand"},     {40, "stand"}, {44, "stand"},  {46, "stagger", rt::Ease::Out},
          {54, "surprised"}, {60, "stand"}, {61, "charge"}, {66, "runA"},
          {72, "runB"},      {78, "runA"},  {80, "charge"}};
}

// Pinned on the spikes inside the maiden, writhing, then hanging limp.
Poses inTheMaiden() {
  return {{1, "pinnedA"},   {11, "pinnedB"},  {33, "pinnedA"},  {70, "pinnedB"},
          {83, "pinnedA"},  {120, "pinnedB"}, {160, "pinnedA"}, {210, "pinnedB", rt::Ease::Out},
          {212, "pinnedA"}, {225, "pinnedB"}, {239, "pinnedA"}};
}

// Torn off the spikes he hangs limp (22), slumps out of the maiden to his knees (110) and falls on
// his face before it (119).
Poses deathInTheMaiden() {
  return {{1, "pinnedB"},
          {22, "hangDead", rt::Ease::Out},
          {60, "hangDead"},
          {110, "kneel", rt::Ease::InOut, 15},
          {119, "lieFront", rt::Ease::Out, 20},
          {128, "lieFront", rt::Ease::InOut, 20}};
}

// The spikes' holes in his chest and belly, each running with blood.
void addSpikeWounds(rt::ClassLibrary& lib) {
  constexpr rt::Colour kWet{225, 40, 48};  // wet, bright on his red shirt
  constexpr rt::Vec2 kHoles[] = {{-6, -12}, {5, -20}, {-4, -30}, {6, -38}, {-2, -46}};
  std::vector<rt::Shape> w;
  for (rt::Vec2 h : kHoles) {
    w.push_back(kit::rect(h.x - 1, h.y, 2, 8, kWet));
    w.push_back(kit::ellipseAround(kit::At(h.x, h.y), 3.2, 3.2, kWet));
    w.push_back(kit::ellipseAround(kit::At(h.x, h.y), 1.6, 1.6, kit::cast::kDark));
  }
  lib.add(kit::makeClass("killer_spike_wounds", 1, kit::art(lib, std::move(w))));
}

// The shovel's cut across the top of his head, bleeding down over his brow.
void addHeadGash(rt::ClassLibrary& lib) {
  constexpr rt::Colour kWet{225, 40, 48};
  const double y = kit::figure::kHeadLift - 16;
  lib.add(kit::makeClass(
      "killer_shovel_gash", 1,
      kit::art(lib, {kit::ellipseAround(kit::At(4, y), 5, 2.5, kWet), kit::rect(5, y, 2, 10, kWet),
                     kit::ellipseAround(kit::At(4, y), 2.5, 1, kit::cast::kDark)})));
}

rt::Placement headGash(int from, int to) {
  return kit::figure::onBone(
      kit::place("", "killer_shovel_gash", kit::At(0, 0), kit::Frames(from, to)),
      kit::figure::kHead);
}

rt::Placement spikeWounds(int from, int to) {
  return kit::figure::onBone(
      kit::place("", "killer_spike_wounds", kit::At(0, 0), kit::Frames(from, to)),
      kit::figure::kTorso);
}

// As he falls on his face (110 to 119) his tail turns down along his legs to the floor.
void layTailDown(rt::ClassDef& d) {
  constexpr double kLaid = -70;
  for (rt::Placement& p : d.placements)
    if (p.name == "tail") {
      const rt::Keyframe at = p.keys.front();
      p.keys = {at, at, at};
      p.keys[0].frame = 1;
      p.keys[1].frame = 110;
      p.keys[2].frame = 119;
      p.keys[2].rotation = kLaid;
    }
}

}  // namespace

// He faces the maiden and Lisa beyond it.
void addKillerIronMaiden(rt::ClassLibrary& lib) {
  addSpikeWounds(lib);
  addHeadGash(lib);
  lib.add(killerClip(lib, {"killer_chargerunning_593",
                           80,
                           "charging",
                           chargeSheet(),
                           {{"part_1", 2}, {"part_2", 40}, {"part_3", 61}},
                           {headGash(44, 80)},
                           charge(),
                           {},
                           true}));
  // part_2 lies after the hold at 211 and before the skip at 217, so that its loop runs.
  lib.add(killerClip(lib,
                     {"killer_killed_ironmaiden__580",
                      239,
                      "in the maiden",
                      inMaidenSheet(),
                      {{"part_2", 212}},
                      {spikeWounds(71, 239), headGash(1, 239)},
                      inTheMaiden(),
                      {},
                      true},
                     "killer_tetecopy19_658"));
  rt::ClassDef death = killerClip(lib, {"killer_killed_ironmaiden_copy_598",
                                        128,
                                        "maiden death",
                                        maidenDeathSheet(),
                                        {},
                                        {spikeWounds(1, 128), headGash(1, 128)},
                                        deathInTheMaiden(),
                                        {},
                                        true});
  layTailDown(death);
  lib.add(std::move(death));
}

}  // namespace qm::actors
