// Lisa in the whip, hot-tar and feather kill: the whip, the tar and the feathers, the torch lit
// in the oven and the burn.
#include <algorithm>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kWhipFrames = 480, kLashFrames = 20;

std::span<const rt::CueRow> whipSheet() {
  static const std::vector<rt::CueRow> sheet{
      {4, {sound(18), sound(660)}},
      {10, {resume()}},
      {50, {resume(), lisaFace(10), sound(20), sound(688)}},
      {56, {sound(186)}},
      {58, {resume(), shake(20)}},
      {111, {killer(1), resume(), sound(190), sound(670)}},
      {126, {childGotoPlay("rope", 2)}},
      {148, {killer(2), resume()}},
      {150, {childGotoStop("rope", 1), sound(688)}},
      {163, {childGotoPlay("rope", 2)}},
      {187, {lisaFace(5)}},
      {197, {sound(686)}},
      {203, {resume(), sound(14, 3)}},
      {210, {childGotoStop("rope", 1)}},
      {221, {shake(8), sound(188)}},
      {234, {lisaFace(4)}},
      {274, {lisaFace(5)}},
      {301, {resume(), sound(662)}},
      {306, {lisaFace(12), sound(186)}},
      {322, {killer(4)}},
      {396, {hold()}},
      {480, {sound(702, 3), resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> lashSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kLashFrames, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> hotTarSheet() {
  static const std::vector<rt::CueRow> sheet{
      {12, {sound(670)}},
      {38, {sound(684)}},
      {44, {sound(14, 4)}},
      {45, {sound(174)}},
      {47, {shake(50)}},
      {51, {resume()}},
      {52, {shake(12), floorBlood()}},
      {84, {sound(704)}},
      {120, {to("part_1")}},
      {146, {sound(686), sound(14, 4)}},
      {151,
       {siblingToAndStop("featherAnim", 2), showSibling("featherAnim"), shake(10), sound(180)}},
      {229, {playSibling("featherBag"), resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> torchSheet() {
  static const std::vector<rt::CueRow> sheet{
      {15, {sound(664)}},
      {21, {levelPlayFrom("oven.boxx", 2)}},
      {66, {obHand(15), sound(182), sound(704)}},
      {105, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> burnSheet() {
  static const std::vector<rt::CueRow> sheet{
      {20, {resume(), killer(8), shake(15), sound(184), sound(88)}},
      {45, {resume(), hold()}},
  };
  return sheet;
}

// The whip's lash in her hand, a thin leather cord that shows against the dark floor: hanging
// on frame 1, cracking out forwards over the frames after to reach him, its tip flicking
// down so it reads as a cord and not a stick.
rt::ClassDef lashClass(rt::ClassLibrary& lib) {
  constexpr rt::Colour kLeather{150, 96, 52};
  constexpr int kPoints = 7;
  std::vector<rt::Shape> lash{
      kit::onFrames(kit::line(lib, {{0, 0}, {3, 14}, {-2, 30}}, kLeather, 2.5f), 1, 1)};
  for (int f = 2; f <= kLashFrames; ++f) {
    const double length = 8 + 5 * f, flick = f % 2 ? 1 : -1;
    std::vector<rt::Vec2> cord;
    for (int k = 0; k < kPoints; ++k) {
      const double t = static_cast<double>(k) / (kPoints - 1);
      cord.push_back({-length * t, 0.22 * length * t * t + flick * 5 * t * (k % 2 ? 1 : -1)});
    }
    lash.push_back(kit::onFrames(kit::line(lib, std::move(cord), kLeather, 2.5f), f, f));
  }
  rt::ClassDef d = kit::makeClass("lisa_whip_lash", kLashFrames, kit::art(lib, std::move(lash)));
  d.cues = lashSheet();
  return d;
}

// Each crack of the whip: drawn back a few frames before, struck out on the frame of the crack;
// after the last lash she swings the pot she holds and pours its tar over him (332).
Poses whipping() {
  constexpr int kCracks[] = {10, 50, 58, 111, 148, 163, 203, 221, 301};
  Poses p{{1, "stand"}};
  for (int crack : kCracks) {
    p.push_back({std::max(p.back().frame + 1, crack - 6), "swingBack"});
    p.push_back({crack, "strike", rt::Ease::Out});
  }
  p.insert(p.end(), {{312, "stand"},
                     {324, "swingBack"},
                     {332, "strike", rt::Ease::Out},
                     {350, "carry"},
                     {396, "carry"},
                     {470, "swingBack"},
                     {480, "stand"}});
  return p;
}

// The pot swung and the tar poured (45), in a loop; then the feathers thrown (151).
Poses pouring() {
  return {{1, "carry"},   {30, "swingBack"},  {45, "strike", rt::Ease::Out},
          {60, "carry"},  {84, "carry"},      {120, "carry"},
          {121, "carry"}, {140, "swingBack"}, {151, "strike", rt::Ease::Out},
          {180, "stand"}, {229, "stand"}};
}

// She bends to the oven and comes up with the torch lit (66).
Poses lightingTheTorch() {
  return {{1, "stand"},   {15, "reachLow"},  {21, "crouch"},
          {50, "crouch"}, {66, "torchHold"}, {105, "torchHold"}};
}

// The torch thrust at him (20).
Poses burning() {
  return {{1, "torchHold"},
          {14, "torchHold"},
          {20, "torchPush", rt::Ease::Out},
          {35, "torchPush"},
          {45, "torchHold"}};
}

}  // namespace

void addLisaWhipTar(rt::ClassLibrary& lib) {
  lib.add(lashClass(lib));
  lib.add(lisaClip(lib, {"lisa_ob_whip__675",
                         kWhipFrames,
                         "whip",
                         whipSheet(),
                         {},
                         {onHand("rope", "lisa_whip_lash")},
                         whipping()}));
  // part_1 loops the pour, with the pot of tar in her hand; part_2, after the loop's jump,
  // throws the feathers.
  lib.add(lisaClip(lib, {"lisa_ob_hottar__648",
                         229,
                         "hot tar",
                         hotTarSheet(),
                         {{"part_1", 2}, {"part_2", 121}},
                         {onHand("pot", "lisa_held_hotTar", 5, 120)},
                         pouring()}));
  lib.add(lisaClip(lib, {"lisa_ob_torsh__670",
                         105,
                         "lights the torch",
                         torchSheet(),
                         {},
                         {onHand("flame", "Symbol314_665", 66, 0)},
                         lightingTheTorch()}));
  // The torch's flame lags back upright as she thrusts it at him.
  lib.add(lisaClip(lib, {"lisa_ob_torsh_part2_674",
                         45,
                         "burns",
                         burnSheet(),
                         {},
                         {onHand("flame", "Symbol311_671")},
                         burning()}));
}

}  // namespace qm::actors
