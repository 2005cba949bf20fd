// Lisa in the rat kill: she sets the cage of rats on the killer's belly and heats it with the
// pipe; her arm is a layer of the scene that her body clip keeps on its own frame.
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "actors/figures.h"
#include "actors/frame_copy.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/figure.h"
#include "runtime/field_link.h"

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
// degrees from hanging straight down, the hot pipe in her hand along it, and she stands `step`
// forward of her place. She carries the cage by its handle, the pipe up and clear of it, steps
// in, lowers it onto his belly and steps back to heat it; it stays there.
struct ArmKey {
  int frame;
  double reach, step = 0;
};
constexpr double kStepIn = 61;  // from her place at the table's foot to the cage on his belly
constexpr int kCageDown = 95;
constexpr ArmKey kArm[] = {{1, 30},
                           {70, 30},
                           {74, 60, kStepIn / 3},
                           {78, 95, 2 * kStepIn / 3},
                           {82, 130, kStepIn},
                           {88, 125, kStepIn},
                           {kCageDown, 120, kStepIn},
                           {102, 95, kStepIn / 2},
                           {110, 74},
                           {120, 74},
                           {150, 80},
                           {180, 72},
                           {216, 84},
                           {220, 74},
                           {250, 80},
                           {280, 72},
                           {310, 80},
                           {330, 74},
                           {331, 74},
                           {340, 82}};
constexpr double kArmLength = 48, kPi = 3.14159265358979;
constexpr double kBellyX = 103, kBellyY = 6;  // from her shoulder at her place

constexpr double kPipeLength = 46;
// Once the cage is down, the pipe's hot tip rests on the cage's near side wherever her hand is.
// The cage drawn large enough that the rats at work in it show; its handle this far above it.
constexpr double kCageScale = 1.35, kHandle = 22 * kCageScale;
constexpr double kHotX = kBellyX - 15 * kCageScale, kHotY = kBellyY - 2;

rt::Vec2 hand(const ArmKey& k) {
  const double a = k.reach * kPi / 180;
  return {k.step + kArmLength * std::sin(a), kArmLength * std::cos(a)};
}

rt::Placement onArm(const char* name, const char* cls, bool pipe) {
  rt::Placement p = kit::keyed(name, cls, kit::Frames(1, kFrames), {});
  p.keys.clear();
  for (const ArmKey& k : kArm) {
    if (!pipe) {
      p.keys.push_back({k.frame, k.step, 0, 1, 1, -k.reach, 1});
      continue;
    }
    const rt::Vec2 h = hand(k);
    double rotation = -60, length = 1;  // held up while she carries the cage
    if (k.frame > kCageDown) {
      rotation = std::atan2(kHotY - h.y, kHotX - h.x) * 180 / kPi;
      length = std::hypot(kHotX - h.x, kHotY - h.y) / kPipeLength;
    }
    p.keys.push_back({k.frame, h.x, h.y, length, 1, rotation, 1});
  }
  return p;
}

// Hanging by its handle from her hand until it is down on his belly.
rt::Placement cageOnBelly() {
  rt::Placement p = kit::keyed("armCage", "lisa_rat_cage", kit::Frames(1, kFrames), {});
  p.keys.clear();
  for (const ArmKey& k : kArm) {
    if (k.frame > kCageDown) break;
    const rt::Vec2 h = hand(k);
    p.keys.push_back({k.frame, h.x, h.y + kHandle, kCageScale, kCageScale, 0, 1});
  }
  rt::Keyframe down = p.keys.back();  // set down on his belly, where it stays
  down.frame = kFrames;
  p.keys.push_back(down);
  return p;
}

// The rats in the cage at work on his belly: two big ones side on, facing each other, heads
// down at the cage's floor where they gnaw in turn, his blood flecking the floor under them.
constexpr int kRatLoop = 12;
void addCageRats(rt::ClassLibrary& lib) {
  constexpr rt::Colour fur{128, 112, 102, 255}, dark{40, 32, 30, 255}, pink{232, 158, 168, 255},
      blood{200, 30, 30, 255};
  std::vector<rt::Shape> rats;
  for (int f = 1; f <= kRatLoop; ++f)
    for (int i = 0; i < 2; ++i) {
      const double a = 2 * kPi * ((f - 1) / double(kRatLoop) + i / 2.0);
      const double dir = i == 0 ? 1 : -1, x = -8 * dir + std::sin(a), dig = 1.5 + 1.5 * std::cos(a);
      const double hx = x + 6 * dir, hy = 1 + dig;  // the head, down at the floor
      const auto at = [&](double dx, double dy) { return rt::Vec2{x + dx * dir, dy}; };
      for (const rt::Shape& r :
           {kit::line(lib, {at(-7, -4), at(-11, -8), at(-10 + std::sin(3 * a), -13)}, pink, 1.4f),
            kit::ellipse(x - 7, -8 + dig / 3, 14, 10, fur, dark, 0.8f),
            kit::polygon(lib, {at(2, hy - 5), at(9, hy - 1), at(2, hy + 4)}, fur),
            kit::ellipse(hx - 4, hy - 4, 8, 7, fur, dark, 0.8f),
            kit::ellipseAround(kit::At(hx - 2 * dir, hy - 4), 2, 2, pink),
            kit::ellipseAround(kit::At(hx + 1.5 * dir, hy - 1.5), 1, 1, dark),
            kit::ellipseAround(kit::At(hx + 4.5 * dir, hy + 1), 1.3, 1.3, pink),
            kit::ellipseAround(kit::At(hx + 3 * dir + std::cos(a), 7), 2.2, 1.3, blood)})
        rats.push_back(kit::onFrames(r, f, f));
    }
  lib.add(kit::makeClass("lisa_rat_cage_rats", kRatLoop, kit::art(lib, std::move(rats))));
}

