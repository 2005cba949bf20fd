// The killer strapped down for the surgery: his struggle loops, the cuts and the brain. The
// scene's Lisa clips end its waits; his clip never resumes it.
#include <string>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFrames = 228, kOrgans = 5, kToolFrames = 12;

std::span<const rt::CueRow> surgerySheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(34), hold()}}, {11, {face(33), sound(558)}},
      {19, {face(34)}},        {27, {face(33)}},
      {31, {face(34)}},        {35, {face(33)}},
      {51, {sound(584)}},      {58, {face(36), playChild("surgeryTools"), sound(108), sound(256)}},
      {62, {face(37)}},        {73, {face(36)}},
      {76, {face(33)}},        {86, {playChild("surgeryTools")}},
      {95, {to("part_2")}},    {102, {face(35)}},
      {130, {face(33)}},       {140, {hold()}},
      {149, {face(37)}},       {186, {to("part_5")}},
      {210, {to("part_6")}},   {218, {to("part_7")}},
      {228, {to("part_4")}},
  };
  return sheet;
}

// One pass of the tools each time the killer's clip plays them, back at rest on frame 1.
std::span<const rt::CueRow> toolsSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}};
  return sheet;
}

void addBodyAndTools(rt::ClassLibrary& lib) {
  std::vector<rt::Placement> organs;
  for (int i = 1; i <= kOrgans; ++i)
    organs.push_back(kit::place("cube_" + std::to_string(i), "killer_surgery_organ",
                                kit::At(0, -12 - 8 * (i - 1)), kit::Frames(1, 1)));
  // The opened chest along his torso, one organ in it for each cut to come.
  lib.add(kit::makeClass("killer_surgery_body", 1,
                         kit::art(lib, {kit::rect(-11, -50, 22, 44, c::kKillerSkin, c::kDark, 1)}),
                         std::move(organs)));
  lib.add(kit::makeClass("killer_surgery_organ", 1,
                         kit::art(lib, {kit::ellipse(-4, -4, 8, 8, c::kBlood, c::kDark, 1)})));
  std::vector<rt::Shape> tools;
  for (int f = 2; f <= kToolFrames; ++f)
    tools.push_back(kit::onFrames(kit::rect(30 - 3 * f, -120 + 2 * f, 18, 4, c::kSteel), f, f));
  tools.push_back(kit::onFrames(kit::rect(34, -124, 18, 4, c::kSteel), 1, 1));
  rt::ClassDef d =
      kit::makeClass("killer_surgery_tools", kToolFrames, kit::art(lib, std::move(tools)));
  d.cues = toolsSheet();
  lib.add(std::move(d));
}

// On his back on the table: the struggle, the cuts (140) and the brain passes (141 on).
Poses strappedDown() {
  return {{1, "lieBack"},   {11, "writheA"},  {19, "writheB"},  {27, "writheA"},  {35, "writheB"},
          {58, "strainA"},  {86, "strainB"},  {87, "writheA"},  {95, "writheB"},  {96, "lieBack"},
          {140, "strainA"}, {141, "lieBack"}, {160, "writheA"}, {186, "writheB"}, {190, "strainA"},
          {210, "strainB"}, {212, "writheA"}, {218, "writheB"}, {220, "strainA"}, {228, "lieBack"}};
}

}  // namespace

void addKillerSurgery(rt::ClassLibrary& lib) {
  addBodyAndTools(lib);
  // Parts 1 and 2: the struggle, looping on part_2; part 3 a cut, held; parts 4 to 8 the brain
  // passes, chained back to part_4.
  lib.add(killerClip(
      lib,
      {"killer_killed_surgerytools__614",
       kFrames,
       "on the table",
       surgerySheet(),
       {{"part_1", 2},
        {"part_2", 87},
        {"part_3", 96},
        {"part_4", 141},
        {"part_5", 160},
        {"part_6", 190},
        {"part_7", 212},
        {"part_8", 220}},
       {kit::figure::onBone(
            kit::place("body", "killer_surgery_body", kit::At(0, 0), kit::Frames(1, kFrames)),
            kit::figure::kTorso),
        kit::place("surgeryTools", "killer_surgery_tools", kit::At(0, 0), kit::Frames(1, kFrames))},
       strappedDown(),
       {},
       true}));  // his head at the end where Lisa stands for the head passes
}

}  // namespace qm::actors
