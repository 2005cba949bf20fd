// The scissors kill: Lisa, with the glove and the scissors, jumps the killer; his four clips
// take the blades in turn, counting his scissors loop down through the root's `shots`.
#include <span>
#include <string_view>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kLoopFrames = 72, kLoopLabel = 50;
constexpr int kSecondFrames = 113;
constexpr int kThirdFrames = 304;
constexpr int kPart1 = 10, kPart2 = 106, kPart3 = 123, kPart4 = 137, kPart5 = 270, kPart6 = 301;
constexpr int kLastFrames = 32;
// Thrown by her last run back, he tips over and falls to the floor over this many ticks.
constexpr int kFall = 12;

std::span<const rt::CueRow> scissorsLoopSheet() {
  static const std::vector<rt::CueRow> sheet{
      {39, {set("shots", 4)}},
      {59, {sound(154, 3)}},
      {63, {shotsDown(1, 3), sound(154, 3)}},
      {72, {to("part_1")}},
  };
  return sheet;
}

std::span<const rt::CueRow> scissorsSecondSheet() {
  static const std::vector<rt::CueRow> sheet{{113, {resume(), hold()}}};
  return sheet;
}

std::span<const rt::CueRow> scissorsThirdSheet() {
  static const std::vector<rt::CueRow> sheet{
      {2, {sound(550)}},     {105, {to("part_1")}}, {107, {sound(608)}},
      {122, {hold()}},       {124, {sound(528)}},   {125, {face(29), screenBlood(2, 5)}},
      {136, {hold()}},       {138, {sound(538)}},   {143, {face(30)}},
      {164, {sound(68)}},    {183, {resume()}},     {196, {sound(552)}},
      {216, {sound(70)}},    {228, {floorBlood()}}, {260, {resume()}},
      {300, {to("part_5")}}, {301, {sound(536)}},   {304, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> scissorsLastSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(32), sound(526)}},
      {32, {resume(), sound(128), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> jumpFirstSheet() {
  static const std::vector<rt::CueRow> sheet{{11, {shake(15), resume(), hold()}}};
  return sheet;
}

std::span<const rt::CueRow> jumpSheet() {
  static const std::vector<rt::CueRow> sheet{
      {43, {lisaFace(12), sound(194), sound(662)}},
      {64, {lisaFace(11), resume(), sound(30), sound(30), sound(32), sound(32), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> secondSectionSheet() {
  static const std::vector<rt::CueRow> sheet{
      {22, {lisaFace(11)}}, {29, {sound(704)}}, {43, {lisaFace(10)}},
      {56, {sound(20)}},    {83, {sound(14)}},  {110, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> thirdSectionSheet() {
  static const std::vector<rt::CueRow> sheet{{4, {sound(664)}}, {19, {hold()}}};
  return sheet;
}

std::span<const rt::CueRow> runBackSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {sound(16), sound(722)}},
      {6, {sound(310)}},
      {37, {sound(20), sound(724)}},
      {44, {shake(15), killer(4), sound(312)}},
      {57, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> runBackAgainSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {sound(14)}},
      {6, {sound(148), sound(58), sound(314), killer(6)}},
      {46, {shake(20), kickY(-50), resume(), sound(64), sound(64), sound(148), sound(148)}},
      {58, {resume(), hold()}},
  };
  return sheet;
}

// Before his four clips, as she jumps him and stabs at him (her first jump and her second
// section, from the scene's 84 on): he rears up from the bench in terror and shies back from
// each stab, arms up, out of her reach. Her stabs come on his frames 10, 38, 65 and 92.
constexpr int kFendFrames = 120;
constexpr int kFendStabs[] = {10, 38, 65, 92};

std::span<const rt::CueRow> fendSheet() {
  static const std::vector<rt::CueRow> sheet{{kFendFrames, {hold()}}};
  return sheet;
}

Poses fend() {
  Poses p{{1, "wipeA"}};
  for (int at : kFendStabs) {
    p.push_back({at, "recoil", rt::Ease::Out});
    p.push_back({at + 12, "surprised"});
  }
  p.push_back({kFendFrames, "caughtA"});
  return p;
}

// The killer's four clips: held and stabbed in his loop, staggering, brought to his knees
// and thrown down by her last run back, the blades in his chest a frame before he goes.
Poses scissorsLoop() {
  return {{1, "caughtA"},          {20, "caughtB"}, {39, "caughtA"},
          {kLoopLabel, "stagger"}, {60, "caughtB"}, {kLoopFrames, "stagger"}};
}

Poses scissorsSecond() {
  return {{1, "stagger"}, {40, "caughtA"}, {80, "caughtB"}, {kSecondFrames, "kneelHurt"}};
}

Poses scissorsThird() {
  return {{1, "kneelHurt"},
          {kPart1, "caughtA"},
          {60, "caughtB"},
          {105, "caughtA"},
          {kPart2, "stagger"},
          {122, "kneelHurt"},
          {kPart3, "caughtB", rt::Ease::Out},
          {136, "kneelHurt"},
          {kPart4, "stagger"},
          {170, "caughtGrabA"},
          {190, "caughtGrabB"},
          {208, "caughtGrabA"},
          {228, "kneelClutch"},
          {260, "stagger"},
          {kPart5, "caughtB"},
          {285, "caughtA"},
          {300, "caughtB"},
          {kPart6, "caughtB"},
          {kPart6 + 1, "thrown", rt::Ease::Out},
          {kThirdFrames, "lieBack"}};
}

// The last stab: he writhes, draws his knees up and dies so.
constexpr int kDies = 24;
Poses scissorsLast() {
  return {{1, "lieBack"}, {16, "writheA"}, {kDies, "lieKneesUp"}, {kLastFrames, "lieKneesUp"}};
}

// Lisa with the scissors: a jump, stabs, a run back and the last stab.
Poses jumpFirst() {
  return {{1, "charge"}, {11, "stab", rt::Ease::Out}};
}

Poses jump() {
  return {{1, "runA"},    {10, "runB"}, {20, "runA"},     {30, "runB"},
          {43, "charge"}, {55, "stab"}, {64, "swingBack"}};
}

Poses secondSection() {
  return {{1, "stab"},       {15, "swingBack"}, {29, "stab"},      {43, "swingBack"}, {56, "stab"},
          {70, "swingBack"}, {83, "stab"},      {96, "swingBack"}, {110, "stand"}};
}

// She stabs again and holds the blades in him while the struggle goes on.
Poses thirdSection() {
  return {{1, "swingBack"}, {4, "stab", rt::Ease::Out}, {11, "swingBack"}, {19, "stab"}};
}

Poses runBack() {
  return {{1, "runA"},
          {8, "runB"},
          {15, "runA"},
          {22, "runB"},
          {29, "runA"},
          {37, "charge"},
          {44, "stab", rt::Ease::Out},
          {57, "stab"}};
}

// Her last stab goes down into him where he lies at her feet.
Poses runBackAgain() {
  return {{1, "runA"},    {6, "stab", rt::Ease::Out},      {20, "swingBack"},
          {35, "charge"}, {46, "stakeSet", rt::Ease::Out}, {58, "stand"}};
}

// From the first struggle on his face shows the pain.
constexpr std::string_view kHurtHead = "killer_tetecopy19_658";

// Where each stab of the scissors lands and stays open, on the bone it went into, from the
// frame of his clip it lands on: her stabs in the struggles in his belly, where her points
// rest as she holds them in him; her run-back stab
// (his part 4) below them; the stab that throws him (his part 6) between the two, where her
// blades reach his chest as she runs in; her last, as he lies, low in his belly.
struct Stab {
  int bone;
  kit::At at;
};
constexpr Stab kStruggle{kit::figure::kTorso, kit::At(-4, -20)},
    kRunBack{kit::figure::kTorso, kit::At(12, -13)}, kThrow{kit::figure::kTorso, kit::At(2, -20)},
    kLast{kit::figure::kTorso, kit::At(9, 5)};

rt::Placement wound(const Stab& s, int from = 1) {
  return kit::figure::onBone(kit::place("", "killer_stab_hole", s.at, kit::Frames(from, 0)),
                             s.bone);
}

// Her first stab to reach him lands on this frame of his second clip, where the wound opens.
constexpr int kStruggleLands = 15;

std::vector<rt::Placement> struggled() {
  return {wound(kStruggle, kStruggleLands)};
}

std::vector<rt::Placement> runBackAndThrown() {
  return {wound(kStruggle), wound(kRunBack, kPart4), wound(kThrow, kPart6)};
}

std::vector<rt::Placement> lastStab() {
  return {wound(kStruggle), wound(kRunBack), wound(kThrow), wound(kLast)};
}

}  // namespace

void addScissors(rt::ClassLibrary& lib) {
  lib.add(killerClip(lib,
                     {"killer_fends_scissors", kFendFrames, "fends", fendSheet(), {}, {}, fend()},
                     kTerrorHead));
  lib.add(killerClip(lib, {"killer_killed_scissors__880",
                           kLoopFrames,
                           "scissors",
                           scissorsLoopSheet(),
                           {{"part_1", kLoopLabel}},
                           {},
                           scissorsLoop()}));
  lib.add(killerClip(lib,
                     {"killer_killed_scissors_part2_883",
                      kSecondFrames,
                      "scissors 2",
                      scissorsSecondSheet(),
                      {},
                      struggled(),
                      scissorsSecond()},
                     kHurtHead));
  lib.add(killerClip(lib,
                     {"killer_killed_scissors_part3_889",
                      kThirdFrames,
                      "scissors 3",
                      scissorsThirdSheet(),
                      {{"part_1", kPart1},
                       {"part_2", kPart2},
                       {"part_3", kPart3},
                       {"part_4", kPart4},
                       {"part_5", kPart5},
                       {"part_6", kPart6, kFall}},
                      runBackAndThrown(),
                      scissorsThird()},
                     kHurtHead));
  rt::ClassDef last = killerClip(lib,
                                 {"killer_killed_scissors_part4_898",
                                  kLastFrames,
                                  "scissors 4",
                                  scissorsLastSheet(),
                                  {},
                                  lastStab(),
                                  scissorsLast()},
                                 kHurtHead);
  deadHeadFrom(last, kDies);
  lib.add(std::move(last));
  struct LisaScissors {
    std::string_view name;
    int frames;
    std::string_view tag;
    std::span<const rt::CueRow> cues;
    Poses poses;
  };
  const LisaScissors lisa[] = {
      {"lisa_ob_scissors_jumpfirst_878", 11, "jump", jumpFirstSheet(), jumpFirst()},
      {"lisa_ob_scissors_jump_886", 64, "jump", jumpSheet(), jump()},
      {"lisa_ob_scissors_part2_874", 110, "scissors", secondSectionSheet(), secondSection()},
      {"lisa_ob_scissors_part3_887", 19, "scissors", thirdSectionSheet(), thirdSection()},
      {"lisa_runback_scissors_part1_893", 57, "run back", runBackSheet(), runBack()},
      {"lisa_runback_scissors_part2_896", 58, "run back", runBackAgainSheet(), runBackAgain()},
  };
  for (const LisaScissors& l : lisa)
    lib.add(lisaClip(lib, {l.name,
                           l.frames,
                           l.tag,
                           l.cues,
                           {},
                           {onHand("scissors", "lisa_held_scissors")},
                           l.poses}));
}

}  // namespace qm::actors