// The cage held on the arm: its door, played from frame 2, swings shut over the rats.
void addArm(rt::ClassLibrary& lib) {
  addCageRats(lib);
  // A wire box, the rats and his belly showing through it, bars across.
  std::vector<rt::Shape> cage{
      kit::line(lib, {{-8, -14}, {-7, -20}, {0, -22}, {7, -20}, {8, -14}}, c::kSteel, 2),
      rect(-16, -14, 32, 22, {40, 36, 36, 60}, c::kSteel, 2)};
  for (int f = 1; f <= kCageFrames; ++f)
    cage.push_back(kit::onFrames(rect(-16, -14, 32.0 * f / kCageFrames, 3, c::kSteel), f, f));
  std::vector<rt::Shape> bars;
  for (double x = -9; x <= 9; x += 6) bars.push_back(rect(x, -14, 1.2, 22, c::kSteel));
  lib.add(kit::makeClass("lisa_rat_cage_bars", 1, kit::art(lib, std::move(bars))));
  static const std::vector<rt::CueRow> shut{{1, {hold()}}, {kCageFrames, {hold()}}};
  rt::ClassDef armCage = kit::makeClass(
      "lisa_rat_cage", kCageFrames, kit::art(lib, cage),
      {kit::place("rats", "lisa_rat_cage_rats", kit::At(0, 0), kit::Frames(1, kCageFrames)),
       kit::place("bars", "lisa_rat_cage_bars", kit::At(0, 0), kit::Frames(1, kCageFrames))});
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
  return {{1, "stand"},
          {30, "carry"},
          {60, "stand"},
          {70, "stand"},
          {76, "cageStep"},
          {82, "cageLower"},
          {kCageDown, "cageLower"},
          {102, "cageStep"},
          {110, "pipeRest"},
          {120, "pipeRest"},
          {170, "pipeHeat"},
          {216, "pipeHeat"},
          {220, "pipeRest"},
          {248, "pipeHeat"},
          {275, "pipeRest"},
          {302, "pipeHeat"},
          {330, "pipeRest"},
          {331, "pipeRest"},
          {340, "pipeHeat"}};
}

// Held on her last frame through the night, she keeps at it: she watches, nods off, jerks
// awake, stretches with a yawn; once he is dead she only leans in to watch the rats finish.
// A rig a phase of each loop, the loop's keys shifted so that her held frame falls on that
// phase; her near arm and body stay as they are.
constexpr int kNightStep = 2, kNightLoop = 240, kWatchLoop = 140;
constexpr kit::figure::Key kNight[] = {
    {0, "pipeHeat"},      {40, "pipeHeat"},     {62, "pipeDoze"},
    {104, "pipeDoze"},    {110, "pipeHeat"},    {146, "pipeHeat"},
    {166, "pipeStretch"}, {196, "pipeStretch"}, {220, "pipeHeat"}};
constexpr kit::figure::Key kWatch[] = {
    {0, "pipeHeat"}, {30, "pipeHeat"}, {60, "pipePeer"}, {100, "pipePeer"}};

using NightRigs = std::vector<const rt::Rig*>;

NightRigs loopRigs(rt::ClassLibrary& lib, const rt::Rig& held,
                   std::span<const kit::figure::Key> loop, int length) {
  NightRigs rigs;
  for (int phase = 0; phase < length; phase += kNightStep) {
    std::vector<kit::figure::Key> keys;
    for (int pass = -1; pass <= 1; ++pass)
      for (kit::figure::Key k : loop) {
        k.frame = kFrames + k.frame + pass * length - phase;
        keys.push_back(k);
      }
    rigs.push_back(
        kit::figure::rig(lib, kit::figure::Kind::Person, keys, held.scale, held.mirrored));
  }
  return rigs;
}

struct NightLoops {
  NightRigs night, watch;
};

class NightWork final : public FrameCopy {
 public:
  NightWork(rt::Stage& stage, const rt::ClassDef& def, std::shared_ptr<const NightLoops> loops)
      : FrameCopy(stage, def, kArmLayer), loops_(std::move(loops)) {}

 protected:
  void everyFrame() override {
    FrameCopy::everyFrame();
    const bool held = currentFrame() == kFrames && !isPlaying();
    const bool dead = tailDead_.num(root()) >= 2;
    ticks_ = !held ? 0 : dead != dead_ ? 1 : ticks_ + 1;
    dead_ = dead;
    const NightRigs& loop = dead ? loops_->watch : loops_->night;
    const rt::Rig* rig =
        held ? loop[std::size_t(ticks_ / kNightStep) % loop.size()] : def().art.rig;
    if (art().rig != rig) setArt({art().shapes, rig});
  }

 private:
  std::shared_ptr<const NightLoops> loops_;
  rt::FieldLink tailDead_{"devilTailDead"};  // 2 once he is dead
  int ticks_ = 0;                            // how long she has been held in this loop
  bool dead_ = false;
};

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
  const rt::Rig& held = *body.art.rig;
  auto loops = std::make_shared<const NightLoops>(
      NightLoops{loopRigs(lib, held, kNight, kNightLoop), loopRigs(lib, held, kWatch, kWatchLoop)});
  body.make = [loops](rt::Stage& st, const rt::ClassDef& def) {
    return rt::ClipRef(st.makeClip<NightWork>(def, loops));
  };
  lib.add(std::move(body));
}

}  // namespace qm::actors
