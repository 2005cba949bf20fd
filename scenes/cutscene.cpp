// The story cutscene `cutscene_1`, shown before the level is first played: the devil's
// appearance, then Patrick opening the gate while Lisa stands scared. Its pieces play it on
// through its waits; the skip control jumps to "end". Its last frame shows nothing, since the
// clip stays on top of the root for the rest of the run.
#include <utility>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/skip_panel.h"
#include "scenes/story_layout.h"

namespace qm::scenes {

namespace c = kit::cast;
using namespace qm::cues;
using namespace story;
using kit::label;
using kit::rect;

namespace {

constexpr int kSequence = 2;  // the second sequence starts when the devil plays frame 1 on
constexpr int kSkipIcon = 8, kSkipText = 98;
// The holder's frames where his eyes show in the doorway, up to just before he steps out,
// and again, watching the two of them, as the picture fades: he has not let her go.
constexpr std::pair<int, int> kEyesInTheDark[] = {
    {90, 150}, {156, 214}, {250, 306}, {kFreed + 40, kHolderFrames}};
constexpr double kEyesY = kStoryFloor - 146;
constexpr int kFadeIn = 16;  // the holder's frames that come up out of black
constexpr double kCamScale = 1.8, kCamX = -644, kCamY = -310;
constexpr double kLampX = kCellLeft - 40, kLampY = 206, kCrackX = kPatrickFromX + 70;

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
      kit::makeClass("skipPanel_1199", 2, {},
                     {kit::place("mc_1", "ButtonMc_1_170", kit::At(0, 0), kit::Frames(1, 2))});
  panel.cues = skipSheet();
  panel.make = skipPanel();
  lib.add(std::move(panel));
}

// The cell that Lisa is locked in: its back wall, a beam over it and the bars of its far side.
// Its front post is the gate's, in front of the arms that reach in.
std::vector<rt::Shape> cell() {
  const double floor = kStoryFloor, w = kCellRight - kCellLeft;
  std::vector<rt::Shape> s{rect(kCellLeft, floor - 172, w, 172, {34, 30, 32}, c::kDark, 1.5f),
                           rect(kCellLeft - 6, floor - 180, w + 12, 10, {70, 66, 70}, c::kDark, 1)};
  for (int i = 0; i < 5; ++i)
    s.push_back(rect(kCellLeft + 10 + i * 19, floor - 170, 2, 170, {60, 58, 64}));
  return s;
}

// Out of black onto the cell: another place, a while after the devil's coming.
rt::Placement fadeIn() {
  rt::Keyframe black = kit::keyAt(1, kit::At(0, 0)), clear = kit::keyAt(kFadeIn, kit::At(0, 0));
  clear.alpha = 0;
  return kit::keyed("", "cutscene_1_dark", kit::Frames(1, kFadeIn), {black, clear});
}

// At the gate's padlock, then walking off past the cell into the doorway and fading out.
rt::Placement lockingUp() {
  // far enough into the doorway that his tail stays inside its frame
  const double floor = kStoryFloor, atLock = kCellLeft - 62, inDoor = kKillerX + 18;
  rt::Placement p = kit::keyed("", "killer_locks_story", kit::Frames(1, kLeavesFrames),
                               {kit::keyAt(1, kit::At(atLock, floor), 1, true),
                                kit::keyAt(kLockedUp, kit::At(atLock, floor), 1, true),
                                kit::keyAt(kLeavesFrames - 16, kit::At(inDoor, floor), 1, true),
                                kit::keyAt(kLeavesFrames, kit::At(inDoor + 2, floor), 1, true)});
  return p;
}

// The doorway's dark drawn over him as he goes, fading him into it as a whole.
rt::Placement intoTheDark() {
  const int from = kLeavesFrames - 16;
  rt::Keyframe clear = kit::keyAt(from, kit::At(kDoorX, kStoryFloor)),
               dark = kit::keyAt(kLeavesFrames, kit::At(kDoorX, kStoryFloor));
  clear.alpha = 0;
  return kit::keyed("", "story_doorway_dark", kit::Frames(from, kLeavesFrames), {clear, dark});
}

// The holder of the second sequence; returns the fade to black that closes it.
rt::Placement addHolder(rt::ClassLibrary& lib) {
  const double floor = kStoryFloor;
  std::vector<rt::Shape> art{
      rect(-600, floor, 2000, 50, {50, 40, 36}),
      // the crack in the floor that the devil rose out of, its glow gone dim
      kit::ellipse(kCrackX - 40, floor + 5, 80, 8, {120, 40, 24, 150}),
      kit::ellipse(kCrackX - 22, floor + 7, 44, 4, {190, 90, 40, 150}),
      // the dark doorway beside the cell that the killer comes out of
      rect(kDoorX - 44, floor - 180, 88, 180, {58, 44, 36}),
      rect(kDoorX - kDoorHalf, floor - kDoorHigh, 2 * kDoorHalf, kDoorHigh, {4, 2, 4}),
      kit::traced(label(lib, 200, 30, 400, 18, "Patrick comes for Lisa", 14, kit::cast::kInk)),
      // the bare lamp hanging over the cell's corner, its light flickering round it
      rect(kLampX - 0.5, 150, 1, kLampY - 156, {30, 26, 24}),
      kit::polygon(lib,
                   {{kLampX - 3, kLampY - 7},
                    {kLampX + 3, kLampY - 7},
                    {kLampX + 8, kLampY},
                    {kLampX - 8, kLampY}},
                   {40, 36, 34}),
      kit::ellipse(kLampX - 3, kLampY - 1, 6, 6, {255, 226, 150})};
  for (rt::Shape& x : cell()) art.push_back(std::move(x));
  // before he steps out, his eyes glow in the dark of the doorway, blinking, and go
  for (const auto& [from, to] : kEyesInTheDark)
    for (const double dx : {-7.0, 5.0})
      art.push_back(
          kit::onFrames(kit::ellipse(kKillerX + dx, kEyesY, 6, 4, {255, 200, 70}), from, to));
  using kit::keyAt;
  // Lisa stands in the cell behind its gate and shrinks back when his arm reaches in; freed,
  // she walks out to Patrick, past the padlock on the floor in front of it, into his arm. The
  // holder rests on its last frame.
  constexpr double kOutFront = 12;
  static const std::vector<rt::CueRow> rests{{kHolderFrames, {hold()}}};
  rt::ClassDef holder = kit::makeClass(
      "cutscene_1_boxx", kHolderFrames, kit::art(lib, std::move(art)),
      {kit::place("", "Symbol293_1184", kit::At(kLampX, kLampY + 2), kit::Frames(1, kHolderFrames)),
       kit::keyed(
           "", "lisa_caged_story", kit::Frames(1, kScaredFrom - 1),
           {keyAt(1, kit::At(kLisaX - 2, floor)), keyAt(kArmReaches, kit::At(kLisaX - 2, floor)),
            keyAt(kLisaFlinches, kit::At(kLisaBack, floor))}),
       kit::place("", "lisa_standscared_intro__1201", kit::At(kLisaBack, floor),
                  kit::Frames(kScaredFrom, kFreed - 1)),
       // the gate's bars in front of the arms that reach through them
       kit::place("boxx", "Symbol291_1179", kit::At(0, 0), kit::Frames(1, kHolderFrames)),
       kit::place("gateBoxx", "intro_gate_1177", kit::At(kGateX, floor),
                  kit::Frames(1, kHolderFrames)),
       lockingUp(),  // in front of the gate he locks and the cell he walks past
       intoTheDark(),
       kit::keyed("", "lisa_freed_story", kit::Frames(kFreed, kHolderFrames),
                  {keyAt(kFreed, kit::At(kLisaBack, floor)),
                   keyAt(kFreed + 16, kit::At(kLisaBack - 8, floor + kOutFront)),
                   keyAt(kFreed + 36, kit::At(kLisaBack - 45, floor + kOutFront)),
                   keyAt(kFreed + 44, kit::At(kPatrickToX + 40, floor + 5))}),
       fadeIn()});
  holder.cues = rests;
  lib.add(std::move(holder));
  rt::Keyframe clear = keyAt(kFade, kit::At(0, 0)), black = keyAt(kEnd - 1, kit::At(0, 0));
  clear.alpha = 0;
  lib.add(kit::makeClass("cutscene_1_dark", 1,
                         kit::art(lib, {rect(-400, -225, 1600, 900, {12, 8, 10})})));
  return kit::keyed("", "cutscene_1_dark", kit::Frames(kFade, kEnd - 1), {clear, black});
}

}  // namespace

void addCutscene(rt::ClassLibrary& lib) {
  addSkipPanel(lib);
  rt::Placement fade = addHolder(lib);
  rt::ClassDef d = kit::makeClass(
      "cutscene_1", kFrames,
      kit::art(lib, {kit::onFrames(rect(-400, -225, 1600, 900, {12, 8, 10}), 1, kFrames - 1),
                     kit::onFrames(
                         kit::traced(label(lib, 200, 200, 400, 24, "...", 20, kit::cast::kInk)),
                         kEnd, kFrames - 1)}),
      {kit::place("", "introDevlMc_34_1126", kit::At(0, 0), kit::Frames(1, 1)),
       // the cell, the doorway and Patrick at the gate fill the picture
       kit::place("boxx", "cutscene_1_boxx", kit::At(kCamX, kCamY),
                  kit::Frames(kSequence, kEnd - 1), kCamScale, kCamScale),
       std::move(fade),
       // small in the corner, inside the screen
       kit::place("", "skipPanel_1199", kit::At(700, 418), kit::Frames(1, kFrames - 1), 0.75,
                  0.75)});
  d.labels = {{"end", kEnd}};
  d.cues = sheet();
  lib.add(std::move(d));
}

}  // namespace qm::scenes
