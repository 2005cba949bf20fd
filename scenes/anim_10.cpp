// Kill 10, the holes and the brick: Lisa picks up the box wired to the wall and works it; six
// holes break open in the wall round the chained killer, each drives a spike into him, and he
// dies hanging in his chains. No walk-off: the scene ends on its closing effect.
#include <algorithm>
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
constexpr int kGrab = 39;                  // her pick-up's frame that takes the box
constexpr rt::Vec2 kBox{58, -77};          // the box in her hands, from her feet
constexpr double kKillerX = 800, kLisaX = 578;  // the box she takes hangs clear of the brick
constexpr double kBackY = kFloor - 30;  // Lisa and the dog stand behind the logs and the traps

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

// He hangs against the back wall, smaller for the distance; the holes open in the wall round
// him, behind him, each aimed at a point of his body (offsets from his feet, at full size).
constexpr double kKillerY = kFloor - 85, kKillerScale = 0.85;
struct HoleAim {
  rt::Vec2 hole, body;
};
constexpr HoleAim kAims[] = {
    {{-56, -86}, {-6, -92}}, {{56, -86}, {6, -92}},   {{-50, -132}, {-4, -116}},
    {{50, -132}, {4, -116}}, {{-50, -38}, {-4, -48}}, {{50, -38}, {4, -48}},
};
constexpr int kHitFrames[] = {630, 650, 730, 690, 710, 670};  // hole 1 to 6; +2: the spike in
constexpr int kLastGush = 1003, kDead = 1012;

rt::Vec2 onHim(rt::Vec2 p) {
  return {kKillerX + p.x * kKillerScale, kKillerY + p.y * kKillerScale};
}

// A hole turned (and mirrored on his right) so that its spike strikes at its point.
rt::Placement hole(int i) {
  const HoleAim& a = kAims[i];
  const rt::Vec2 at = onHim(a.hole);
  const bool right = a.hole.x > 0;
  const double dx = a.body.x - a.hole.x, dy = a.body.y - a.hole.y;
  rt::Placement p =
      kit::place("hole_" + std::to_string(i + 1), "Symbol172_730", kit::At(at.x, at.y),
                 kit::Frames(1, kFrames), right ? -kKillerScale : kKillerScale, kKillerScale);
  p.keys.front().rotation =
      (right ? std::atan2(-dy, -dx) : std::atan2(dy, dx)) * 180 / std::numbers::pi;
  return p;
}

// How a figure lives while its clip holds: each `events` frame jolts it by `jolt` (x, y and
// degrees) and lets it back; through each of `sways` it sways by `sway` degrees and 2 units
// every 30 frames, pulling at the chains or shifting on her feet.
constexpr int kOpenings[] = {384, 411, 437, 462, 488, 519};
constexpr int kLisaStarts[] = {384, 411, 437, 462, 488, 519, 630, 650, 670, 690, 710, 730, 1003};
struct Span {
  int from, to;
};
constexpr Span kKillerSways[] = {{100, 370}, {842, 932}}, kLisaSways[] = {{330, 380}, {760, 1000}};
struct Life {
  At at;
  double scale;
  rt::Keyframe jolt;
  std::span<const int> events;
  std::span<const Span> sways;
  double sway;
};
std::vector<rt::Keyframe> alive(const Life& l, int from) {
  const auto key = [&l](int f, double dx, double dy, double rotation) {
    rt::Keyframe k = keyAt(f, At(l.at.x + dx, l.at.y + dy), l.scale);
    k.rotation = rotation;
    return k;
  };
  std::vector<rt::Keyframe> out{key(from, 0, 0, 0)};
  for (const Span& sw : l.sways) {
    double side = 1;
    for (int f = sw.from + 30; f < sw.to; f += 30, side = -side)
      out.push_back(key(f, 2 * side, 0, l.sway * side));
    out.push_back(key(sw.to, 0, 0, 0));
  }
  for (int f : l.events) {
    out.push_back(key(f, 0, 0, 0));
    out.push_back(key(f + 3, l.jolt.x, l.jolt.y, l.jolt.rotation));
    out.push_back(key(f + 12, 0, 0, 0));
  }
  std::sort(out.begin(), out.end(),
            [](const rt::Keyframe& x, const rt::Keyframe& y) { return x.frame < y.frame; });
  return out;
}

// Where a hole's spike goes into him: a wound from that frame on.
rt::Placement wound(int i, int from) {
  const HoleAim& a = kAims[i];
  const double dx = a.body.x - a.hole.x, dy = a.body.y - a.hole.y;
  const double len = std::hypot(dx, dy), in = (len - 5) / len;
  const rt::Vec2 at = onHim({a.hole.x + dx * in, a.hole.y + dy * in});
  return kit::place("", "anim_10_wound", kit::At(at.x, at.y), kit::Frames(from, kFrames));
}

