// The dog: idle loop, caged dog, pose switcher, one-shot action, pause clips and its head.
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "actors/pause_clip.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

// The idle loop (2..135), its "part_1" loop (136..167) and "part_2", one pass that runs
// into frame 1 and the idle again.
constexpr int kIdleFrames = 200;
constexpr int kTrotFrames = 12;
const PauseSetup kPause{};
const PauseSetup kPauseTurning{.mayTurnHead = true};

std::span<const rt::CueRow> idleSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {randomFrame(130, 3)}},
      {135, {toFrame(2)}},
      {141, {sound(168)}},
      {167, {to("part_1")}},
  };
  return sheet;
}

// Rests on frame 1 until the intro starts it at frame 3.
std::span<const rt::CueRow> cagedSheet() {
  using hooks::grillBoxxHold;
  using hooks::grillPlayFrom;
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {15, {hook("grill 11", &grillPlayFrom<11>), sound(470)}},
      {46, {hook("grill 11", &grillPlayFrom<11>), sound(470)}},
      {49, {hook("grill 11", &grillPlayFrom<11>)}},
      {82, {sound(370)}},
      {88,
       {hook("grill 2", &grillPlayFrom<2>), hook("grill boxx 2", &grillBoxxHold<2>), sound(424),
        sound(470)}},
      {93, {sound(472)}},
      {98, {hook("grill 2", &grillPlayFrom<2>), hook("grill boxx 3", &grillBoxxHold<3>)}},
      {107, {playParent(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> posesSheet() {
  static const std::vector<rt::CueRow> sheet{
      {10, {chanceToFrame(50, 11, 21)}},
      {20, {chanceToFrame(50, 1, 21)}},
      {30, {chanceToFrame(50, 1, 11)}},
  };
  return sheet;
}

std::span<const rt::CueRow> oneShotSheet() {
  static const std::vector<rt::CueRow> sheet{{23, {resume(), sound(296)}}, {36, {hold()}}};
  return sheet;
}

// The head looking ahead (frames 1 and 2) or turned back (frame 3), its muzzle towards x = s.
std::vector<rt::Shape> dogHead(rt::ClassLibrary& lib, double s, int from, int to) {
  const rt::Colour muzzle{190, 140, 90, 255};
  std::vector<rt::Shape> h{
      kit::ellipse(-10, -10, 20, 18, c::kDog, c::kDark, 1.5f),
      kit::ellipse(s > 0 ? 4 : -18, -4, 14, 10, muzzle, c::kDark, 1.5f),
      kit::ellipse(s > 0 ? 15 : -20, -3, 5, 4, c::kDark),
      kit::ellipse(s > 0 ? 1 : -5, -7, 4, 4, c::kDark),
      kit::polygon(lib, {{-4 * s, -9}, {-9 * s, -8}, {-7 * s, 8}}, c::kDogDark)};
  for (rt::Shape& x : h) x = kit::onFrames(x, from, to);
  return h;
}

// Three fidgets of a sitting dog, ten frames each, every one from the sitting pose back to it,
// so that the switcher's jumps between them never break the motion.
Poses threePoses() {
  Poses p;
  for (const auto& [from, fidget] :
       {std::pair{1, "sitLook"}, std::pair{11, "sitWag"}, std::pair{21, "sitPaw"}}) {
    p.push_back({from, "sit"});
    p.push_back({from + 4, fidget});
    p.push_back({from + 9, "sit"});
  }
  return p;
}

// Idle: looks about, sniffs, wags and sits a while; part 1 sits wagging; part 2 gets up,
// sniffs and wags before the idle comes round again.
Poses idling() {
  return {{1, "stand"}, {20, "wag"},    {40, "stand"},  {60, "sniff"}, {80, "stand"},
          {95, "sit"},  {125, "sit"},   {135, "stand"}, {136, "sit"},  {150, "wag"},
          {167, "sit"}, {168, "stand"}, {178, "sniff"}, {190, "wag"},  {200, "stand"}};
}

// In the cage: lying, then up at the bars, tugging at the grill.
Poses caged() {
  return {{1, "lie"},  {3, "lie"},    {12, "stand"}, {15, "bite"}, {25, "stand"}, {46, "bite"},
          {49, "tug"}, {60, "stand"}, {82, "wag"},   {88, "tug"},  {98, "bite"},  {107, "stand"}};
}

// Crouched, then the bite that holds on.
Poses biting() {
  return {
      {1, "crouchLow"}, {18, "crouchLow"}, {23, "bite", rt::Ease::Out}, {30, "tug"}, {36, "tug"}};
}

// Trotting on the spot, stride after stride; its holder moves it.
Poses trotting() {
  return kit::figure::walk(1, kTrotFrames, 0, 0, kTrotFrames / 2);
}
// Gnawing at a rope: bites, tugs back, bites again, round and round.
Poses gnawing() {
  return {{1, "bite"}, {8, "tug"}, {15, "bite"}, {22, "tug"}, {30, "bite"}};
}

// Up at the ropes of a sitter, gnawing: bites, tugs back, bites again until the rope gives;
// then down on all fours, wagging up at her, and it stands.
constexpr int kGnawUpFrames = 100;
constexpr double kGnawUpForward = 36;
Poses gnawingUp() {
  Poses p;
  for (int f = 1; f < 57; f += 14) {
    p.push_back({f, "rearBite"});
    p.push_back({f + 7, "rearTug"});
  }
  p.push_back({57, "rearBite"});
  // down off the chair and a step forward, to stand on the floor in front of the log pile
  p.push_back({63, "walkA", rt::Ease::InOut, -6, kGnawUpForward / 2});
  for (const auto& [frame, pose] :
       {std::pair{68, "stand"}, {76, "wag"}, {88, "stand"}, {kGnawUpFrames, "stand"}})
    p.push_back({frame, pose, rt::Ease::InOut, -10, kGnawUpForward});
  return p;
}

std::span<const rt::CueRow> standsSheet() {
  static const std::vector<rt::CueRow> sheet{{kGnawUpFrames, {hold()}}};
  return sheet;
}

// Shut in, waiting: sniffs about, steps up to the door, looks out at the chair, wags and goes
// back, round and round; it starts and ends standing where the caged dog stands.
constexpr int kWaitsFrames = 120, kAtDoor = 18;
Poses waitingCaged() {
  Poses p{{1, "stand"}, {14, "sniff"}, {28, "stand"}};
  for (const kit::figure::Key& k : kit::figure::walk(32, 54, 0, kAtDoor, 11)) p.push_back(k);
  for (const auto& [frame, pose] :
       {std::pair{58, "stand"}, {66, "wag"}, {80, "stand"}, {88, "sniff"}, {96, "stand"}})
    p.push_back({frame, pose, rt::Ease::InOut, kAtDoor});
  for (const kit::figure::Key& k : kit::figure::walk(98, 116, kAtDoor, 0, 9)) p.push_back(k);
  p.push_back({kWaitsFrames, "stand"});
  return p;
}

void addHeadAndPauses(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> shapes = dogHead(lib, 1, 1, 2);
  for (const rt::Shape& x : dogHead(lib, -1, 3, 3)) shapes.push_back(x);
  rt::ClassDef head = kit::makeClass("whiskyMc_head", 3, kit::art(lib, std::move(shapes)));
  head.cues = kit::stopOnFirstFrame();
  lib.add(std::move(head));
  rt::ClassDef pause = kit::makeClass("whiskyMc_2_422", 1);
  pause.make = pauseClip(kPause);
  lib.add(std::move(pause));
  rt::ClassDef turning = kit::makeClass("whiskyMc_3_423", 1);
  turning.make = pauseClip(kPauseTurning);
  lib.add(std::move(turning));
}

}  // namespace

void addDog(rt::ClassLibrary& lib) {
  addHeadAndPauses(lib);
  lib.add(dogClip(lib, {"whiskyMc_1_419",
                        kIdleFrames,
                        "idle",
                        idleSheet(),
                        {{"part_1", 136}, {"part_2", 168}},
                        {kit::place("", "whiskyMc_2_422", kit::At(0, 0), kit::Frames(40, 41)),
                         kit::place("", "whiskyMc_3_423", kit::At(0, 0), kit::Frames(100, 101))},
                        idling()}));
  lib.add(dogClip(lib, {"whiskyMc_1copy2_1104", 107, "caged", cagedSheet(), {}, {}, caged()}));
  lib.add(dogClip(lib, {"whiskyMc_1copy3_1107", 30, "poses", posesSheet(), {}, {}, threePoses()}));
  lib.add(dogClip(lib, {"dog_gnaws_rope", 30, "gnaws", {}, {}, {}, gnawing()}));
  lib.add(dogClip(lib, {"dog_trots", kTrotFrames, "trots", {}, {}, {}, trotting()}));
  // The intro's: waiting in the cage, and trotting and gnawing that turn from the pose before.
  lib.add(dogClip(lib, {"whiskyMc_waitsCaged", kWaitsFrames, "waits", {}, {}, {}, waitingCaged()}));
  constexpr int kTurns = 5;
  lib.add(dogClip(lib, {.name = "dog_trots_intro",
                        .frames = kTrotFrames,
                        .tag = "trots",
                        .poses = trotting(),
                        .easeIn = kTurns}));
  lib.add(dogClip(lib, {.name = "dog_gnaws_up",
                        .frames = kGnawUpFrames,
                        .tag = "gnaws",
                        .cues = standsSheet(),
                        .poses = gnawingUp(),
                        .easeIn = kTurns}));
  lib.add(dogClip(lib, {"whiskyMc_1copy5_560", 36, "bear trap", oneShotSheet(), {}, {}, biting()}));
}

}  // namespace qm::actors
