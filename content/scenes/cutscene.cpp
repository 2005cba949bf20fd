// The story cutscene `cutscene_1`, shown before the level is first played: the devil's
// appearance, then Patrick opening the gate while Lisa stands scared. Its pieces play it on
// through its waits; the skip control jumps to "end". Its last frame shows nothing, since the
// clip stays on top of the root for the rest of the run.
#include <vector>

#include "content/actors/sketch.h"
#include "content/scenes/groups.h"
#include "content/scenes/story_layout.h"
#include "content/cue_vocabulary.h"
#include "scenes/skip_panel.h"

namespace qm::scenes::content {

namespace c = sketch::colour;
using namespace qm::cues;
using namespace story;
using sketch::box;
using sketch::text;

namespace {

constexpr int kSequence = 2;  // the second sequence starts when the devil plays frame 1 on
constexpr int kSkipIcon = 8, kSkipText = 98;

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {music(2), wait()}},
      {108, {childGotoPlay("boxx.boxx", 2)}},
      {223, {wait()}},
      {228, {wait()}},
      {245, {wait()}},
      {283, {wait()}},
      {354, {wait()}},
      {355, {stopAllSounds(), sound(22), sound(400)}},
      {361, {sound(652)}},
      {384, {sound(708)}},
      {389, {sound(402)}},
      {419, {wait()}},
      {420, {sound(14), sound(16), sound(20), sound(456), sound(386)}},
      {423, {wait()}},
      {kFrames, {gotoLoadingGameplay(), wait()}},
  };
  return rows;
}

std::span<const rt::CueRow> skipSheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {hideSelf()}},
      {2, {setChild("mc_1", "iconn", kSkipIcon), childText("mc_1", "txx", kSkipText), hold()}},
  };
  return rows;
}

void addSkipPanel(rt::ClassLibrary& lib) {
  rt::ClassDef panel =
      sketch::clip("skipPanel_1199", 2, {}, {sketch::place("mc_1", "ButtonMc_1_170", 1, 2, 0, 0)});
  panel.cues = skipSheet();
  panel.make = skipPanel();
  lib.add(std::move(panel));
}

void addHolder(rt::ClassLibrary& lib) {
  const double floor = kStoryFloor;
  lib.add(sketch::clip(
      "cutscene_1_boxx", kHolderFrames,
      sketch::keep(lib, {box(0, floor, 800, 50, {50, 40, 36}),
                         text(lib, 200, 30, 400, 18, "Patrick comes for Lisa", 14)}),
      {sketch::place("", "Symbol293_1184", 1, kHolderFrames, 420, 70),
       sketch::place("gateBoxx", "intro_gate_1177", 1, kHolderFrames, kGateX, floor),
       sketch::place("", "lisa_stand_hub", 300, kScaredFrom - 1, kLisaX, floor),
       sketch::place("", "lisa_standscared_intro__1201", kScaredFrom, kHolderFrames, kLisaX, floor),
       sketch::place("boxx", "Symbol291_1179", 1, kHolderFrames, 0, 0)}));
}

}  // namespace

void addCutscene(rt::ClassLibrary& lib) {
  addSkipPanel(lib);
  addHolder(lib);
  rt::ClassDef d = sketch::clip(
      "cutscene_1", kFrames,
      sketch::keep(lib, {sketch::onFrames(box(-400, -225, 1600, 900, {12, 8, 10}), 1, kFrames - 1),
                         sketch::onFrames(text(lib, 200, 200, 400, 24, "...", 20), kHolderTo + 1,
                                          kFrames - 1)}),
      {sketch::place("", "introDevlMc_34_1126", 1, 1, 0, 0),
       sketch::place("boxx", "cutscene_1_boxx", kSequence, kHolderTo, 0, 0),
       sketch::place("", "skipPanel_1199", 1, kFrames - 1, 690, 410)});
  d.labels = {{"end", kEnd}};
  d.cues = sheet();
  lib.add(std::move(d));
}

}  // namespace qm::scenes::content
