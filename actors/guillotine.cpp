// The guillotine kill: the killer under the blade, whose rope Lisa cuts with the machete.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/held_figure.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kKillerFrames = 251;
// The rope: cut (2) it frays and stretches until the scene lets the blade go (173, the
// scene's 216); the blade lands on his neck with his clip's cut (192, the scene's 235).
constexpr int kFrays = 2, kFrayed = 172, kFalls = 173, kLands = 192, kRopeFrames = 195;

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

// The blade's rope: taut at rest, cut ("part_1") and fraying, then the blade runs down
// ("part_2").
std::span<const rt::CueRow> ropeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}}, {kFrayed, {hold()}}, {kRopeFrames, {hold()}}};
  return sheet;
}

// The level's guillotine, 300 high, its lunette 90 above the floor; the blade and its rope
// are the rope clip's.
constexpr double kFrameW = 80, kFrameH = 300, kBladeTop = -270, kBladeStop = -112;
// The rope runs from the blade over the beam and down the left post to its cleat, low enough
// for her machete; her blow bites into it at the nick.
constexpr double kPost = -41, kCleat = -40, kNick = -52, kRopeW = 2.5;
constexpr rt::Colour kHemp{204, 172, 110}, kFibre{232, 206, 150};

// Stages of the fraying: the blade creeps down its slot, pulling the cut end up the post; the
// fibres left across the nick thin and stretch, and more cut strands spring loose.
struct Fray {
  double creep, core;
  int loose;
};
constexpr Fray kFrayStages[] = {{0, 1.9, 2}, {3, 1.6, 3},  {6, 1.3, 4},
                                {9, 1.0, 5}, {13, 0.8, 6}, {18, 0.6, 7}};
constexpr int kStageFrames = (kFrayed - kFrays + 1 + 5) / 6;
constexpr double kJolt = 3;  // the blade's twitch as each strand gives

rt::Shape strand(double x, double top, double bottom) {
  return kit::rect(x, top, kRopeW, bottom - top, kHemp);
}

// Loose strands splaying from a cut end at y, down (dir 1) or up (-1), stirring with f.
void splay(rt::ClassLibrary& lib, std::vector<rt::Shape>& art, double y, int dir, int n, int f) {
  const double x = kPost + kRopeW / 2;
  for (int i = 0; i < n; ++i) {
    const double side = i % 2 ? 1 : -1, stir = ((f + i) % 3 - 1) * 0.8;
    art.push_back(kit::onFrames(
        kit::line(lib, {{x, y}, {x + side * (4 + 1.5 * i), y + dir * (3 + i % 3 + stir)}}, kFibre,
                  1.5f),
        f, f));
  }
}

void fraying(rt::ClassLibrary& lib, std::vector<rt::Shape>& art,
             const std::function<rt::Shape(double)>& blade) {
  for (int f = kFrays; f <= kFrayed; ++f) {
    const int stage = std::min(5, (f - kFrays) / kStageFrames);
    const Fray& s = kFrayStages[stage];
    const bool jolt = stage > 0 && (f - kFrays) % kStageFrames < 2;
    const double creep = s.creep + (jolt ? kJolt : 0), top = kNick - 3 - creep;
    art.push_back(kit::onFrames(blade(kBladeTop + creep), f, f));
    art.push_back(kit::onFrames(strand(-1, -kFrameH, kBladeTop + creep), f, f));
    art.push_back(kit::onFrames(strand(kPost, -kFrameH + 4, top), f, f));
    art.push_back(kit::onFrames(
        kit::rect(kPost + (kRopeW - s.core) / 2, top, s.core, kNick + 3 - top, kFibre), f, f));
    splay(lib, art, top, 1, s.loose, f);
    splay(lib, art, kNick + 3, -1, s.loose, f);
  }
}

// The fibres part as the blade goes: the cut end runs up the post after it.
void falling(rt::ClassLibrary& lib, std::vector<rt::Shape>& art,
             const std::function<rt::Shape(double)>& blade) {
  const double from = kBladeTop + kFrayStages[5].creep;
  for (int f = kFalls; f <= kRopeFrames; ++f) {
    const double t = std::min(1.0, (f - kFalls) / double(kLands - kFalls));
    const double drop = (kBladeStop - from) * t * t, end = kNick - 3 - kFrayStages[5].creep - drop;
    art.push_back(kit::onFrames(blade(from + drop), f, f));
    art.push_back(kit::onFrames(strand(-1, -kFrameH, from + drop), f, f));
    art.push_back(kit::onFrames(strand(kPost, -kFrameH + 4, end), f, f));
    splay(lib, art, end, 1, 3, f);
    splay(lib, art, kNick + 3, -1, 4, f);
  }
}

