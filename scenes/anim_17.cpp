// Kill 17, the axe: Lisa's first blow leaves the axe in the strapped killer; she knocks his
// mask off, then takes an arm, the other arm and both legs in four blows and ends it with a
// fifth, each blow announced through `shots`.
#include <vector>

#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "scenes/groups.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

using namespace qm::cues;
using kit::At;
using kit::keyAt;

namespace {

constexpr int kFrames = 855;
constexpr int kFirstBlow = 256;  // the killer's axe clip from the first blow on
constexpr double kKillerX = 1250, kLisaX = 1155;
constexpr double kUnderAxeX = 1098;  // under the axe on its hook, which she jumps for
constexpr int kWalkedUp = 200;       // with it to him, in her first blow's walk
// The limbs she throws down at his feet, each from the scene frame her hand lets it go, and
// his head, which she throws down by his body once her throw has ended the wait at 822.
struct Thrown {
  const char* cls;
  int from;
  double x, y, rotation;
  double inHand = -42;  // its turn as her hand lets it go
};
constexpr At kLetGo(1212, 588);  // her hand at the end of her throw
constexpr int kFall = 6;
constexpr Thrown kThrown[] = {{"anim_17_cutArm", 528, 1192, 664, -84},
                              {"anim_17_cutArm", 585, 1214, 670, -100},
                              {"anim_17_cutLeg", 672, 1178, 674, -78},
                              {"anim_17_cutLeg", 741, 1208, 680, -96},
                              {"killer_head_dead", 823, 1232, 676, 100, 160}};

std::span<const rt::CueRow> sheet() {
  static const std::vector<rt::CueRow> rows{
      {1, {toggle("tortureTable"), set("shots", 0)}},
      {17, {lisaFace(5)}},
      {80, {levelPlayFrom("oven.boxx", 2)}},
      {160, {toggle("axe"), obHand(4), set("obHandRotation", 0)}},
      {165, {wait()}},
      {241, {wait()}},
      {255, {wait()}},
      {256, {sound(536), spray("blood_1", 20, 5, -20, 0)}},
      {258, {screenBlood(3, 33)}},
      {266, {wait()}},
      {294, {wait()}},
      {313, {wait()}},
      {333, {sound(714)}},
      {411, {wait()}},
      {425, {lisaFace(2)}},
      {457, {lisaFace(10)}},
      {476, {set("shots", 1)}},
      {481, {wait()}},
      {520, {obHand(17), hideChild("killer_1.arm_1")}},
      {527, {wait()}},
      {536, {wait()}},
      {551, {set("shots", 2)}},
      {556, {wait()}},
      {577, {obHand(17), hideChild("killer_1.arm_2")}},
      {584, {wait()}},
      {614, {wait()}},
      {639, {set("shots", 3)}},
      {644, {wait()}},
      {665, {obHand(18), hideChild("killer_1.leg_1")}},
      {671, {wait()}},
      {689, {wait()}},
      {709, {set("shots", 4)}},
      {714, {wait()}},
      {735, {obHand(18), hideChild("killer_1.leg_2")}},
      {740, {wait()}},
      {756, {wait()}},
      {790, {set("shots", 5)}},
      {795, {wait()}},
      {816, {obHand(19), killer(99)}},
      {822, {wait()}},
      {kFrames, {end(), wait()}},
  };
  return rows;
}

// Lisa's clips in turn, each over a span of the scene. A chop's frame 28 reads the blow count,
// so it starts at most 27 frames before its blow; a grip resumes 20 frames after it starts, so
// it starts at most 18 frames before the wait it ends. A throw starts 20 frames before the limb
// comes to her hand; the first chop holds until then. A leg she picks up off the floor.
struct LisaSpan {
  const char* clip;
  int from, to;
};
constexpr LisaSpan kLisa[] = {
    {"lisa_ob_axe_part2_942", 330, 454},     {"lisa_ob_axe_part3_943", 455, 499},
    {"lisa_ob_axe_part4_944", 500, 527},     {"lisa_ob_axe_pull", 528, 536},
    {"lisa_ob_axe_part3_943", 537, 556},     {"lisa_ob_axe_part4_944", 557, 595},
    {"lisa_ob_axe_pull", 596, 614},          {"lisa_ob_axe_chopLow", 615, 644},
    {"lisa_ob_axe_throwLow", 645, 671},      {"lisa_ob_axe_part5_946", 672, 689},
    {"lisa_ob_axe_chopLow", 690, 714},       {"lisa_ob_axe_throwLow", 715, 740},
    {"lisa_ob_axe_part5_946", 741, 764},     {"lisa_ob_axe_chopNeck", 765, 795},
    {"lisa_ob_axe_part4_944", 796, kFrames},
};

std::vector<rt::Placement> children() {
  std::vector<rt::Placement> out{
      cam(kFrames, {keyAt(1, At(1130, 530), 0.7), keyAt(160, At(1190, 545), 0.55),
                    keyAt(kFrames, At(1215, 555), 0.5)}),
      actor("dog_1", "whiskyMc_1_419", 1, kFrames, 980),
      // Each blow's blast flares the fire in the oven.
      kit::place("", "Symbol283_219", kit::At(480, 400), kit::Frames(1, kFrames), 0.5, 0.5),
      // The blow to his face knocks blood out of his mouth, which falls to the floor.
      kit::place("maskFly", "anim_5_bloodKnocked", kit::At(kKillerX - 8, kFloor - 122),
                 kit::Frames(1, kFrames)),
      kit::place("", "anim_17_post", kit::At(kKillerX + 6, kFloor), kit::Frames(1, kFrames)),
      actor("killer_1", "killer_axe_rest", 1, kFirstBlow - 1, kKillerX),
      actor("killer_1", "killer_killed_axe__930", kFirstBlow, kFrames, kKillerX),
      // The axe left in him shows over him.
      kit::place("axe", "anim_17_axe", kit::At(kKillerX, kFloor), kit::Frames(1, kFrames)),
      kit::place("blood_1", "bloodDropEmitter", kit::At(kKillerX, kFloor - 90),
                 kit::Frames(kFirstBlow, kFrames)),
      actor("lisa_1", "lisa_walk_631", 1, 149,
            {keyAt(1, At(900, kFloor)), keyAt(149, At(kUnderAxeX, kFloor))}),
      // The axe taken down, for the wait at 165; then she walks it up to him.
      actor("lisa_1", "lisa_ob_axe_takeDown", 150, 171, kUnderAxeX),
      actor("lisa_1", "lisa_ob_axe__929", 172, 329,
            {keyAt(172, At(kUnderAxeX, kFloor)), keyAt(kWalkedUp, At(kLisaX, kFloor)),
             keyAt(329, At(kLisaX, kFloor))}),
  };
  // From the last blow his blood spreads on the floor at the foot of the post.
  rt::Placement pool =
      kit::place("", "BloodType_4_292", At(kKillerX, kFloor + 14), kit::Frames(816, kFrames));
  pool.keys.front().scaleX = 1.3;
  pool.keys.front().scaleY = 0.3;
  out.push_back(std::move(pool));
  // Each falls from where her hand lets it go to where it lies.
  for (const Thrown& t : kThrown) {
    rt::Keyframe let = keyAt(t.from, kLetGo), lies = keyAt(t.from + kFall, At(t.x, t.y));
    let.rotation = t.inHand;
    lies.rotation = t.rotation;
    out.push_back(kit::keyed("", t.cls, kit::Frames(t.from, kFrames), {let, lies}));
  }
  for (const LisaSpan& s : kLisa) out.push_back(actor("lisa_1", s.clip, s.from, s.to, kLisaX));
  return out;
}

}  // namespace

