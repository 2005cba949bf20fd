// The killer in the rat kill: dragged to the table, a cage of rats on his belly, gnawed through
// the night until the rats break out; and his body clip that the trigger starts.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "core/trigger_listener.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;
using kit::rect;

namespace {

constexpr int kFrames = 256;
constexpr int kGnawFrom = 161, kGnawTo = 190;  // the loop of part_31, with its rat burst
constexpr int kBodyFrames = 175;

const core::TriggerData kBodyRat{.field = "bodyRatGo"};

std::span<const rt::CueRow> ratSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(10), hold()}},
      {11, {face(9), sound(560)}},
      {19, {face(10)}},
      {27, {face(9)}},
      {31, {face(10)}},
      {35, {face(9)}},
      {51, {resume(), hold()}},
      {55, {siblingTo("lisaArm.armCage", 2), sound(108)}},
      {58, {face(15)}},
      {62, {face(20)}},
      {73, {face(15)}},
      {76, {face(9)}},
      {95, {to("part_2")}},
      {160, {hold()}},
      {168, {face(10)}},
      {180, {face(11)}},
      {190, {to("part_31")}},
      {194, {sound(94), sound(80, 3), sound(524, 8)}},
      {198, {to("part_31")}},
      {201, {sound(96), sound(80, 3), sound(524, 8)}},
      {205, {to("part_31")}},
      {213, {hold()}},
      {220, {hold()}},
      {228, {hold()}},
      {231, {sound(342), sound(342), sound(342), sound(334)}},
      {235, {hold()}},
      {245, {hold()}},
      {247, {sound(344)}},
      {256, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> bodySheet() {
  static const std::vector<rt::CueRow> sheet{
      {5, {killer(4), sound(340)}},      {67, {killer(5)}}, {113, {killer(6)}}, {144, {killer(4)}},
      {kBodyFrames, {resume(), hold()}},
  };
  return sheet;
}

// His belly under the cage, the shirt torn open and the wound gnawed wider and deeper as the
// body clip plays: torn cloth round a red hole, his guts showing in it.
void addBody(rt::ClassLibrary& lib) {
  constexpr rt::Colour guts{214, 120, 130}, torn{90, 14, 18};
  std::vector<rt::Shape> art;
  for (int f = 1; f <= kBodyFrames; ++f) {
    const double k = 0.4 + 0.6 * f / kBodyFrames, w = 44 * k, h = 16 * k;
    art.push_back(kit::onFrames(kit::polygon(lib,
                                             {{-w / 2 - 4, 0},
                                              {-w / 4, -h / 2 - 3},
                                              {0, -h / 2 - 1},
                                              {w / 4, -h / 2 - 4},
                                              {w / 2 + 4, 0},
                                              {w / 4, h / 2 + 3},
                                              {-w / 4, h / 2 + 2}},
                                             torn),
                                f, f));
    art.push_back(kit::onFrames(kit::ellipse(-w / 2, -h / 2, w, h, c::kBlood), f, f));
    for (double gx : {-0.25, 0.05, 0.3})
      art.push_back(
          kit::onFrames(kit::ellipse(gx * w - 0.12 * w, -0.2 * h, 0.24 * w, 0.4 * h, guts), f, f));
  }
  rt::ClassDef body = kit::makeClass("killer_corps1copy7_962", kBodyFrames, kit::art(lib, art));
  body.cues = bodySheet();
  body.make = core::triggerListener(kBodyRat);
  lib.add(std::move(body));
}

// On his back the whole kill: dragged by the feet, then on the table, writhing as the rats
// gnaw and at each of his short parts.
Poses onHisBack() {
  return {
      {1, "lieArmsUp"}, {11, "writheA"},  {19, "lieArmsUp"}, {27, "writheB"},  {35, "lieArmsUp"},
      {52, "lieBack"},  {60, "writheA"},  {75, "writheB"},   {95, "lieBack"},  {96, "lieBack"},
      {130, "writheA"}, {160, "lieBack"}, {161, "writheA"},  {175, "writheB"}, {190, "writheA"},
      {191, "writheB"}, {198, "writheA"}, {199, "writheB"},  {205, "writheA"}, {213, "writheB"},
      {221, "writheA"}, {229, "writheB"}, {236, "writheA"},  {246, "lieBack"}, {256, "lieBack"}};
}

}  // namespace

void addKillerRat(rt::ClassLibrary& lib) {
  // part_1 sits 40 frames before its resume, so that the drag's sends of part 1 come back
  // while the drag plays the scene and the scene's send at 263 ends the wait at 272.
  lib.add(killerClip(
      lib, {"killer_killed_rat__955",
            kFrames,
            "rats",
            ratSheet(),
            {{"part_1", 11},
             {"part_2", 52},
             {"part_3", 96},
             {"part_31", kGnawFrom},
             {"part_32", 191},
             {"part_33", 199},
             {"part_4", 206},
             {"part_5", 214},
             {"part_6", 221},
             {"part_7", 229},
             {"part_8", 236},
             {"part_9", 246}},
            {kit::place("", "Symbol243_959", kit::At(0, -70), kit::Frames(kGnawFrom, kGnawTo))},
            onHisBack(),
            {},
            true}));
  addBody(lib);
}

}  // namespace qm::actors
