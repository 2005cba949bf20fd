// The dog: idle loop, caged dog, pose switcher, one-shot action, pause clips and its head.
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

constexpr int kIdleFrames = 167;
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

void addHeadAndPauses(rt::ClassLibrary& lib) {
  rt::ClassDef head =
      kit::makeClass("whiskyMc_head", 3,
                     kit::art(lib, {kit::ellipse(-10, -10, 22, 18, c::kDog, c::kDogDark, 1.5f),
                                    kit::onFrames(kit::ellipse(8, -2, 8, 6, c::kDark), 1, 2),
                                    kit::onFrames(kit::ellipse(-12, -4, 8, 6, c::kDark), 3, 3)}));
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
                        {{"part_1", 136}},
                        {kit::place("", "whiskyMc_2_422", kit::At(0, 0), kit::Frames(40, 41)),
                         kit::place("", "whiskyMc_3_423", kit::At(0, 0), kit::Frames(100, 101))}}));
  lib.add(dogClip(lib, {"whiskyMc_1copy2_1104", 107, "caged", cagedSheet()}));
  std::vector<rt::Shape> poses;
  for (int p = 0; p < 3; ++p)
    poses.push_back(
        kit::onFrames(kit::rect(-30 + 10 * p, -46, 10, 8, c::kDogDark), 1 + 10 * p, 10 + 10 * p));
  lib.add(dogClip(lib, {"whiskyMc_1copy3_1107", 30, "poses", posesSheet(), {}, {}, poses}));
  lib.add(dogClip(lib, {"whiskyMc_1copy5_560", 36, "bear trap", oneShotSheet()}));
}

}  // namespace qm::actors
