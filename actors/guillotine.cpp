// The guillotine kill: the killer under the blade, whose rope Lisa cuts with the machete.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kKillerFrames = 251, kRopeFrames = 30;

std::span<const rt::CueRow> killerSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(10), hold()}},
      {8, {face(7), sound(560)}},
      {13, {face(10)}},
      {18, {face(7)}},
      {48, {face(9), sound(520)}},
      {58, {face(10)}},
      {64, {face(9), to("part_2")}},
      {68, {sound(198)}},
      {84,
       {face(13), shake(25), steadyShake(0), kickY(-50), levelTo("blood.boxx_8", 7), sound(144),
        sound(58), sound(62), sound(532), spray("blood_1", 20, 10, -20, 0)}},
      {88, {screenBlood(3, 33), shirtBlood(3)}},
      {111, {shake(12), floorBlood(), sound(200)}},
      {132, {shake(7), floorBlood()}},
      {203, {sound(126)}},
      {244, {hold()}},
      {251, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> macheteSheet() {
  static const std::vector<rt::CueRow> sheet{
      {55, {to("part_1")}},
      {56, {sound(664), sound(20)}},
      {64, {lisaFace(13)}},
      {75, {sound(684), sound(18), sound(520)}},
      {81,
       {siblingTo("killer_1.boxx_2.rope", "part_1"), lisaFace(10), sound(146), sound(196),
        sound(196)}},
      {100, {lisaFace(2)}},
      {120, {hold()}},
      {128, {lisaFace(11)}},
      {131, {hold()}},
      {143, {sound(194), sound(718)}},
      {145, {killer(4)}},
      {149, {sound(194)}},
      {170, {toFrame(1)}},
  };
  return sheet;
}

// The blade's rope: taut at rest, cut ("part_1"), then the blade runs down ("part_2").
std::span<const rt::CueRow> ropeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}}, {15, {hold()}}, {kRopeFrames, {hold()}}};
  return sheet;
}

// The level's guillotine, 300 high, its lunette 90 above the floor; the blade and its rope
// are the rope clip's.
constexpr double kFrameW = 80, kFrameH = 300, kBladeTop = -270, kBladeStop = -112;

void addRope(rt::ClassLibrary& lib) {
  auto blade = [&lib](double top) {
    return kit::polygon(lib, {{-28, top}, {28, top}, {28, top + 24}, {-28, top + 10}}, c::kSteel);
  };
  // The rope runs from the blade over the beam and down the left post to its cleat, low enough
  // for her machete. Her first blow bites into it there and leaves it fraying; it gives at 16.
  constexpr double kPost = -41, kCleat = -40, kNick = -52;
  static constexpr rt::Colour kHemp{204, 172, 110};
  auto strand = [](double x, double top, double bottom) {
    return kit::rect(x, top, 2.5, bottom - top, kHemp);
  };
  std::vector<rt::Shape> art{
      kit::onFrames(blade(kBladeTop), 1, 15),
      kit::onFrames(strand(-1, -kFrameH, kBladeTop), 1, 15),
      kit::onFrames(strand(kPost, -kFrameH + 4, kCleat), 1, 1),
      kit::onFrames(strand(kPost, -kFrameH + 4, kNick - 3), 2, 15),
      kit::onFrames(kit::rect(kPost + 0.7, kNick - 3, 1, 6, kHemp), 2, 15),  // the nick
      kit::onFrames(strand(kPost, kNick + 3, kCleat), 2, kRopeFrames),
      kit::rect(kPost - 3, kCleat, 8, 5, c::kSteel)};
  for (int f = 2; f <= 15; ++f) {  // the cut strands, stirring
    const double w = (f % 3) - 1.0;
    art.push_back(kit::onFrames(
        kit::line(lib, {{kPost, kNick}, {kPost - 5, kNick - 3 + w}}, kHemp, 1), f, f));
    art.push_back(kit::onFrames(
        kit::line(lib, {{kPost + 2, kNick + 1}, {kPost + 7, kNick + 3 - w}}, kHemp, 1), f, f));
  }
  for (int f = 16; f <= kRopeFrames; ++f) {  // the blade falls; the rope runs up after it
    const double t = (f - 15) / double(kRopeFrames - 15), drop = (kBladeStop - kBladeTop) * t * t;
    art.push_back(kit::onFrames(blade(kBladeTop + drop), f, f));
    art.push_back(kit::onFrames(strand(-1, -kFrameH, kBladeTop + drop), f, f));
    art.push_back(kit::onFrames(strand(kPost, -kFrameH + 4, kNick - drop), f, f));
  }
  rt::ClassDef rope =
      kit::makeClass("killer_guillotine_rope", kRopeFrames, kit::art(lib, std::move(art)));
  rope.labels = {{"part_1", 2}, {"part_2", 16}};
  rope.cues = ropeSheet();
  lib.add(std::move(rope));
  lib.add(kit::makeClass(
      "killer_guillotine_frame", 1,
      kit::art(lib, kit::props::draw(lib, kit::props::Object::GuillotineFrame,
                                     {.w = kFrameW, .h = kFrameH, .centre = {0, -kFrameH / 2}})),
      {kit::place("rope", "killer_guillotine_rope", kit::At(0, 0), kit::Frames(1, 1))}));
}

