// Lisa's surgery: the tools pass that also reports the kill, the organ cuts and the brain.
// The organ and brain clips keep the scene's arm layer `lisaArms` on their own frame.
#include <algorithm>
#include <iterator>
#include <vector>

#include "actors/figures.h"
#include "actors/frame_copy.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "runtime/behaviour.h"
#include "runtime/clip.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kToolsFrames = 218, kOrganFrames = 192, kBrainFrames = 194;
// Ticks part 2's pose eases in from the one she showed: done by her jab 3 frames on.
constexpr int kEase = 3;
const FrameCopySetup kArms{"lisaArms"};
// His opened chest, from where she stands behind the table: the blood of the cut spurts there.
constexpr double kCutX = 55, kCutY = -36;

std::span<const rt::CueRow> toolsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {8, {sound(88)}},
      {50, {to("part_1")}},
      {54, {sound(89)}},
      {78, {sound(430)}},
      {142, {dog(2)}},
      {148, {obHand(7)}},
      {158, {sound(702, 3)}},
      {218, {endWhen("shots", 1), resume(), hold()}},  // after the first cut only
  };
  return sheet;
}

std::span<const rt::CueRow> organSheet() {
  static const std::vector<rt::CueRow> sheet{
      {11, {resume(), killer(3), sound(58), sound(710)}},
      {50, {sound(586)}},
      {74, {resume(), sound(714)}},
      {79, {sound(532, 3), killer(3), sound(666, 3)}},
      {80, {hook("organ out", &hooks::organOut), obHand(8), sound(162)}},
      {90, {steadyShake(5)}},
      {109, {steadyShake(0), shake(10), sound(164), sound(544), sound(660, 3)}},
      {110, {spray("blood_1", 15, 5, -15, 0)}},
      {132, {sound(678, 3)}},
      {192, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> brainSheet() {
  static const std::vector<rt::CueRow> sheet{
      {7, {sound(660)}},
      {31, {sound(14)}},
      {35, {shake(20), killer(6), sound(148), sound(62), sound(532)}},
      {48, {sound(540)}},
      {100, {resume()}},
      {115, {sound(524)}},
      {120, {killer(7), obHand(20), shake(20), face(34), sound(68)}},
      {130, {killer(8), sound(60), sound(534), resume()}},
      {145, {sound(550)}},
      {194, {resume(), hold()}},
  };
  return sheet;
}

// The arm layer: frame for frame with her body clip; the tool is the one in her hand, so the
// layer itself draws nothing.
rt::ClassDef armsClass() {
  return kit::makeClass("lisa_ob_surgery_arms", kBrainFrames);
}

// Bent over the table with the tools: in the loop of part 1 she cuts, lifts the blade, looks
// and cuts again; part 2 a new tool (148) and a deep cut, then she steps back.
Poses withTheTools() {
  return {{1, "stand"},
          {9, "scalpelPoise"},
          {18, "scalpelJab", rt::Ease::Out},
          {26, "scalpelPoise"},
          {34, "reachHigh"},
          {42, "scalpelJab", rt::Ease::Out},
          {50, "scalpelPoise"},
          {54, "scalpelJab"},
          {78, "pullA"},
          {100, "reachHigh"},
          {120, "stand"},
          {140, "scalpelPoise"},
          {148, "reachInto"},
          {158, "scalpelJab", rt::Ease::Out},
          {180, "pullA"},
          {200, "scalpelPoise"},
          {218, "stand"}};
}

// The cut (11), the organ pulled out (80) and held up; she cuts on into him.
Poses takingAnOrgan() {
  return {{1, "reachMid"},
          {11, "cutInto", rt::Ease::Out},
          {50, "reachMid"},
          {74, "cutInto", rt::Ease::Out},
          {80, "liftOut"},
          {90, "liftUp"},
          {109, "liftOut", rt::Ease::Out},
          {132, "liftUp"},
          {146, "reachMid"},
          {156, "stab", rt::Ease::Out},
          {168, "reachMid"},
          {178, "cutInto", rt::Ease::Out},
          {192, "reachMid"}};
}

// Between the organ passes she works on in his chest: cuts, reaches in and pulls, over the
// scene's stretch `kWorkFrames` long.
constexpr int kWorkFrames = 160;
Poses workingInTheChest() {
  return {{1, "reachMid"},
          {12, "cutInto", rt::Ease::Out},
          {24, "liftOut"},
          {34, "reachMid"},
          {46, "stab", rt::Ease::Out},
          {58, "liftUp"},
          {70, "reachMid"},
          {82, "cutInto", rt::Ease::Out},
          {94, "liftOut"},
          {106, "liftUp"},
          {118, "reachMid"},
          {130, "stab", rt::Ease::Out},
          {142, "liftOut"},
          {kWorkFrames, "reachMid"}};
}

// At his head: the blow (35) cuts his crown open; her hand goes into it (100), the brain comes
// up out of it (120) and is held up; she lays it on his chest, the scalpel by his head (164).
constexpr int kLaidDown = 164;
Poses takingTheBrain() {
  return {{1, "reachMid"},    {31, "swingBack"},   {35, "chop", rt::Ease::Out},
          {48, "chop"},       {70, "reachMid"},    {100, "reachInto"},
          {122, "reachInto"}, {132, "pullA"},      {142, "reachHigh", rt::Ease::Out},
          {152, "reachMid"},  {kLaidDown, "chop"}, {176, "reachMid"},
          {186, "stand"},     {194, "stand"}};
}

// With the brain laid on his chest her hand is empty until she takes the scalpel up again.
// Each jab of her blade opens one more cut in his face where it lands.
constexpr int kBrainInHand = 20;
constexpr int kJabs[] = {18, 42, 54, 158};
class WithTheTools : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override {
    rt::Clip::frameScript(frame);
    if (rt::Clip* held = child("ob")) held->setVisible(root().num("obHand") != kBrainInHand);
    if (std::find(std::begin(kJabs), std::end(kJabs), frame) == std::end(kJabs) || !parent())
      return;
    rt::Clip* cuts = rt::childPath(*parent(), "killer_1.cuts");
    if (!cuts || cuts->isPlaying()) return;
    if (cuts->currentFrame() < cuts->totalFrames())
      cuts->gotoAndPlay(cuts->currentFrame() + 1);
    else
      cuts->gotoAndPlay("again");  // his face is full of cuts: the last one opens again
  }
};

// Each organ she takes out she holds up in her hand (from `kOrganOut`) and lays down on him
// (`kOrganLaid`), where it lies among the others she has taken.
constexpr int kOrganOut = 80, kOrganLaid = 146;
class TakingAnOrgan : public FrameCopy {
 public:
  using FrameCopy::FrameCopy;
  void frameScript(int frame) override {
    FrameCopy::frameScript(frame);
    if (frame != kOrganLaid || !parent()) return;
    rt::Clip* laid = rt::childPath(*parent(), "killer_1.laidOrgans");
    if (laid && laid->currentFrame() < laid->totalFrames())
      laid->gotoAndStop(laid->currentFrame() + 1);
  }
};

void addHeldOrgan(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  lib.add(kit::makeClass(
      "surgery_organHeld", 1,
      kit::art(lib, {kit::ellipse(-6, 4, 12, 14, {150, 30, 40}, c::kDark, 1),
                     kit::ellipse(-3, 7, 5, 4, {200, 90, 100}), kit::rect(-1, 18, 2, 7, c::kBlood),
                     kit::ellipse(-1.5, 26, 3, 3.5, c::kBlood)})));
}

}  // namespace

void addLisaSurgery(rt::ClassLibrary& lib) {
  addHeldOrgan(lib);
  rt::ClassDef tools = lisaClip(lib, {"lisa_ob_surgerytools__608",
                                      kToolsFrames,
                                      "surgery tools",
                                      toolsSheet(),
                                      {{"part_1", 9}, {"part_2", 51, kEase}},
                                      {},
                                      withTheTools()});
  tools.make = rt::behaviour<WithTheTools>();
  lib.add(std::move(tools));
  rt::ClassDef organ =
      lisaClip(lib, {"lisa_ob_surgerytools_part2_632",
                     kOrganFrames,
                     "an organ out",
                     organSheet(),
                     {{"part_2", 111}},
                     {kit::place("blood_1", "bloodDropEmitter", kit::At(kCutX, kCutY),
                                 kit::Frames(110, kOrganFrames), 0.7, 0.7),
                      onHand("organ", "surgery_organHeld", kOrganOut, kOrganLaid - 1)},
                     takingAnOrgan()});
  organ.make = [](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<TakingAnOrgan>(def, kArms);
  };
  lib.add(std::move(organ));
  rt::ClassDef brain = lisaClip(lib, {"lisa_ob_surgery_brain_636",
                                      kBrainFrames,
                                      "the brain",
                                      brainSheet(),
                                      {},
                                      {},
                                      takingTheBrain()});
  heldOnly(brain, 1, kLaidDown - 1);  // it leaves her hand once she has laid it down
  brain.make = frameCopy(kArms);
  lib.add(std::move(brain));
  lib.add(lisaClip(lib, {"lisa_surgery_working",
                         kWorkFrames,
                         "working in his chest",
                         {},
                         {},
                         {},
                         workingInTheChest()}));
  lib.add(armsClass());
}

}  // namespace qm::actors
