// The holes-and-brick kill: the killer in chains, and Lisa turning the cube.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kChainFrames = 90, kCubeFrames = 71, kCubeFaces = 5;

// Rattling chains; the scene drives the clip by parts, stops and plays.
std::span<const rt::CueRow> chainsSheet() {
  static const std::vector<rt::CueRow> sheet{
      {8, {sound(236)}},  {18, {sound(238)}}, {24, {sound(240)}}, {44, {sound(238)}},
      {72, {sound(236)}}, {81, {sound(240)}}, {90, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> cubeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {3, {sound(210)}},        {7, {childGotoStop("cube", 2)}},
      {19, {sound(212)}},       {21, {childGotoStop("cube", 3)}},
      {29, {sound(214)}},       {31, {childGotoStop("cube", 4)}},
      {39, {sound(216)}},       {41, {childGotoStop("cube", 5), lisaFace(16), sound(692)}},
      {71, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> holdOnFirst() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}};
  return sheet;
}

// The cube in her hands, one face more turned on each frame.
rt::ClassDef cubeClass(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> faces;
  for (int f = 1; f <= kCubeFaces; ++f) {
    faces.push_back(kit::onFrames(kit::rect(-10, -10, 20, 20, c::kWood, c::kDark, 1), f, f));
    for (int k = 1; k < f; ++k)
      faces.push_back(kit::onFrames(kit::rect(-9 + 4 * (k - 1), -4, 3, 8, c::kBlood), f, f));
  }
  rt::ClassDef d = kit::makeClass("lisa_cube_faces", kCubeFaces, kit::art(lib, std::move(faces)));
  d.cues = holdOnFirst();
  return d;
}

// Chained up, pulling at the chains; he hangs in them between the pulls.
Poses inChains() {
  return {{1, "stand"},    {8, "pinnedA"},  {18, "pinnedB"}, {24, "pinnedA"},
          {44, "pinnedB"}, {72, "pinnedA"}, {81, "pinnedB"}, {90, "pinnedA"}};
}

// Hanging dead in the chains, head fallen forward, his hands in the cuffs.
Poses deadInChains() {
  return {{1, "pinnedA"}, {24, "hangChainedDead", rt::Ease::Out}, {30, "hangChainedDead"}};
}

// The cube held out towards him where she took it, so its wire stays on it; her thumb turns
// it face by face.
Poses turningTheCube() {
  return {{1, "reachMid"}, {kCubeFrames, "reachMid"}};
}

}  // namespace

void addHolesBrick(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib,
                     {"killer_killed_chains_part2_759",
                      kChainFrames,
                      "in chains",
                      chainsSheet(),
                      {{"part_1", 2}, {"part_2", 44}},
                      {},
                      inChains()},
                     kTerrorHead));
  static const std::vector<rt::CueRow> holdAtEnd{{30, {hold()}}};
  lib.add(killerClip(
      lib, {"killer_dead_chains", 30, "dead in chains", holdAtEnd, {}, {}, deadInChains()},
      kDeadHead));
  lib.add(cubeClass(lib));
  lib.add(lisaClip(lib, {"lisa_ob_cube__742",
                         kCubeFrames,
                         "turns the cube",
                         cubeSheet(),
                         {},
                         {onHand("cube", "lisa_cube_faces", 1, kCubeFrames)},
                         turningTheCube()}));
}

}  // namespace qm::actors
