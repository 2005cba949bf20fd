// The paint-can kill: Lisa throws the can of paint at the killer washing at the sink, picks the
// machete up from the floor and strikes him there; his head stays in the sink.
#include <utility>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/face.h"

namespace qm::actors {

using namespace qm::cues;
namespace c = kit::cast;

namespace {

constexpr int kCanFrames = 115, kCanLoop = 60, kThrow = 44;
constexpr int kLetGo = 38;  // the can leaves her hand and flies until it strikes at kThrow
constexpr int kStrikeFrames = 79;
constexpr int kTakeFrames = 27, kTakesCan = 14, kEases = 4;
constexpr int kSinkFrames = 113, kSinkStruck = 68;
constexpr double kReel = -100;  // he reels back off the basin and falls clear of its stand

std::span<const rt::CueRow> canOfPaintSheet() {
  static const std::vector<rt::CueRow> sheet{
      {18, {sound(670)}},
      {24, {lisaFace(11)}},
      {31, {sound(14), sound(686)}},
      {35, {resume(), lisaFace(13)}},
      {kThrow, {resume(), shake(30), obHand(1), sound(280)}},
      {51, {shake(10)}},
      {57, {lisaFace(10)}},
      {115, {to("part_2")}},
  };
  return sheet;
}

// Her footsteps into the stoop and off again, where her walk would have stepped.
std::span<const rt::CueRow> takesCanSheet() {
  static const std::vector<rt::CueRow> sheet{{6, {sound(30, 4)}},
                                             {kTakeFrames, {sound(30, 4), hold()}}};
  return sheet;
}

std::span<const rt::CueRow> macheteSinkSheet() {
  static const std::vector<rt::CueRow> sheet{
      {20, {sound(18)}},
      {23, {resume(), lisaFace(13)}},
      {54, {sound(16)}},
      {56, {resume(), lisaFace(12), sound(144)}},
      {59, {shake(20), killer(1), lisaFace(11), sound(150), sound(58), shirtBlood(4)}},
      {79, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> sinkSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(530)}},
      {5, {sound(74)}},
      {25, {sound(118), sound(120)}},
      {40, {sound(122)}},
      {67, {hold()}},
      {68, {spray("blood_1", 20, 10, -20, 0)}},
      {69, {sound(532)}},
      {76, {sound(282), sound(124), tailDead()}},
      {85, {sound(70)}},
      {99, {sound(122)}},
      {111, {sound(120)}},
      {113, {hook("headSinkBelowShells", &hooks::headSinkBelowShells), hold()}},
  };
  return sheet;
}

// The can in her hand (her held object) swings back over her shoulder and leaves it at 38 as
// her arm comes over; it strikes the killer on her frame 44. Her arm comes down; she starts
// at what she did and stoops toward the machete on the floor.
Poses canOfPaint() {
  return {{1, "carry"},
          {24, "stand"},
          {31, "swingBack"},
          {36, "swingBack", rt::Ease::Hold},
          {kLetGo + 2, "strike", rt::Ease::Out},
          {51, "stand"},
          {kCanLoop, "stand"},
          {72, "coverMouth"},
          {86, "crouch"},
          {98, "stand"},
          {kCanFrames, "stand"}};
}

// She stoops to the can standing on the floor, her hand on it on her frame 14 (where the scene
// puts it in her hand), and straightens into her walk with it.
Poses takesCan() {
  return {{1, "walkA"},  {7, "crouch"},         {11, "reachLow"}, {kTakesCan + 1, "reachLow"},
          {21, "carry"}, {kTakeFrames, "walkA"}};
}

// The can in flight from her hand to his head, turning over: the scene puts her 140 short of
// him, his head 128 up.
rt::Placement flyingCan() {
  return kit::keyed("", "paintCan", kit::Frames(kLetGo, kThrow),
                    {{kLetGo, 18, -150, 0.5, 0.5, -40}, {kThrow, 104, -122, 0.5, 0.5, 200}});
}

// The machete carried as she took it up, 96 short of where she strikes (the scene picks it up
// there); she walks up to him with it, raises it, swings it down through 57 and 58 and into the
// killer's neck at her frame 59, where the blade stays a moment before she draws it back.
Poses macheteSink() {
  constexpr double kApproach = -96;
  Poses out{{1, "carry", rt::Ease::InOut, kApproach}};
  for (kit::figure::Key k : kit::figure::walk(3, 17, kApproach, 0, 7)) out.push_back(k);
  out.insert(out.end(), {{20, "swingBack"},
                         {56, "swingBack", rt::Ease::Hold},
                         {57, "slashRaised"},
                         {59, "slashHigh"},
                         {62, "slashHigh", rt::Ease::Hold},
                         {kStrikeFrames, "stand"}});
  return out;
}

// Washing at the sink until the machete comes down; he staggers and falls on his face.
Poses sink() {
  return {{1, "wipeA"},
          {12, "wipeB"},
          {24, "wipeA"},
          {36, "wipeB"},
          {48, "wipeA"},
          {60, "wipeB"},
          {kSinkStruck - 1, "wipeA", rt::Ease::Hold},
          {kSinkStruck, "stagger", rt::Ease::Out, kReel / 4},
          {85, "kneelHurt", rt::Ease::InOut, kReel / 2},
          {kSinkFrames, "lieFront", rt::Ease::InOut, kReel}};
}

// From the blow his head leaves the body, which keeps the bleeding stump of the neck, and drops
// into the basin in front of him, where the level's `headSink` takes its place at the end.
void headOff(rt::ClassDef& d) {
  headFrom(d, kSinkStruck, "killer_axe_neck");  // the bleeding stump of his neck
  d.placements.push_back(kit::keyed("", "headSink", kit::Frames(kSinkStruck, kSinkFrames - 1),
                                    {{kSinkStruck, -6, -150, 1, 1, -30},
                                     {84, -40, -130, 1, 1, 40},
                                     {kSinkFrames - 1, -40, -106, 1, 1, 0}}));
}

}  // namespace

