// Lisa standing scared in the story cutscene, and two clips that no scene drives: her idle
// loop with random faces, where she waits, and her opening of the door.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/held.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFreedFrames = 120;

// Two levels up is the story cutscene, which she plays on through its last two waits.
std::span<const rt::CueRow> scaredSheet() {
  static const std::vector<rt::CueRow> sheet{
      {5, {lisaFace(3), toFrame(24)}}, {28, {lisaFace(16)}},       {103, {lisaFace(18)}},
      {133, {playGrandparent()}},      {139, {playGrandparent()}},
  };
  return sheet;
}

// Freed, she stays by Patrick, glad.
std::span<const rt::CueRow> freedSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {lisaFace(7)}}, {kFreedFrames, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> idleSheet() {
  static const std::vector<rt::CueRow> sheet{
      {40, {hook("idle check 1", &hooks::idleCheck<1>)}},
      {84, {hook("idle check 2", &hooks::idleCheck<2>)}},
  };
  return sheet;
}

std::span<const rt::CueRow> doorSheet() {
  static const std::vector<rt::CueRow> sheet{
      {10, {toggle("key"), sound(432)}},
      {39, {toggle("door"), sound(434)}},
      {80, {hold()}},
  };
  return sheet;
}

// Scared in the story: hands to her chest, recoiling as the scene turns.
Poses scared() {
  return {{1, "scared"}, {28, "scared"}, {60, "stand"}, {103, "scared"}, {160, "scared"}};
}

// Waiting, afraid: hands to her chest, hugging herself, letting her arms drop. She stands the
// same on the frames she jumps from (40, 84, 120) and to (10, 50, 1).
Poses waits() {
  return {{1, "scared"}, {10, "scared"}, {25, "hug"},  {40, "scared"}, {50, "scared"},
          {67, "stand"}, {84, "scared"}, {102, "hug"}, {120, "scared"}};
}

// Locked in, waiting: she hugs herself, clutches her hands to her chest and hugs herself
// again, over and over, her hands inside the bars; the loop starts and ends on the same pose.
Poses caged() {
  return {{1, "hug"},  {18, "scared"},  {34, "hug"},  {50, "scared"}, {74, "scared"},
          {90, "hug"}, {108, "scared"}, {124, "hug"}, {144, "hug"}};
}

// Sad and afraid by turns, never smiling.
std::span<const rt::CueRow> cagedSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {lisaFace(8)}},
                                             {50, {lisaFace(5)}},
                                             {90, {lisaFace(3)}},
                                             {108, {lisaFace(5)}},
                                             {124, {lisaFace(8)}}};
  return sheet;
}

// The gate open, she hurries out of the cell to Patrick and hugs him.
Poses freed() {
  Poses p = kit::figure::walk(1, 44, 0, 0, 11);
  p.push_back({52, "hug"});
  p.push_back({kFreedFrames, "hug"});
  return p;
}

// She takes the key (10) and opens the door (39).
Poses opensTheDoor() {
  return {{1, "stand"}, {8, "reachMid"}, {18, "stand"}, {34, "reachMid"}, {50, "stand"}};
}

}  // namespace

void addLisaExtras(rt::ClassLibrary& lib) {
  lib.add(lisaClip(
      lib, {"lisa_standscared_intro__1201", 160, "scared", scaredSheet(), {}, {}, scared()}));
  lib.add(lisaClip(lib, {"lisa_caged_story", 144, "caged", cagedSheet(), {}, {}, caged()}));
  lib.add(lisaClip(
      lib, {"lisa_freed_story", kFreedFrames, "freed", freedSheet(), {}, {}, freed(), {}, true}));
  lib.add(lisaClip(lib, {"lisa_standidle_1112",
                         120,
                         "idle",
                         idleSheet(),
                         {{"part_1", 10}, {"part_2", 50}},
                         {},
                         waits()}));
  // The key in her hand from when she takes it until the door opens.
  addHeld(lib, "lisa_held_key", kit::props::Object::Keys, 14, 16);
  lib.add(lisaClip(lib, {"lisa_opendoor_1251",
                         80,
                         "opens the door",
                         doorSheet(),
                         {},
                         {onHand("key", "lisa_held_key", 10, 38)},
                         opensTheDoor()}));
}

}  // namespace qm::actors