// Kneeling with his neck in the lunette: the struggle, then the blade falls (84) and the
// headless body slumps, twitching at the blood's later steps (111, 132) and at her last blow
// (part 4).
Poses underTheBlade() {
  return {{1, "lunetteA"},
          {8, "lunetteB"},
          {13, "lunetteA"},
          {18, "lunetteB"},
          {48, "lunetteA"},
          {58, "lunetteB"},
          {64, "lunetteA"},
          {65, "lunetteA"},
          {72, "lunetteB"},
          {78, "lunetteA"},
          {84, "lunetteTwitch", rt::Ease::Out},
          {96, "lunetteSlump"},
          {111, "lunetteTwitch", rt::Ease::Out},
          {120, "lunetteSlump"},
          {132, "lunetteTwitch", rt::Ease::Out},
          {150, "lunetteSlump"},
          {244, "lunetteSlump"},
          {245, "lunetteTwitch", rt::Ease::Out},
          {kKillerFrames, "lunetteSlump"}};
}

// The lunette, where his neck sits, in the killer's space; the blade lands on it at 84.
constexpr double kNeckX = -4, kNeckY = -78;
constexpr int kCut = 84;

// His head is drawn over the frame, sticking out of the lunette; from the cut it is off, and
// the severed head drops in front of the guillotine and rolls.
void headThroughLunette(rt::ClassLibrary& lib, rt::ClassDef& d) {
  // The cut neck in the lunette, its blood running down the board.
  lib.add(kit::makeClass(
      "killer_guillotine_stump", 1,
      kit::art(lib, {kit::ellipse(-9, -9, 18, 18, c::kBlood, c::kDark, 1.5f),
                     kit::ellipse(-4, -4, 8, 8, c::kKillerSkin), kit::rect(-7, 6, 4, 24, c::kBlood),
                     kit::rect(2, 6, 3, 16, c::kBlood)})));
  lib.add(kit::makeClass("killer_guillotine_trickle", 1,
                         kit::art(lib, {kit::rect(0, kNeckY + 12, 2, -kNeckY - 14, c::kBlood),
                                        kit::ellipse(-1, -9, 4, 5, c::kBlood)})));
  auto head = std::find_if(d.placements.begin(), d.placements.end(),
                           [](const rt::Placement& p) { return p.name == "head"; });
  rt::Placement h = *head;
  d.placements.erase(head);
  h.to = kCut - 1;
  d.placements.push_back(std::move(h));
  // Until the cut, the lug's wound on the back of his head runs down through the lunette.
  d.placements.push_back(kit::figure::onBone(
      kit::place("", "killer_lug_wound", kit::At(13, kit::figure::kHeadLift - 7),
                 kit::Frames(1, kCut - 1)),
      kit::figure::kHead));
  d.placements.push_back(kit::place("", "killer_guillotine_trickle", kit::At(kNeckX + 6, 0),
                                    kit::Frames(1, kCut - 1)));
  d.placements.push_back(kit::place("", "killer_guillotine_stump", kit::At(kNeckX, kNeckY),
                                    kit::Frames(kCut, kKillerFrames)));
  d.placements.push_back(kit::keyed("", std::string(kDeadHead), kit::Frames(kCut, kKillerFrames),
                                    {{kCut, kNeckX - 16, kNeckY - 2, 1, 1, 0},
                                     {kCut + 8, kNeckX - 40, -40, 1, 1, -70},
                                     {kCut + 12, kNeckX - 44, -14, 1, 1, -120},
                                     {kCut + 18, kNeckX - 40, -24, 1, 1, -160},
                                     {kCut + 24, kNeckX - 38, -14, 1, 1, -200},
                                     {kCut + 40, kNeckX - 36, -14, 1, 1, -220},
                                     {kKillerFrames, kNeckX - 36, -14, 1, 1, -220}}));
}

// The machete drawn back and swung at the rope (81), at it again (128), and at him (143).
Poses cuttingTheRope() {
  return {{1, "stand"},
          {40, "stand"},
          {55, "stand"},
          {56, "swingBack"},
          {75, "swingBack"},
          {81, "strike", rt::Ease::Out},
          {100, "stand"},
          {120, "stand"},
          {121, "stand"},
          {124, "chopHigh"},
          {128, "chop", rt::Ease::Out},
          {131, "stand"},
          {132, "swingBack"},
          {143, "strike", rt::Ease::Out},
          {160, "stand"},
          {170, "stand"}};
}

}  // namespace

void addGuillotine(rt::ClassLibrary& lib) {
  addRope(lib);
  rt::ClassDef killer =
      killerClip(lib, {"killer_killed_guillotine__691",
                       kKillerFrames,
                       "under the blade",
                       killerSheet(),
                       {{"part_1", 2}, {"part_2", 50}, {"part_3", 65}, {"part_4", 245}},
                       {kit::place("boxx_2", "killer_guillotine_frame", kit::At(0, 0),
                                   kit::Frames(1, kKillerFrames)),
                        kit::place("blood_1", "bloodDropEmitter", kit::At(kNeckX, kNeckY),
                                   kit::Frames(kCut, kKillerFrames))},
                       underTheBlade()});
  headThroughLunette(lib, killer);
  lib.add(std::move(killer));
  lib.add(lisaClip(lib, {"lisa_ob_machete_guillotine_705",
                         170,
                         "machete",
                         macheteSheet(),
                         {{"part_1", 2}, {"part_4", 56}, {"part_2", 121}, {"part_3", 132}},
                         {onHand("machete", "killer_held_machete")},
                         cuttingTheRope()}));
}

}  // namespace qm::actors