void addScene17(rt::ClassLibrary& lib) {
  namespace c = kit::cast;
  // The post he is strapped to.
  lib.add(kit::makeClass("anim_17_post", 1,
                         kit::art(lib, {kit::rect(-9, -175, 18, 175, c::kWood, c::kDark, 2)})));
  // A cut-off arm and leg lying on the floor, along +y from the hand or foot to the cut.
  constexpr rt::Colour trousers{44, 36, 38, 255}, shoes{22, 18, 18, 255};
  const auto limb = [&lib](const char* name, rt::Colour cloth, rt::Colour end, double len) {
    lib.add(kit::makeClass(name, 1,
                           kit::art(lib, {kit::rect(-5, 8, 10, len - 8, cloth, c::kDark, 1.5f),
                                          kit::rect(-5, -2, 10, 11, end, c::kDark, 1.5f),
                                          kit::ellipse(-6, len - 5, 12, 9, c::kBlood, c::kDark, 1),
                                          kit::ellipse(-2.5, len - 3, 5, 4, kit::palette::kBone),
                                          kit::ellipse(-10, len - 2, 22, 8, c::kBlood)})));
  };
  limb("anim_17_cutArm", c::kKiller, c::kKillerSkin, 40);
  limb("anim_17_cutLeg", trousers, shoes, 50);
  lib.add(sceneClip(lib, {"anim_17", kFrames, "the axe", 1210, 330, sheet(), children()}));
}

}  // namespace qm::scenes