void addRope(rt::ClassLibrary& lib) {
  const std::function<rt::Shape(double)> blade = [&lib](double top) {
    return kit::polygon(lib, {{-28, top}, {28, top}, {28, top + 24}, {-28, top + 10}}, c::kSteel);
  };
  std::vector<rt::Shape> art{kit::onFrames(blade(kBladeTop), 1, 1),
                             kit::onFrames(strand(-1, -kFrameH, kBladeTop), 1, 1),
                             kit::onFrames(strand(kPost, -kFrameH + 4, kCleat), 1, 1),
                             kit::onFrames(strand(kPost, kNick + 3, kCleat), kFrays, kRopeFrames),
                             kit::rect(kPost - 3, kCleat, 8, 5, c::kSteel)};
  fraying(lib, art, blade);
  falling(lib, art, blade);
  rt::ClassDef rope =
      kit::makeClass("killer_guillotine_rope", kRopeFrames, kit::art(lib, std::move(art)));
  rope.labels = {{"part_1", kFrays}, {"part_2", kFalls}};
  rope.cues = ropeSheet();
  lib.add(std::move(rope));
  lib.add(kit::makeClass(
      "killer_guillotine_frame", 1,
      kit::art(lib, kit::props::draw(lib, kit::props::Object::GuillotineFrame,
                                     {.w = kFrameW, .h = kFrameH, .centre = {0, -kFrameH / 2}})),
      {kit::place("rope", "killer_guillotine_rope", kit::At(0, 0), kit::Frames(1, 1))}));
}

// Kneeling with his neck in the lunette: from her cut he heaves and scrabbles against it in
// terror (his part 2 loops), then the blade falls (84) and the headless body slumps, twitching at
// the blood's later steps (111, 132) and at her last blow (part 4).
Poses underTheBlade() {
  return {{1, "lunetteA"},
          {8, "lunetteB"},
          {13, "lunetteA"},
          {18, "lunettePullA"},
          {22, "lunettePullB"},
          {27, "lunetteB"},
          {31, "lunettePullA"},
          {35, "lunettePullB"},
          {40, "lunetteA"},
          {44, "lunettePullA"},
          {48, "lunettePullB"},
          {50, "lunettePullA"},
          {54, "lunettePullB"},
          {57, "lunetteB"},
          {61, "lunettePullB"},
          {64, "lunettePullA"},
          {65, "lunettePullA"},
          {69, "lunettePullB"},
          {72, "lunetteB"},
          {76, "lunettePullA"},
          {80, "lunettePullB"},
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
          {14, "standTall"},
          {28, "stand"},
          {42, "standTall"},
          {55, "stand"},
          {56, "swingBack"},
          {75, "swingBack"},
          {81, "strike", rt::Ease::Out},
          {100, "stand"},
          {110, "standTall"},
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

// Held after each blow at the rope, she steps back from it and watches the blade above, then
// comes back to the post; after the second she flinches as it falls.
constexpr double kBack = -36;
Poses waitsForTheBlade(int length, bool flinches) {
  Poses p{{0, "stand"}};
  for (const kit::figure::Key& k : kit::figure::walk(2, 20, 0, kBack, 9)) p.push_back(k);
  const int watched = flinches ? 94 : 48;
  for (int t = 22; t < (flinches ? 70 : watched); t += 12)
    p.push_back({t, (t - 22) % 24 ? "watchUpB" : "watchUp", rt::Ease::InOut, kBack});
  if (flinches) {
    p.push_back({71, "watchUp", rt::Ease::InOut, kBack});
    p.push_back({74, "scared", rt::Ease::Out, kBack});
    p.push_back({88, "scared", rt::Ease::InOut, kBack});
  }
  p.push_back({watched, "stand", rt::Ease::InOut, kBack});
  for (const kit::figure::Key& k : kit::figure::walk(watched + 2, length - 6, kBack, 0, 7))
    p.push_back(k);
  p.push_back({length - 4, "stand"});
  return p;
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
  headFrom(killer, 2, kTerrorHead);
  lib.add(std::move(killer));
  rt::ClassDef lisa =
      lisaClip(lib, {"lisa_ob_machete_guillotine_705",
                     170,
                     "machete",
                     macheteSheet(),
                     {{"part_1", 2}, {"part_4", 56}, {"part_2", 121}, {"part_3", 132}},
                     {onHand("machete", "killer_held_machete")},
                     cuttingTheRope()});
  // Her holds after the blows: 70 ticks until the scene's 154, 116 until its 280.
  const Poses first = waitsForTheBlade(70, false), second = waitsForTheBlade(116, true);
  const HeldKeys holds[] = {{120, first}, {131, second}};
  moveWhileHeld(lib, lisa, holds);
  lib.add(std::move(lisa));
}

}  // namespace qm::actors
