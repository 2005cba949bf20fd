// The killer alone with the hand saw: chained by the leg, days go by; he saws and bleeds.
#include <cstddef>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/held.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFrames = 510;
constexpr int kFirstSpray = 459, kFirstHold = 476;
constexpr int kSecondSpray = 478, kSecondHold = 495;
constexpr int kSawing = 345;  // the saw in his hand from part_4 on
constexpr int kPart2 = 312;   // days on: the beard has grown
// The saw in his fist, its grip closed in the hand, the blade level across his shin.
constexpr kit::At kGrip(-4, 2);
constexpr double kSawTurn = 100;
constexpr double kSprayScale = 0.12;

std::span<const rt::CueRow> handSawSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1,
       {levelHide("tortureTable"), toggle("guillotine"), toggle("propane"), toggle("sledgeHammer"),
        toggle("cage"), toggle("flameThrower"), toggle("barrel"), toggle("chair"), face(14),
        hold()}},
      {3, {sound(348, 2), sound(632)}},
      {10, {face(8)}},
      {33, {face(10)}},
      {40, {face(8), sound(630)}},
      {47, {face(9)}},
      {48, {sound(348, 2)}},
      {55, {face(10)}},
      {63, {face(9)}},
      {105, {sound(520)}},
      {161, {sound(518)}},
      {185, {sound(348, 2)}},
      {234, {face(10)}},
      {252, {sound(348, 2)}},
      {257, {face(9), sound(616)}},
      {269, {sound(352, 2)}},
      {278, {sound(352, 2)}},
      {285, {sound(352, 2)}},
      {294, {face(20), resume(), sound(352, 2)}},
      {301, {sound(352, 2)}},
      {311, {hold()}},
      {317, {face(27)}},
      {336, {to("part_2")}},
      {344, {to("part_2")}},
      {351, {face(9)}},
      {380, {to("part_4")}},
      {393, {face(10)}},
      {422, {to("part_6")}},
      {427, {to("part_4")}},
      {433, {face(10)}},
      {452, {face(11), sound(620)}},
      {457, {to("part_7")}},
      {kFirstSpray,
       {sound(356), sound(58), sound(524, 4), steadyShake(6), spray("blood_1", 15, 0, -10, 0)}},
      {463, {face(10)}},
      {kFirstHold, {hold(), steadyShake(0)}},
      {kSecondSpray,
       {sound(358), sound(58), sound(524, 4), steadyShake(6), spray("blood_2", -15, 0, -10, 0)}},
      {482, {face(12)}},
      {kSecondHold, {hold(), steadyShake(0)}},
      {kFrames, {hold()}},
  };
  return sheet;
}

// Chained by the leg on the floor: he pulls at the chain, waits, saws at the chain by his
// ankle in the loops of his later parts, then at his shin through each spray, and slumps.
Poses chained() {
  return {{1, "sitTied"},      {10, "sitStrainA"},  {33, "sitTied"},     {47, "sitStrainB"},
          {63, "sitTied"},     {100, "sit"},        {161, "reachLow"},   {200, "sit"},
          {257, "sitStrainA"}, {294, "sit"},        {311, "sit"},        {312, "sit"},
          {336, "sitSlump"},   {337, "sitStrainA"}, {344, "sitSlump"},   {345, "sitSawLowA"},
          {362, "sitSawLowB"}, {380, "sitSawLowA"}, {381, "sitSawLowA"}, {400, "sitSawLowB"},
          {422, "sitSawLowA"}, {423, "sitStrainA"}, {427, "sitSawLowA"}, {428, "sitSawLowB"},
          {457, "sitSawLowA"}, {458, "sitSawLowB"}, {463, "sitSawLowA"}, {468, "sitSawLowB"},
          {476, "sitSawLowA"}, {477, "sitSawLowB"}, {482, "sitSawLowA"}, {488, "sitSawLowB"},
          {495, "sitSawLowA"}, {510, "sitSawLowA"}};
}

// On the near shin, from the first spray on: the cut he saws, and where the blood comes from.
std::vector<rt::Placement> sawnLeg() {
  namespace fig = kit::figure;
  const auto onShin = [](const char* name, const char* cls, int from, int to) {
    return fig::onBone(kit::place(name, cls, kit::At(0, 12), kit::Frames(from, to)),
                       fig::kNearShin);
  };
  // the sprays made small: the drops land about the wound, not across the room
  const auto spray = [&onShin](const char* name, int from, int to) {
    rt::Placement p = onShin(name, "bloodDropEmitter", from, to);
    p.keys.front().scaleX = p.keys.front().scaleY = kSprayScale;
    return p;
  };
  // the saw first: the gash and the sprays show over its blade, where it cuts
  rt::Placement saw = fig::onBone(
      kit::place("handSaw", "killer_held_handsaw", kGrip, kit::Frames(kSawing, kFrames)),
      fig::kNearHand);
  saw.keys.front().rotation = kSawTurn;
  return {saw, onShin("", "killer_shin_cut", kFirstSpray, kFrames),
          spray("blood_1", kFirstSpray, kFirstHold), spray("blood_2", kSecondSpray, kSecondHold)};
}

