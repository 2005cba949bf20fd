// Lisa in the rat kill: she sets the cage of rats on the killer's belly and heats it with the
// pipe; her arm is a layer of the scene that her body clip keeps on its own frame.
#include <cmath>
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

// Her near arm, drawn in front of the table: at each key the arm reaches forward by `reach`
// degrees from hanging straight down, the hot pipe in her hand along it. The cage goes from
// her hand onto his belly and stays there.
struct ArmKey {
  int frame;
  double reach;
};
constexpr ArmKey kArm[] = {{1, 30},   {60, 30},  {70, 60},  {95, 70},  {120, 74},
                           {150, 80}, {180, 72}, {216, 84}, {220, 74}, {250, 80},
                           {280, 72}, {310, 80}, {330, 74}, {331, 74}, {340, 82}};
constexpr double kArmLength = 48, kPi = 3.14159265358979;
constexpr double kBellyX = 103, kBellyY = 6;  // from her shoulder
constexpr int kCageDown = 95;

constexpr double kPipeLength = 46;
// Once the cage is down, the pipe's hot tip rests on the cage's near side wherever her hand is.
constexpr double kHotX = kBellyX - 15, kHotY = kBellyY - 2;

rt::Placement onArm(const char* name, const char* cls, bool pipe) {
  rt::Placement p = kit::keyed(name, cls, kit::Frames(1, kFrames), {});
  p.keys.clear();
  for (const ArmKey& k : kArm) {
    const double a = k.reach * kPi / 180;
    if (!pipe) {
      p.keys.push_back({k.frame, 0, 0, 1, 1, -k.reach, 1});
      continue;
    }
    const double hx = kArmLength * std::sin(a), hy = kArmLength * std::cos(a);
    double rotation = 90 - k.reach, length = 1;
    if (k.frame >= kCageDown) {
      rotation = std::atan2(kHotY - hy, kHotX - hx) * 180 / kPi;
      length = std::hypot(kHotX - hx, kHotY - hy) / kPipeLength;
    }
    p.keys.push_back({k.frame, hx, hy, length, 1, rotation, 1});
  }
  return p;
}

rt::Placement cageOnBelly() {
  const double a = kArm[0].reach * kPi / 180;
  const double hx = kArmLength * std::sin(a) + 4, hy = kArmLength * std::cos(a) + 12;
  return kit::keyed(
      "armCage", "lisa_rat_cage", kit::Frames(1, kFrames),
      {{1, hx, hy}, {60, hx, hy}, {kCageDown, kBellyX, kBellyY}, {kFrames, kBellyX, kBellyY}});
}

// The cage held on the arm: its door, played from frame 2, swings shut over the rats.
void addArm(rt::ClassLibrary& lib) {
  // A dark wire box, the rats huddled in it, bars across.
  constexpr rt::Colour fur{110, 100, 96, 255}, tail{190, 140, 140, 255};
  std::vector<rt::Shape> cage{rect(-16, -14, 32, 22, {40, 36, 36, 235}, c::kSteel, 2),
                              kit::ellipse(-12, -2, 14, 9, fur),
                              kit::ellipse(0, -4, 12, 9, fur),
                              kit::ellipse(-6, -9, 11, 8, {96, 88, 84, 255}),
                              kit::line(lib, {{-12, 4}, {-18, 8}}, tail, 1.5f),
                              kit::ellipse(10, -3, 3, 3, {190, 40, 40, 255})};
  for (double x = -10; x <= 10; x += 5) cage.push_back(rect(x, -14, 1.5, 22, c::kSteel));
  for (int f = 1; f <= kCageFrames; ++f)
    cage.push_back(kit::onFrames(rect(-16, -14, 32.0 * f / kCageFrames, 3, c::kSteel), f, f));
  static const std::vector<rt::CueRow> shut{{1, {hold()}}, {kCageFrames, {hold()}}};
  rt::ClassDef armCage = kit::makeClass("lisa_rat_cage", kCageFrames, kit::art(lib, cage));
  armCage.cues = shut;
  lib.add(std::move(armCage));
  // The pipe, its tip glowing red-hot and smoking.
  lib.add(kit::makeClass(
      "lisa_rat_pipe", 1,
      kit::art(lib, {rect(0, -3, kPipeLength, 6, c::kSteel, c::kDark, 1),
                     kit::ellipse(kPipeLength - 14, -7, 18, 14, {255, 150, 40, 110}),
                     rect(kPipeLength - 12, -3, 12, 6, {240, 80, 20}),
                     rect(kPipeLength - 5, -2, 5, 4, {255, 230, 120}),
                     kit::ellipse(kPipeLength - 10, -16, 9, 8, {170, 170, 170, 150}),
                     kit::ellipse(kPipeLength - 14, -25, 11, 9, {150, 150, 150, 110}),
                     kit::ellipse(kPipeLength - 9, -35, 13, 10, {140, 140, 140, 70})})));
  lib.add(kit::makeClass(
      "lisa_rat_limb", 1,
      kit::art(lib, {rect(-5, -3, 10, 27, c::kLisa, c::kDark, 1),
                     rect(-4, 22, 8, kArmLength - 24, c::kLisaSkin, c::kDark, 1),
                     kit::ellipse(-5, kArmLength - 5, 10, 10, c::kLisaSkin, c::kDark, 1)})));
  rt::ClassDef arm = kit::makeClass(
      "lisa_ob_rat_arm_971", kFrames, {},
      {cageOnBelly(), onArm("", "lisa_rat_limb", false), onArm("pipe", "lisa_rat_pipe", true)});
  arm.cues = armSheet();
  lib.add(std::move(arm));
}

// She sets the cage down, holds it on his belly and heats it with the pipe, leaning in and
// back as she works it through the night.
Poses heating() {
  return {{1, "stand"},       {30, "carry"},      {60, "stand"},      {70, "reachMid"},
          {95, "carry"},      {120, "torchHold"}, {170, "torchPush"}, {216, "torchPush"},
          {220, "torchHold"}, {248, "torchPush"}, {275, "torchHold"}, {302, "torchPush"},
          {330, "torchHold"}, {331, "torchHold"}, {340, "torchPush"}};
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
  for (rt::Placement& p : body.placements)
    if (p.name == "arm" || p.name == "hand" || p.name == "ob") p.visible = false;
  body.make = frameCopy(kArmLayer);
  lib.add(std::move(body));
}

}  // namespace qm::actors