std::vector<rt::Placement> children() {
  std::vector<rt::Placement> out{
      cam(kFrames, {keyAt(1, At(700, 500), 0.55), keyAt(305, At(728, 520), 0.48),
                    keyAt(kFrames, At(740, 520), 0.48)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, {keyAt(1, At(512, kBackY))}),
  };
  for (int i = 0; i < 6; ++i) out.push_back(hole(i));
  // The box hangs on the wall where she reaches for it, wired to the plate on him; she takes it
  // off its nail and holds it there. The spark shows at each of its orders: each hole opening,
  // each blow, the last.
  out.push_back(kit::place("", "anim_10_wire", kit::At(kLisaX, kBackY), kit::Frames(1, kFrames)));
  out.push_back(kit::place("", "anim_10_nail", kit::At(kLisaX + kBox.x, kBackY + kBox.y),
                           kit::Frames(1, kFrames)));
  out.push_back(kit::place("", "lisa_cube_faces", kit::At(kLisaX + kBox.x, kBackY + kBox.y),
                           kit::Frames(1, kPickUp + kGrab - 1)));
  std::vector<int> orders{384, 411, 437, 462, 488, 519, kLastGush};
  orders.insert(orders.end(), std::begin(kHitFrames), std::end(kHitFrames));
  const rt::Vec2 plate = onHim({0, -8});
  for (int f : orders) {
    out.push_back(kit::place("", "anim_10_spark", kit::At(kLisaX + kBox.x, kBackY + kBox.y),
                             kit::Frames(f, f + 5)));
    out.push_back(
        kit::place("", "anim_10_spark", kit::At(plate.x, plate.y), kit::Frames(f, f + 5)));
  }
  const rt::Vec2 chainFar = onHim({50, -190}), chainNear = onHim({-86, -190});
  out.push_back(kit::place("chainFar", "anim_10_chainFar", kit::At(chainFar.x, chainFar.y),
                           kit::Frames(1, kFrames), kKillerScale, kKillerScale));
  rt::Placement chained = kit::place("killer_1", "killer_killed_chains_part2_759",
                                     At(kKillerX, kKillerY), kit::Frames(1, kDead - 1));
  chained.keys = alive({At(kKillerX, kKillerY),
                        kKillerScale,
                        {.x = -3, .y = -4, .rotation = -4},
                        kOpenings,
                        kKillerSways,
                        2.5},
                       1);
  out.push_back(std::move(chained));
  out.push_back(kit::keyed("killer_1", "killer_dead_chains", kit::Frames(kDead, kFrames),
                           {keyAt(kDead, At(kKillerX, kKillerY), kKillerScale)}));
  for (int i = 0; i < 6; ++i) {
    out.push_back(wound(i, kHitFrames[i] + 2));
    out.push_back(wound(i, kLastGush + 2));
  }
  out.push_back(kit::place("chainNear", "anim_10_chainNear", kit::At(chainNear.x, chainNear.y),
                           kit::Frames(1, kFrames), kKillerScale, kKillerScale));
  out.push_back(kit::place("brick", "Symbol249_729", kit::At(665, 555), kit::Frames(1, kFrames)));
  out.push_back(kit::place("pineHead", "Symbol251_751", kit::At(kKillerX + 120, kFloor - 30),
                           kit::Frames(1, kFrames)));
  out.push_back(actor("lisa_1", "lisa_walk_631", 1, kPickUp - 1,
                      {keyAt(1, At(556, kBackY)), keyAt(kPickUp - 1, At(kLisaX, kBackY))}));
  out.push_back(actor("lisa_1", "lisa_pickbackmiddle_cube__740", kPickUp, kCube - 1,
                      {keyAt(kPickUp, At(kLisaX, kBackY))}));
  // She flinches back at each hole and each blow, the box still held out.
  rt::Placement working =
      kit::place("lisa_1", "lisa_ob_cube__742", At(kLisaX, kBackY), kit::Frames(kCube, kFrames));
  working.keys =
      alive({At(kLisaX, kBackY), 1, {.x = -5, .rotation = -4}, kLisaStarts, kLisaSways, 2}, kCube);
  out.push_back(std::move(working));
  return out;
}

}  // namespace

void addScene10(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  constexpr rt::Colour kSpark{255, 230, 90};
  const rt::Vec2 plate = onHim({0, -8});
  const double px = plate.x - kLisaX, py = plate.y - kBackY;
  lib.add(
      kit::makeClass("anim_10_wire", 1,
                     kit::art(lib, {kit::line(lib,
                                              {{kBox.x, kBox.y + 8},
                                               {kBox.x - 2, -30},
                                               {kBox.x + 4, -2},
                                               {120, -8},
                                               {px - 30, py + 10},
                                               {px, py}},
                                              c::kSteel, 3),
                                    kit::rect(px - 7, py - 5, 14, 9, c::kSteel, c::kDark, 1)})));
  lib.add(
      kit::makeClass("anim_10_nail", 1,
                     kit::art(lib, {kit::line(lib, {{-6, -10}, {0, -20}, {6, -10}}, c::kSteel, 1.5),
                                    kit::ellipseAround(At(0, -20), 2, 2, c::kDark)})));
  lib.add(kit::makeClass("anim_10_spark", 1, kit::art(lib, {kit::star(lib, 8, 9, 3, 0, kSpark)})));
  lib.add(kit::makeClass("anim_10_wound", 1,
                         kit::art(lib, {kit::ellipseAround(At(0, 0), 4, 3.5, c::kBlood),
                                        kit::rect(-1.5, 0, 3, 9, c::kBlood)})));
  lib.add(sceneClip(
      lib, {"anim_10", kFrames, "the holes and the brick", 760, 320, sheet(), children()}));
}

}  // namespace qm::scenes