// The chair he sits on, drawn beneath him.
std::vector<rt::Shape> chair(rt::ClassLibrary& lib) {
  return kit::props::draw(lib, kit::props::Object::Chair,
                          {.w = 50, .h = 56, .centre = {6, -28}, .mirrored = true});
}

// A ragged gash across the shin, open and dark in the middle, blood running from it.
void addShinCut(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  const rt::Colour open{60, 4, 8};
  lib.add(kit::makeClass(
      "killer_shin_cut", 1,
      kit::art(
          lib,
          {kit::polygon(lib,
                        {{-9, -3}, {-3, -5}, {3, -3}, {9, -6}, {9, 4}, {2, 5}, {-4, 3}, {-9, 5}},
                        c::kBlood),
           kit::polygon(lib, {{-9, 0}, {-4, -2}, {1, 0}, {9, -2}, {9, 1}, {1, 2}, {-4, 1}, {-9, 2}},
                        open),
           kit::polygon(lib, {{-6, 3}, {-3, 3}, {-4, 16}, {-5, 17}}, c::kBlood),
           kit::polygon(lib, {{3, 4}, {6, 4}, {5, 11}, {4, 12}}, c::kBlood)})));
}

// Hours on: dead and grey, still sitting chained where he bled out, the cut leg red. He
// settles, his head sinking lower; blood still drips from the cut and the pool under the leg
// spreads.
constexpr int kYearFrames = 360, kSettled = 150;
void addYearOn(rt::ClassLibrary& lib, std::vector<rt::Shape> chair) {
  static const kit::face::Expression gone[] = {{kit::face::Eyes::Dead, kit::face::Brows::None,
                                                kit::face::Mouth::Teeth, kit::face::Mark::None}};
  kit::face::HeadLook dry = kKillerHeadLook;
  dry.skin = {150, 150, 128, 255};
  lib.add(kit::makeClass("killer_tete_year", 1,
                         kit::art(lib, kit::face::headFrames(lib, dry, gone, false))));
  lib.add(kit::makeClass("killer_handsaw_pool", 1,
                         kit::art(lib, {kit::ellipse(-40, -7, 80, 14, kit::cast::kBlood)})));
  namespace fig = kit::figure;
  const kit::Frames all(1, kYearFrames);
  rt::Placement drips =
      fig::onBone(kit::place("", "bloodDropEmitter", kit::At(0, 14), all), fig::kNearShin);
  drips.keys.front().scaleX = drips.keys.front().scaleY = kSprayScale;
  const auto pool = [](int frame, double scale) {  // under the cut leg
    rt::Keyframe k = kit::scaleKey(frame, scale);
    k.x = -22;
    return k;
  };
  static const std::vector<rt::CueRow> still{{kYearFrames, {hold()}}};
  lib.add(killerClip(
      lib,
      {"killer_handsaw_year",
       kYearFrames,
       "bled out",
       still,
       {},
       {kit::keyed("", "killer_handsaw_pool", all, {pool(1, 0.6), pool(kYearFrames, 1)}),
        fig::onBone(kit::place("", "killer_shin_cut", kit::At(0, 12), all), fig::kNearShin),
        std::move(drips)},
       {{1, "sitDeadSlump"},
        {40, "sitDeadSlump"},
        {kSettled, "sitDeadSunk"},
        {kYearFrames, "sitDeadSunk"}},
       std::move(chair)},
      "killer_tete_year"));
}

// The first day, part_1, he is clean-shaven: the head without a beard, the standard one (whose
// beard the scene grows) from part_2 on, also when the rewind takes him back.
void shavenFirstDay(rt::ClassDef& d) {
  for (std::size_t i = 0; i < d.placements.size(); ++i) {
    if (d.placements[i].name != "head") continue;
    rt::Placement shaven = d.placements[i];
    shaven.className = "killer_tetecopy5_967";
    shaven.to = kPart2 - 1;
    d.placements[i].from = kPart2;
    d.placements.insert(d.placements.begin() + std::ptrdiff_t(i), std::move(shaven));
    return;
  }
}

}  // namespace

void addKillerHandSaw(rt::ClassLibrary& lib) {
  addShinCut(lib);
  addHeld(lib, "killer_held_handsaw", kit::props::Object::HandSaw, 16, 64);
  // The long part_1 hands over at 294; the later parts loop and chain as their last frames
  // say, part_6 back into the loop of part_4 and part_62 on into part_7.
  rt::ClassDef sawing = killerClip(lib, {"killer_killed_handsaw__991",
                                         kFrames,
                                         "hand saw",
                                         handSawSheet(),
                                         {{"part_1", 2},
                                          {"part_2", kPart2},
                                          {"part_3", 337},
                                          {"part_4", 345},
                                          {"part_5", 381},
                                          {"part_6", 423},
                                          {"part_62", 428},
                                          {"part_7", 458},
                                          {"part_8", 477},
                                          {"part_9", 496}},
                                         sawnLeg(),
                                         chained(),
                                         chair(lib)});
  shavenFirstDay(sawing);
  lib.add(std::move(sawing));
  addYearOn(lib, chair(lib));
}

}  // namespace qm::actors
