// Kill 10, the holes and the brick: Lisa picks up the cube and turns it; the brick falls, six
// holes open around the chained killer, each takes a blow, and the pine head has the last
// word. No walk-off: the scene ends on its closing effect.
#include <cmath>
#include <numbers>
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/hooks.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 1166;
constexpr int kPickUp = 200, kCube = 253;  // their resumes at 66 and 71 end 252 and 305
constexpr double kKillerX = 800, kLisaX = 600;

// A hole opening, and the blows on them: what each row does besides its hole.
Cue openHole(std::string_view hole) {
  return childGotoPlay(hole, "part_1");
}
Cue blow(std::string_view hole, std::string_view label) {
  return childGotoPlay(hole, label);
}

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1,
       {spray("hole_1", 20, 10, 20, 0), spray("hole_2", 20, 10, 20, 0),
        spray("hole_3", -20, 0, -20, 10), spray("hole_4", 20, 10, -20, 0),
        spray("hole_5", 20, 10, -20, 0), spray("hole_6", 20, 0, -20, 10), toggle("brick"),
        toggle("chair"), music(7)}},
      {13, {lisaFace(2)}},
      {50, {childGotoPlay("brick", 2)}},
      {110, {lisaFace(6)}},
      {165, {lisaFace(8)}},
      {252, {wait()}},
      {299, {sound(710)}},
      {305, {wait()}},
      {384, {steadyShake(0), shake(20), openHole("hole_1")}},
      {411, {steadyShake(0), shake(20), openHole("hole_2")}},
      {437, {steadyShake(0), shake(20), openHole("hole_3")}},
      {462, {steadyShake(0), shake(20), openHole("hole_4")}},
      {488, {steadyShake(0), shake(20), openHole("hole_5")}},
      {519, {steadyShake(0), shake(20), openHole("hole_6"), sound(506)}},
      {556, {sound(502)}},
      {594, {sound(566)}},
      {622, {killer(2)}},
      {629, {killer(0)}},
      {630, {blow("hole_1", "part_11"), sound(14, 4), sound(226, 2), sound(352, 2)}},
      {639, {shake(45), killer(99), floorBlood(), sound(540)}},
      {642, {shake(20)}},
      {650, {blow("hole_2", "part_12"), sound(14, 4), sound(226, 2), sound(352, 2)}},
      {659, {shake(45), killer(99)}},
      {662, {shake(20)}},
      {670, {blow("hole_6", "part_16"), sound(14, 4), sound(226, 2), sound(352, 2)}},
      {679, {shake(45), killer(99)}},
      {682, {shake(20)}},
      {685, {hook("holes under the killer", &hooks::holesUnderKiller)}},
      {690, {blow("hole_4", "part_14"), sound(14, 4), sound(226, 2), sound(352, 2)}},
      {699, {shake(45), killer(99)}},
      {702, {shake(20)}},
      {710, {blow("hole_5", "part_15"), sound(14, 4), sound(226, 2), sound(352, 2)}},
      {719, {shake(45), killer(99)}},
      {722, {shake(20)}},
      {730, {blow("hole_3", "part_13"), sound(14, 4), sound(226, 2), sound(352, 2), sound(542)}},
      {739, {shake(45), killer(99)}},
      {742, {shake(20)}},
      {750, {killer(1), sound(14, 4), sound(226, 2), sound(352, 2), sound(230)}},
      {765, {shake(12), flash()}},
      {809, {sound(546)}},
      {838, {steadyShake(2)}},
      {866, {steadyShake(4)}},
      {894, {steadyShake(6), sound(548)}},
      {908, {childGotoPlay("pineHead", "part_2")}},
      {936, {kick(15), killer(2)}},
      {937, {kick(-20)}},
      {950, {steadyShake(12), sound(231), sound(232)}},
      {970, {childGotoPlay("pineHead", "part_3")}},
      {1003,
       {steadyShake(0), shake(40), blow("hole_1", "part_21"), blow("hole_2", "part_22"),
        blow("hole_3", "part_23"), blow("hole_4", "part_24"), blow("hole_5", "part_25"),
        blow("hole_6", "part_26"), lisaFace(20), sound(233), sound(58), sound(60), sound(62),
        sound(64), sound(124), sound(538), shirtBlood(2)}},
      {1011, {floorBlood()}},
      {1092, {sound(672)}},
      {1130, {childGotoPlay("pineHead", "part_4")}},
      {kFrames, {sound(242), closing(), end(), wait()}},
  };
  return rows;
}

std::vector<rt::Placement> children() {
  std::vector<rt::Placement> out{
      cam(kFrames, {keyAt(1, At(700, 500), 0.55), keyAt(305, At(760, 500), 0.5),
                    keyAt(kFrames, At(780, 500), 0.5)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 520),
      // The chains from the wall to his wrists, the far one behind him.
      kit::place("", "anim_10_chainFar", kit::At(kKillerX + 40, kFloor - 190),
                 kit::Frames(1, kFrames)),
      actor("killer_1", "killer_killed_chains_part2_759", 1, kFrames, kKillerX),
      kit::place("", "anim_10_chainNear", kit::At(kKillerX - 55, kFloor - 190),
                 kit::Frames(1, kFrames)),
      kit::place("brick", "Symbol249_729", kit::At(665, 555), kit::Frames(1, kFrames)),
      kit::place("pineHead", "Symbol251_751", kit::At(kKillerX + 120, kFloor - 30),
                 kit::Frames(1, kFrames)),
      actor("lisa_1", "lisa_walk_631", 1, kPickUp - 1,
            {keyAt(1, At(520, kFloor)), keyAt(kPickUp - 1, At(kLisaX, kFloor))}),
      actor("lisa_1", "lisa_pickbackmiddle_cube__740", kPickUp, kCube - 1, kLisaX),
      actor("lisa_1", "lisa_ob_cube__742", kCube, kFrames, kLisaX),
  };
  // The holes close around the killer, in front of him until they are moved behind at 685,
  // each turned so that its spike strikes at his body.
  constexpr double kHoleX[] = {-55, 55, -40, 40, -50, 50};
  constexpr double kHoleY[] = {-55, -55, -110, -110, -15, -15};
  constexpr double kBodyY = -70;
  for (int i = 0; i < 6; ++i) {
    rt::Placement hole =
        kit::place("hole_" + std::to_string(i + 1), "Symbol172_730",
                   kit::At(kKillerX + kHoleX[i], kFloor + kHoleY[i]), kit::Frames(1, kFrames));
    hole.keys.front().rotation =
        std::atan2(kBodyY - kHoleY[i], -kHoleX[i]) * 180 / std::numbers::pi;
    out.push_back(std::move(hole));
  }
  return out;
}

}  // namespace

void addScene10(rt::ClassLibrary& lib) {
  lib.add(sceneClip(
      lib, {"anim_10", kFrames, "the holes and the brick", 760, 320, sheet(), children()}));
}

}  // namespace qm::scenes