void addPaintCanSink(rt::ClassLibrary& lib) {
  // Her hand is empty from the throw: the machete the scene gives her she has yet to pick up.
  rt::ClassDef can = lisaClip(lib, {"lisa_ob_canofpaint__843",
                                    kCanFrames,
                                    "paint can",
                                    canOfPaintSheet(),
                                    {{"part_2", kCanLoop}},
                                    {},
                                    canOfPaint()});
  heldOnly(can, 1, kLetGo - 1);
  lib.add(lisaClip(lib, {.name = "lisa_takes_can",
                         .frames = kTakeFrames,
                         .tag = "takes the can",
                         .cues = takesCanSheet(),
                         .poses = takesCan(),
                         .easeIn = kEases}));
  can.placements.push_back(flyingCan());
  lib.add(std::move(can));
  lib.add(lisaClip(lib, {"lisa_killed_machetesink__847",
                         kStrikeFrames,
                         "machete",
                         macheteSinkSheet(),
                         {},
                         {},
                         macheteSink()}));
  rt::ClassDef killer =
      killerClip(lib, {"killer_killed_sink__844",
                       kSinkFrames,
                       "at the sink",
                       sinkSheet(),
                       {{"part_1", kSinkStruck}},
                       {kit::place("blood_1", "bloodDropEmitter", kit::At(0, -110),
                                   kit::Frames(kSinkStruck, kSinkFrames))},
                       sink()});
  headOff(killer);
  lib.add(std::move(killer));
  // The killer's head in the basin, horned, dead and green with the paint, left in the level
  // until it is rebuilt.
  using namespace kit::face;
  const Expression dead{Eyes::Dead, Brows::None, Mouth::Open, Mark::Blood};
  std::vector<rt::Shape> head = headFrames(lib, kKillerHeadLook, {&dead, 1}, false);
  head.push_back(kit::ellipse(-13, -19, 26, 9, {70, 140, 70, 255}, c::kDark, 1));
  head.push_back(kit::rect(-18, 12, 36, 6, c::kBlood));
  lib.add(kit::makeClass("headSink", 1, kit::art(lib, std::move(head))));
}

}  // namespace qm::actors
