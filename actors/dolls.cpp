// The dolls kill: the dolls from the toy box set on the killer. His first clip comes and
// resumes the scene; his second is jerked about in the brawl, then takes the screw in his head.
// Lisa stands by, played on once by the lead doll.
#include <string>
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kFirstFrames = 50;
constexpr int kSecondFrames = 172;
// The brawl jerks him about his frames 97 to 123; his part 21 and the screw head, from part 3
// on, stand past the reach of those jerks, so that none of them builds it.
constexpr int kPart21 = 126, kPart2 = 100, kPart3 = 130, kPart4 = 155, kPart5 = 162;
constexpr int kLisaFrames = 50, kLisaPart11 = 20;
constexpr int kFalls = 165;  // the screw home, he topples from his knees
constexpr int kLying = 168;  // down on his back

std::span<const rt::CueRow> firstSheet() {
  static const std::vector<rt::CueRow> sheet{{50, {resume(), hold()}}};
  return sheet;
}

std::span<const rt::CueRow> secondSheet() {
  static const std::vector<rt::CueRow> sheet{
      {7, {sound(72)}}, {11, {sound(424)}},    {96, {hold()}},
      {150, {hold()}},  {161, {to("part_4")}}, {162, {spray("blood_1", 15, 5, -15, 0)}},
      {172, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> lisaSheet() {
  static const std::vector<rt::CueRow> sheet{{50, {resume(), hold()}}};
  return sheet;
}

// He comes up to the dolls and stops short at them.
Poses first() {
  Poses p = kit::figure::walk(1, 36, 0, 0);
  p.push_back({40, "surprised", rt::Ease::Out});
  p.push_back({kFirstFrames, "scared"});
  return p;
}

// Among the dolls as they gather he cowers, backs off a step, starts and looks about him.
constexpr int kFearFrames = 205;
std::span<const rt::CueRow> fearSheet() {
  static const std::vector<rt::CueRow> sheet{{kFearFrames, {hold()}}};
  return sheet;
}
Poses fear() {
  return {{1, "scared"},
          {22, "recoil", rt::Ease::Out},
          {48, "crouchBack"},
          {80, "scared"},
          {104, "surprised", rt::Ease::Out},
          {130, "recoil"},
          {160, "crouchBack"},
          {185, "scared"},
          {kFearFrames, "scared"}};
}

// Stabbed by the dolls (the scene starts this clip at each stab): he throws up his arms as the
// knives go in, his legs held where they reach them, and cowers; the brawl jerks him among his
// frames 97 to 123; the screw goes into his head on part 3 and on part 5 he falls from his knees
// onto his back. His part 21 is the pose the scene holds him in while the dolls finish: beaten down
// on his knees, where the lead doll reaches his head.
Poses brawlAndScrew() {
  return {{1, "surprised", rt::Ease::Out},
          {12, "scared"},
          {40, "surprised"},
          {70, "stagger"},
          {96, "scared"},
          {97, "caughtA"},
          {101, "stagger"},
          {105, "caughtB"},
          {109, "pinnedA"},
          {112, "caughtA"},
          {123, "stagger"},
          {kPart21, "kneel"},
          {kPart3, "kneel"},
          {150, "kneel"},
          {kPart4, "writheA"},
          {161, "writheB"},
          {kPart5, "kneel"},
          {kFalls, "kneel", rt::Ease::In},
          {kSecondFrames, "lieBack"}};
}

// Where the dolls' knives go in, on the bone each lands on: the front dolls' in his shins, the
// back ones' in his thighs. Each stab opens them, and blood spurts out of the shins.
std::vector<rt::Placement> stabbedLegs() {
  using kit::figure::onBone;
  std::vector<rt::Placement> out;
  for (int bone : {kit::figure::kNearThigh, kit::figure::kFarThigh})
    out.push_back(onBone(kit::place("", "killer_leg_gash", kit::At(0, 6)), bone));
  for (int bone : {kit::figure::kNearShin, kit::figure::kFarShin}) {
    out.push_back(onBone(kit::place("", "killer_shin_gash", kit::At(0, 12)), bone));
    rt::Placement jet =
        kit::place("", "bloodJetMc_4shortcopy_704", kit::At(0, 12), kit::Frames(1, 60), 0.45, 0.45);
    jet.keys.front().rotation = bone == kit::figure::kNearShin ? 80 : -80;  // out of the leg
    out.push_back(onBone(std::move(jet), bone));
  }
  return out;
}

// A stab hole: a dark slit in a wet red rim, blood running down from it (the scissors in his
// body); and the dolls' knife gashes across his legs, blood running down the leg from them, the
// thigh's to his knee and the shin's to his ankle.
void addStabHole(rt::ClassLibrary& lib) {
  constexpr rt::Colour hole{30, 0, 4}, rim{225, 40, 40}, run{120, 6, 10};
  lib.add(kit::makeClass(
      "killer_stab_hole", 1,
      kit::art(lib, {kit::rect(-1.5, 0, 3, 12, run), kit::ellipse(-2.5, 10, 5, 4, run),
                     kit::ellipse(-5, -3, 10, 6, rim), kit::ellipse(-3.5, -1.5, 7, 3, hole)})));
  for (auto [name, length] : {std::pair{"killer_leg_gash", 20.0}, {"killer_shin_gash", 11.0}})
    lib.add(kit::makeClass(
        name, 1,
        kit::art(lib, {kit::rect(-2, 0, 3, length, run), kit::rect(2, 1, 2, length * 0.6, run),
                       kit::ellipse(-3, length - 2, 5, 4, run),
                       kit::polygon(lib, {{-7, -4}, {0, -2.5}, {7, 2}, {0, 2.5}}, rim),
                       kit::polygon(lib, {{-5, -2.5}, {0, -1}, {5, 1}, {0, 1}}, hole)})));
}

// Lisa watches the dolls come out, starts when the lead doll turns to her, a hand to her mouth.
Poses lisa() {
  return {{1, "scared"},
          {kLisaPart11, "surprised", rt::Ease::Out},
          {35, "coverMouth"},
          {kLisaFrames, "scared"}};
}

// After her part 11 she watches on, in the scene's four stretches; each holds its last pose. She
// leans in to look, hugs herself, and at each knife (the dolls' frames 240 and 356) flinches and
// puts a hand to her mouth; she starts at the brawl's blows, at the lead doll's climb and at the
// screw.
struct Watch {
  std::string_view name;
  int frames;
  Poses poses;
  std::vector<rt::Label> labels;
  std::vector<rt::CueRow> cues{{frames, {hold()}}};
};
// The lead doll's brawl part ends on its part 11 to her again, 96 frames into the brawl.
constexpr int kLisaBrawl11 = 96;

std::span<const Watch> watches() {
  static const Watch w[] = {
      {"lisa_dolls_gather",
       200,
       {{1, "scared"},
        {40, "scared"},
        {52, "recoil", rt::Ease::Out},
        {75, "scared"},
        {100, "surprised", rt::Ease::Out},
        {125, "coverMouth"},
        {160, "scared"},
        {174, "recoil", rt::Ease::Out},
        {200, "scared"}}},
      {"lisa_dolls_knives",
       650,
       {{1, "watchUp"},
        {60, "leanIn"},
        {120, "leanIn"},
        {176, "leanIn"},
        {182, "recoil", rt::Ease::Out},
        {200, "coverMouth"},
        {260, "hugOneArm"},
        {330, "watchUp"},
        {409, "leanIn"},
        {415, "recoil", rt::Ease::Out},
        {433, "coverMouth"},
        {480, "hugOneArm"},
        {525, "hugOneArm"},
        {531, "recoil", rt::Ease::Out},
        {550, "coverMouth"},
        {650, "watchUp"}}},
      {"lisa_dolls_brawl",
       233,
       {{1, "watchUp"},
        {8, "recoil", rt::Ease::Out},
        {24, "coverMouth"},
        {60, "hugOneArm"},
        {kLisaBrawl11, "hugOneArm"},
        {kLisaBrawl11 + 8, "surprised", rt::Ease::Out},
        {kLisaBrawl11 + 26, "leanIn"},
        {140, "leanIn"},
        {148, "recoil", rt::Ease::Out},
        {166, "coverMouth"},
        {233, "coverMouth"}},
       {{"part_11", kLisaBrawl11}}},
      {"lisa_dolls_climb",
       207,
       {{1, "coverMouth"},
        {40, "watchUp"},
        {80, "leanIn"},
        {120, "leanIn"},
        {130, "surprised", rt::Ease::Out},
        {150, "watchUp"},
        {207, "leanIn"}}},
      {"lisa_dolls_screw",
       112,
       {{1, "leanIn"},
        {6, "recoil", rt::Ease::Out},
        {16, "coverMouth"},
        {24, "coverMouth"},
        {28, "recoil", rt::Ease::Out},
        {44, "coverMouth"},
        {112, "coverMouth"}}},
  };
  return w;
}

}  // namespace

void addDolls(rt::ClassLibrary& lib) {
  addStabHole(lib);
  lib.add(killerClip(
      lib, {"killer_killed_dolls_part1_801", kFirstFrames, "", firstSheet(), {}, {}, first()}));
  lib.add(killerClip(lib, {"killer_dolls_fear", kFearFrames, "", fearSheet(), {}, {}, fear()},
                     kTerrorHead));
  // The lead doll on his back beside his head, drawn over him, its feet on him, from the screw to
  // the end: she drives it in and hops off as he falls (where the scene leaves her on him as his
  // part 3 starts).
  std::vector<rt::Placement> parts{
      kit::place("", "dollRider", kit::At(6, -104), kit::Frames(kPart3, kSecondFrames))};
  for (rt::Placement& p : stabbedLegs()) parts.push_back(std::move(p));
  parts.push_back(kit::figure::onBone(
      kit::place("screwHead", "killer_tetecopy30_screw__806", kit::At(0, kit::figure::kHeadLift),
                 kit::Frames(kPart3, kSecondFrames)),
      kit::figure::kHead));
  // the blood comes from the screw's hole and falls with his head, in a spray small enough to
  // stay about it
  parts.push_back(kit::figure::onBone(
      kit::place("blood_1", "bloodDropEmitter", kit::At(0, kit::figure::kHeadLift),
                 kit::Frames(kPart5, kSecondFrames), 0.4, 0.4),
      kit::figure::kHead));
  // thrown down dead, his hand still twitches
  parts.push_back(kit::figure::onBone(
      kit::place("", "devilMc_2_4_451", kit::At(0, 0), kit::Frames(kLying, kSecondFrames)),
      kit::figure::kNearHand));
  rt::ClassDef second = killerClip(lib, {"killer_killed_dolls_part2_802",
                                         kSecondFrames,
                                         "",
                                         secondSheet(),
                                         {{"part_21", kPart21},
                                          {"part_2", kPart2},
                                          {"part_3", kPart3},
                                          {"part_4", kPart4},
                                          {"part_5", kPart5}},
                                         std::move(parts),
                                         brawlAndScrew()});
  // From the first knife on he screams in pain, until the screw head takes the head's place.
  for (rt::Placement& p : second.placements)
    if (p.name == "head") {
      p.className = std::string(kAgonyHead);
      p.to = kPart3 - 1;
      break;
    }
  lib.add(std::move(second));
  lib.add(lisaClip(lib, {"lisa_ob_dolls__797",
                         kLisaFrames,
                         "",
                         lisaSheet(),
                         {{"part_11", kLisaPart11}},
                         {},
                         lisa()}));
  for (const Watch& w : watches())
    lib.add(lisaClip(lib, {w.name, w.frames, "watching", w.cues, w.labels, {}, w.poses}));
}

}  // namespace qm::actors
