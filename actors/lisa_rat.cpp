// Lisa in the rat kill: she sets the cage of rats on the killer's belly and heats it with the
// pipe; her arm is a layer of the scene that her body clip keeps on its own frame.
#include <vector>

#include "actors/figures.h"
#include "actors/frame_copy.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;
using kit::rect;

namespace {

constexpr int kFrames = 340;
constexpr int kCageFrames = 30;

const FrameCopySetup kArmLayer{.sibling = "lisaArm"};

std::span<const rt::CueRow> ratSheet() {
  static const std::vector<rt::CueRow> sheet{
      {60, {to("part_1")}},
      {70, {lisaFace(11), sound(334)}},
      {95, {resume(), sound(522), sound(678)}},
      {120, {sound(584)}},
      {132, {lisaFace(10)}},
      {216, {resume(), sound(336), sound(616)}},
      {330, {to("part_3")}},
      {340, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> armSheet() {
  static const std::vector<rt::CueRow> sheet{
      {185, {sound(38)}}, {212, {sound(78)}}, {332, {sound(79), sound(76)}}};
  return sheet;
}

// The cage held on the arm: its door, played from frame 2, swings shut over the rats.
void addArm(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> cage{rect(-16, -14, 32, 22, c::kNone, c::kSteel, 2)};
  for (int f = 1; f <= kCageFrames; ++f)
    cage.push_back(kit::onFrames(rect(-16, -14, 32.0 * f / kCageFrames, 3, c::kSteel), f, f));
  static const std::vector<rt::CueRow> shut{{1, {hold()}}, {kCageFrames, {hold()}}};
  rt::ClassDef armCage = kit::makeClass("lisa_rat_cage", kCageFrames, kit::art(lib, cage));
  armCage.cues = shut;
  lib.add(std::move(armCage));
  lib.add(kit::makeClass("lisa_rat_pipe", 1,
                         kit::art(lib, {rect(0, -3, 46, 6, c::kSteel, c::kDark, 1)})));
  rt::ClassDef arm = kit::makeClass(
      "lisa_ob_rat_arm_971", kFrames, kit::art(lib, {rect(-4, 0, 8, 30, c::kLisaSkin)}),
      {kit::place("armCage", "lisa_rat_cage", kit::At(30, 20), kit::Frames(1, kFrames)),
       kit::place("pipe", "lisa_rat_pipe", kit::At(0, 30), kit::Frames(1, kFrames))});
  arm.cues = armSheet();
  lib.add(std::move(arm));
}

// She sets the cage down, holds it on his belly and heats it with the pipe.
Poses heating() {
  return {{1, "stand"},       {60, "stand"},      {70, "reachMid"},   {95, "carry"},
          {120, "torchHold"}, {216, "torchPush"}, {220, "torchHold"}, {330, "torchHold"},
          {331, "stand"},     {340, "stand"}};
}

}  // namespace

void addLisaRat(rt::ClassLibrary& lib) {
  addArm(lib);
  rt::ClassDef body =
      lisaClip(lib, {"lisa_ob_rat__949",
                     kFrames,
                     "rats",
                     ratSheet(),
                     {{"part_1", 2}, {"part_2", 70}, {"part_3", 220}, {"part_4", 331}},
                     {},
                     heating()});
  body.make = frameCopy(kArmLayer);
  lib.add(std::move(body));
}

}  // namespace qm::actors
