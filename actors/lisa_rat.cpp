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
#include "content/rat_art.h"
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
  bool pressed = false;  // the hot tip on the cage, else drawn back off it
};
// From her place clear of the table's foot to the cage on his belly: her "cageLower" step and
// this much more.
constexpr double kStandOff = 24, kStepIn = 61 + kStandOff;
constexpr int kCageDown = 95;
constexpr ArmKey kArm[] = {{1, 30},
                           {70, 30},
                           {74, 60, kStepIn / 3},
                           {78, 95, 2 * kStepIn / 3},
                           {82, 132, kStepIn},
                           {88, 128, kStepIn},
                           {kCageDown, 126, kStepIn},
                           {102, 95, kStepIn / 2},
                           {110, 66},
                           {120, 66},
                           {150, 90, 4, true},
                           {180, 86, 4, true},
                           {216, 92, 5, true},
                           {220, 66},
                           {236, 66},
                           {250, 90, 4, true},
                           {275, 66},
                           {290, 66},
                           {302, 92, 5, true},
                           {330, 66},
                           {331, 66},
                           {340, 90, 4, true}};
constexpr double kArmLength = 48, kPi = 3.14159265358979;

constexpr double kPipeLength = 46;
// The cage drawn large enough that the rats at work in it show; its handle this far above it.
constexpr double kCageScale = 1.6, kHandle = 22 * kCageScale;

rt::Vec2 hand(const ArmKey& k) {
  const double a = k.reach * kPi / 180;
  return {k.step + kArmLength * std::sin(a), kArmLength * std::cos(a)};
}

// Once the cage is down she holds the pipe's flame to the near corner of its lid, driving the
// rats down from the heat, or draws it back off the cage.
rt::Vec2 hotTip(bool pressed) {
  static_assert(kArm[6].frame == kCageDown);
  const rt::Vec2 cage = hand(kArm[6]);
  const double x = cage.x - 15 * kCageScale, y = cage.y + kHandle - 15 * kCageScale;
  return pressed ? rt::Vec2{x, y} : rt::Vec2{x - 14, y + 6};
}

rt::Placement onArm(const char* name, const char* cls, bool pipe) {
  rt::Placement p = kit::keyed(name, cls, kit::Frames(1, kFrames), {});
  p.keys.clear();
  for (const ArmKey& k : kArm) {
    if (!pipe) {
      p.keys.push_back({k.frame, k.step, 0, 1, 1, -k.reach, 1});
      continue;
    }
    const rt::Vec2 h = hand(k), hot = hotTip(k.pressed);
    double rotation = -60, length = 1;  // held up while she carries the cage
    if (k.frame > kCageDown) {
      rotation = std::atan2(hot.y - h.y, hot.x - h.x) * 180 / kPi;
      length = std::hypot(hot.x - h.x, hot.y - h.y) / kPipeLength;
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

// The rats in the cage, big as the cage lets them be. Carried, they scramble on its floor; once
// it is down and shut, they dig side by side into his belly, heads down in the red hole they gnaw
// under them, its torn lip over their snouts, his blood flicking up.
constexpr int kRatLoop = 24;
void addCageRats(rt::ClassLibrary& lib, const char* name, bool digging) {
  constexpr rt::Colour hole{60, 0, 4}, lip{178, 18, 26}, flesh{214, 110, 120};
  std::vector<rt::Shape> art;
  for (int f = 1; f <= kRatLoop; ++f) {
    std::vector<rt::Shape> shapes;
    if (digging) shapes.push_back(kit::ellipseAround(kit::At(0, 8), 14, 3.2, hole));
    for (int i = 0; i < 2; ++i) {  // one behind the other, heads to opposite ends
      const double a = 2 * kPi * ((f - 1) / double(kRatLoop) + i / 2.0);
      const double dig = digging ? 0.5 + 0.5 * std::cos(a) : 0, dir = i == 0 ? 1 : -1;
      const double hop = digging ? 0 : std::abs(std::sin(2 * a));
      const double shy = digging ? 3 : 0;  // crowded away from the flame, on the lid at -x
      const kit::RatPose rat{.x = shy - 3 * dir + 2 * std::sin(a),
                             .y = (i == 0 ? -3 : 1) + 2 * dig - hop,
                             .dir = dir,
                             .tilt = digging ? 6 + 30 * dig : 6 * std::sin(2 * a),
                             .size = 0.85,
                             .stride = std::sin(4 * a),
                             .swish = std::sin(3 * a)};
      kit::ratShapes(lib, rat, shapes);
      if (dig < 0.6) continue;
      for (int d = 0; d < 3; ++d)  // blood thrown up from the snout
        shapes.push_back(kit::ellipseAround(kit::At(dir * (12 - 3 * d), 5 - 3 * d - 4 * dig), 1.2,
                                            1.2, c::kBlood));
    }
    if (digging) {
      shapes.push_back(kit::ellipseAround(kit::At(0, 10), 15, 2.4, lip));
      shapes.push_back(kit::line(lib, {{-13, 9}, {-5, 8}, {5, 8}, {13, 9}}, flesh, 0.8f));
    }
    for (rt::Shape& s : shapes) art.push_back(kit::onFrames(std::move(s), f, f));
  }
  lib.add(kit::makeClass(name, kRatLoop, kit::art(lib, std::move(art))));
}

// The pipe, its tip red-hot, smoking, a flame licking from it that flickers on a loop.
constexpr int kFlicker = 4;
void addPipe(rt::ClassLibrary& lib) {
  constexpr double L = kPipeLength;
  constexpr rt::Colour glow{255, 150, 40, 120}, flame{255, 120, 20}, core{255, 230, 120};
  std::vector<rt::Shape> art{rect(0, -3, L, 6, c::kSteel, c::kDark, 1),
                             kit::ellipse(L - 16, -11, 30, 22, glow)};
  for (int f = 1; f <= kFlicker; ++f) {
    const double r = 17 + 5 * (f % 2) + 3 * (f / 3), t = f % 2 ? 2 : -2;
    const std::vector<rt::Vec2> tongue{{L - 4, -7},    {L + r / 2, -11 + t}, {L + r, -1 + t},
                                       {L + r / 2, 2}, {L + r - 4, 9 - t},   {L - 3, 6}};
    art.push_back(kit::onFrames(kit::polygon(lib, tongue, flame), f, f));
    art.push_back(kit::onFrames(
        kit::polygon(lib, {{L - 2, -3}, {L + r / 2, -3 + t / 2}, {L + r - 6, 0}, {L - 2, 3}}, core),
        f, f));
  }
  for (const rt::Shape& sh : {rect(L - 12, -3, 12, 6, {240, 80, 20}),
                              kit::ellipse(L - 10, -16, 9, 8, {170, 170, 170, 150}),
                              kit::ellipse(L - 14, -25, 11, 9, {150, 150, 150, 110}),
                              kit::ellipse(L - 9, -35, 13, 10, {140, 140, 140, 70})})
    art.push_back(sh);
  lib.add(kit::makeClass("lisa_rat_pipe", kFlicker, kit::art(lib, std::move(art))));
}

// The cage held on the arm: its door, played from frame 2, swings shut over the rats.
void addArm(rt::ClassLibrary& lib) {
  addCageRats(lib, "lisa_rat_cage_rats", false);
  addCageRats(lib, "lisa_rat_cage_diggers", true);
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
      {kit::place("rats", "lisa_rat_cage_rats", kit::At(0, 0), kit::Frames(1, 1)),
       kit::place("rats", "lisa_rat_cage_diggers", kit::At(0, 0), kit::Frames(2, kCageFrames)),
       kit::place("bars", "lisa_rat_cage_bars", kit::At(0, 0), kit::Frames(1, kCageFrames))});
  armCage.cues = shut;
  lib.add(std::move(armCage));
  addPipe(lib);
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
          {76, "cageStep", rt::Ease::InOut, kStandOff / 2},
          {82, "cageLower", rt::Ease::InOut, kStandOff},
          {kCageDown, "cageLower", rt::Ease::InOut, kStandOff},
          {102, "cageStep", rt::Ease::InOut, kStandOff / 2},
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

// Held on her last frame through the night, she keeps at it: she wipes her brow, nods off,
// jerks awake, stretches with a yawn and peers in at the cage, a move every few seconds; once
// he is dead she leans in to watch the rats finish, wipes her brow, shifts her weight, looks
// into the cage and grips the pipe in both hands.
// A rig a phase of each loop, the loop's keys shifted so that her held frame falls on that
// phase; her near arm and body stay as they are.
constexpr int kNightStep = 2, kNightLoop = 240, kWatchLoop = 480;
constexpr kit::figure::Key kNight[] = {
    {0, "pipeHeat"},   {16, "pipeHeat"},  {32, "pipeWipeBrow"}, {56, "pipeWipeBrow"},
    {72, "pipeHeat"},  {86, "pipeHeat"},  {106, "pipeDoze"},    {136, "pipeDoze"},
    {142, "pipeHeat"}, {156, "pipeHeat"}, {172, "pipeStretch"}, {196, "pipeStretch"},
    {212, "pipePeer"}, {228, "pipePeer"}};
constexpr kit::figure::Key kWatch[] = {
    {0, "pipeHeat"},       {30, "pipeHeat"},      {60, "pipePeer"},   {100, "pipePeer"},
    {140, "pipeHeat"},     {165, "pipeWipeBrow"}, {195, "pipeWipeBrow"}, {215, "pipeHeat"},
    {245, "pipeShift"},    {300, "pipeShift"},    {325, "pipeCheck"}, {370, "pipeCheck"},
    {390, "pipeGrip"},     {425, "pipeGrip"},     {450, "pipeHeat"},  {480, "pipeHeat"}};

using NightRigs = std::vector<const rt::Rig*>;

// Her arm layer's frame at tick t of the night's loop: as she nods off the pipe arm sinks and
// the flame comes off the cage; she jerks awake and presses it on again. The arm's frames from
// kArmLifted to her last carry no cues.
constexpr int kArmLifted = 333;
int nightArmFrame(int t) {
  constexpr int sink = 86, dozing = 106, awake = 136, pressed = 142, span = kFrames - kArmLifted;
  if (t < sink || t >= pressed) return kFrames;
  if (t < dozing) return kFrames - span * (t - sink) / (dozing - sink);
  if (t < awake) return kArmLifted;
  return kArmLifted + span * (t - awake) / (pressed - awake);
}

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
    rt::Clip* arm = parent() ? parent()->child(kArmLayer.sibling) : nullptr;
    if (held && !dead && arm) arm->gotoAndStop(nightArmFrame(ticks_ % kNightLoop));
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
