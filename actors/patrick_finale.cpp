// Patrick's clips of the finale: out of the trap door, taking the katana, his strikes, the
// fight with its part labels, the uppercut that goes with the fourth check, and his walks.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

// Inside the trap door: it opens the door's second segment and sends the door back to rest.
std::span<const rt::CueRow> trapSheet() {
  static const std::vector<rt::CueRow> sheet{
      {14, {lisaFace(9)}},         {62, {resume()}},  {116, {siblingToAndStop("maskk", 3)}},
      {120, {parentTo("part_2")}}, {202, {resume()}}, {203, {parentToFrameAndStop(1), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> katanaSheet() {
  static const std::vector<rt::CueRow> sheet{
      {51, {levelTo("sword", 2), sound(38)}},
      {61, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> katana2Sheet() {
  static const std::vector<rt::CueRow> sheet{
      {55, {sound(14)}},         {58, {childGotoPlay("sword.boxx", 2)}},
      {61, {sound(18)}},         {90, {sound(446)}},
      {149, {resume(), hold()}},
  };
  return sheet;
}

// Holds at 133; its "part_1" plays it on to two more resumes, and it holds on the last.
std::span<const rt::CueRow> katana3Sheet() {
  static const std::vector<rt::CueRow> sheet{
      {99, {patrickFace(1), sound(16), sound(454)}},
      {133, {resume(), hold()}},
      {207, {resume()}},
      {308, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> strikeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {40, {shake(35), steadyShake(0), resume()}},
      {55, {resume(), hold()}},
      {85, {hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> spinStrikeSheet() {
  static const std::vector<rt::CueRow> sheet{
      {6, {shake(20), sound(542), sound(58), sound(144)}},
      {55, {childGotoPlay("body", 2), sound(456)}},
      {95, {kick(25), shake(15), sound(58), sound(60)}},
      {100, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> fightSheet() {
  static const std::vector<rt::CueRow> sheet{
      {40, {sound(450)}},
      {51, {resume()}},
      {59, {hold()}},
      {71, {sound(412)}},
      {75, {hold()}},
      {96, {resume(), hold()}},
      {124, {to("part_3")}},
      {141, {hold()}},
      {142, {sound(414, 4), sound(14, 4)}},
      {179, {hold()}},
      {189, {floorBlood(), sound(414, 4), sound(14, 4)}},
      {218, {hold()}},
      {224, {floorBlood()}},
      {251, {hold()}},
      {308, {hold()}},
      {311, {sound(414, 4)}},
      {340, {to("part_4")}},
      {350, {hold()}},
  };
  return sheet;
}

// Frames 27 and 61 go with the finale's 1307 and 1341: the shake stop, then the reading of
// the finale's fourth check. A miss plays "failed", whose end sends the second check to its
// panel frame.
std::span<const rt::CueRow> uppercutSheet() {
  static const std::vector<rt::CueRow> sheet{
      {11, {sound(154, 4)}},
      {15, {sound(154, 4)}},
      {19, {sound(154, 4)}},
      {26, {sound(416)}},
      {27, {steadyShake(0), shake(0), soundOnce(304)}},
      {61, {hook("uppercut decision", &hooks::uppercutDecision)}},
      {65, {sound(14)}},
      {67,
       {screenBlood(2, 10), resume(), shake(15), kickY(-45), sound(414), sound(28), sound(424),
        sound(60), sound(62)}},
      {128, {hold()}},
      {165, {hook("uppercut end", &hooks::uppercutForcedEnd), hold()}},
  };
  return sheet;
}

// A walk cycle: Patrick's step twice a cycle (and Lisa's with him), looping with no hold.
struct Walk {
  const char* name;
  int frames;
  int step1, step2;
  bool withSword, withLisa;
  const char* tag;
};

constexpr std::array<Walk, 5> kWalks{{
    {"patrick_walk_1031", 30, 7, 22, false, false, "walks"},
    {"patrick_walk_katana__1033", 30, 7, 22, true, false, "walks, katana"},
    {"patrick_walk_katana_part2_1036", 38, 9, 28, true, false, "walks, katana"},
    {"patrick_walk_reverse__1080", 30, 9, 24, false, false, "walks back"},
    {"patrick_walk_lisa__1183", 32, 7, 23, false, true, "walks with Lisa"},
}};

std::span<const rt::CueRow> walkSheet(std::size_t i) {
  static const auto sheets = [] {
    std::array<std::vector<rt::CueRow>, kWalks.size()> all;
    for (std::size_t k = 0; k < kWalks.size(); ++k) {
      std::vector<rt::Cue> step{sound(154, 4)};
      if (kWalks[k].withLisa) step.push_back(sound(30, 4));
      all[k] = {{kWalks[k].step1, step}, {kWalks[k].step2, step}};
    }
    return all;
  }();
  return sheets[i];
}

// The third katana walk halts its holder twice a cycle while Patrick stands.
std::span<const rt::CueRow> haltingWalkSheet() {
  static const std::vector<rt::CueRow> sheet{
      {9, {sound(154, 4)}},  {19, {stopParent()}}, {30, {playParent()}},
      {40, {sound(154, 4)}}, {50, {stopParent()}}, {59, {playParent()}},
  };
  return sheet;
}

// The blade's way in the hand's space: 70 degrees forward of the forearm's line, so that an
// arm at rest holds it out before him and an arm drawn back over the head holds it behind.
constexpr rt::Vec2 kBlade{0.9397, 0.3420};
constexpr double kBladeTip = 82;

rt::Placement sword(int frames) {
  return onHand("sword", "patrick_katana", 1, frames);
}

using rt::Ease;

// Out of the trap door: up from below the floor to standing.
constexpr double kTrapStepOff = 85;  // past the shut lid's free edge, his feet clear of it
// Up the ladder out of the hole under the lid he pushes open, his feet on its rungs below the
// floor until he steps up onto the floor past the hole's edge (`kTrapEdge`), then a few steps off
// the lid to his right (`kTrapStepOff`) before it falls shut behind him.
constexpr double kTrapEdge = 80;
Poses climbOut() {
  Poses p{{1, "crouch", Ease::InOut, 0, 70},
          {62, "kneel", Ease::Out, 0, 20},
          {88, "stand", Ease::InOut, 0, 42},
          {104, "walkA", Ease::InOut, 34, 22},
          {118, "stand", Ease::InOut, kTrapEdge, 0}};
  for (const kit::figure::Key& k : kit::figure::walk(120, 146, kTrapEdge, kTrapStepOff, 9))
    p.push_back(k);
  p.push_back({152, "stand", Ease::InOut, kTrapStepOff});
  p.push_back({203, "stand", Ease::InOut, kTrapStepOff});
  return p;
}
// Squatting, he takes the katana up off the floor at his feet, in his hand from then on.
constexpr int kTakesKatana = 35;
Poses takeKatana() {
  return {{1, "stand"}, {kTakesKatana, "setTrap"}, {51, "carry", Ease::Out}, {61, "stand"}};
}
Poses drawKatana() {
  return {{1, "stand"}, {50, "swingBack"}, {58, "strike", Ease::Out}, {90, "standTall"}};
}
// She holds him from his free side, clear of the blade held out before him.
Poses holdLisa() {
  return {
      {1, "stand"}, {99, "holdBehind"}, {180, "holdBehind"}, {207, "stand"}, {308, "standTall"}};
}
Poses strike() {
  return {{1, "stand"}, {30, "swingBack"}, {40, "strike", Ease::Out}, {55, "stand"}};
}
Poses spinStrike() {
  return {{1, "swingBack"},  {6, "strike", Ease::Out},  {30, "stand"},  {55, "crouch"},
          {88, "swingBack"}, {95, "strike", Ease::Out}, {100, "strike"}};
}
// Each section of the fight a blow drawn back and struck home, then a stance; but in part 4,
// sent as the first check comes on, he holds the blade drawn back, ready, until the check's blow.
constexpr int kPart4 = 309, kPart4End = 340;
Poses fight() {
  Poses p{{1, "stand"}};
  for (const auto [from, blow, to] : std::array<std::array<int, 3>, 10>{{{2, 45, 59},
                                                                         {60, 71, 75},
                                                                         {97, 111, 117},
                                                                         {125, 130, 141},
                                                                         {142, 150, 179},
                                                                         {180, 189, 218},
                                                                         {219, 224, 251},
                                                                         {252, 280, 308},
                                                                         {kPart4, 0, kPart4End},
                                                                         {341, 347, 350}}}) {
    p.push_back({from, "swingBack"});
    if (blow) p.push_back({blow, "strike", Ease::Out});
    p.push_back({to, blow ? "stand" : "swingBack"});
  }
  return p;
}
Poses uppercut() {
  return {{1, "walkA"},       {11, "walkB"},    {19, "walkA"},
          {26, "crouch"},     {61, "crouch"},   {67, "strike", Ease::Out},
          {128, "standTall"}, {130, "stagger"}, {165, "kneel"}};
}

// His body of the spinning strike: while the figure crouches into the blow, whirls of motion
// go round him twice, rings about his chest and knees and streaks flung off them, so that one
// body is seen spinning. They stand on him, their origin `kSpinLift` above his feet.
constexpr double kSpinLift = 90;
constexpr int kSpinFrames = 30, kSpinTurn = 14;  // frames to a whole turn

void addSpinningBody(rt::ClassLibrary& lib) {
  constexpr double kPi = 3.14159265358979;
  std::vector<rt::Shape> whirls;
  constexpr rt::Colour air{235, 235, 225, 150}, faint{235, 235, 225, 70};
  for (int f = 2; f <= kSpinFrames; ++f) {
    const double a = 2 * kPi * (f - 2) / kSpinTurn;
    for (const auto& [y, rx] :
         {std::pair{-5.0, 30.0}, std::pair{10.0, 40.0}, std::pair{55.0, 34.0}}) {
      std::vector<rt::Vec2> near, far;  // the ring's halves, their ends going round
      for (int i = 0; i <= 8; ++i) {
        const double t = a + kPi * i / 8;
        near.push_back({rx * std::cos(t), y + 7 * std::sin(t)});
        far.push_back({rx * std::cos(t + kPi), y + 7 * std::sin(t + kPi)});
      }
      whirls.push_back(kit::onFrame(kit::line(lib, std::move(far), faint, 2), f));
      whirls.push_back(kit::onFrame(kit::line(lib, std::move(near), air, 2.5f), f));
      // a streak flung off the ring where its near side turns away
      const double side = std::cos(a) >= 0 ? 1 : -1;
      whirls.push_back(kit::onFrame(
          kit::line(lib, {{side * (rx + 4), y - 2}, {side * (rx + 22), y - 6}}, faint, 2), f));
    }
  }
  rt::ClassDef body = kit::makeClass("patrick_strike_body", kSpinFrames, kit::art(lib, whirls));
  body.cues = kit::stopOnFirstFrame();
  lib.add(std::move(body));
}

// The katana in his hand with the blade's glint `boxx`, his spinning body of the strike, and
// Lisa's hair beside him on the walk together.
void addPieces(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> glint;
  // A glint runs down the blade from its tip and is gone on the last frame.
  constexpr rt::Colour light{255, 255, 230, 220};
  for (int f = 2; f < 16; ++f) {
    const double y = -4 + 4.5 * (f - 2);
    glint.push_back(kit::onFrames(kit::ellipse(-3, y - 3, 6, 6, light), f, f));
    glint.push_back(kit::onFrames(kit::rect(-7, y - 0.75, 14, 1.5, light), f, f));
  }
  rt::ClassDef shine = kit::makeClass("patrick_katana_glint", 16, kit::art(lib, glint));
  shine.cues = kit::stopOnFirstFrame();
  lib.add(std::move(shine));
  // Gripped in the fist, the blade leaves the hand across the forearm, forward of the thumb.
  const rt::Vec2 d = kBlade, n{-d.y, d.x};
  const auto along = [&](double a, double w) -> std::array<rt::Vec2, 2> {
    return {{{a * d.x + w * n.x, a * d.y + w * n.y}, {a * d.x - w * n.x, a * d.y - w * n.y}}};
  };
  const auto piece = [&](double a0, double a1, double w0, double w1, rt::Colour fill) {
    const auto p = along(a0, w0), q = along(a1, w1);
    return kit::polygon(lib, {p[0], q[0], q[1], p[1]}, fill);
  };
  lib.add(kit::makeClass(
      "patrick_katana", 1,
      kit::art(lib, {piece(-12, 5, 2.5, 2.5, c::kDark), piece(5, 76, 2, 2, c::kSteel),
                     piece(76, kBladeTip, 2, 0.2, c::kSteel), piece(4, 7, 7, 7, c::kDark)}),
      {kit::keyed("boxx", "patrick_katana_glint", kit::Frames(1, 1),
                  {{.x = (kBladeTip - 4) * d.x, .y = (kBladeTip - 4) * d.y, .rotation = 110}})}));
  // The blade drawn flashing once down its length, with its ring.
  lib.add(kit::makeClass(
      "patrick_katana_shine", 1, {},
      {kit::keyed(
          "glint", "Symbol350_1093", kit::Frames(1, 1),
          {{.x = 43 * d.x, .y = 43 * d.y, .scaleX = 0.75, .scaleY = 0.75, .rotation = 20}})}));
  addSpinningBody(lib);
  lib.add(kit::makeClass("patrick_walk_hair", 1,
                         kit::art(lib, {kit::ellipse(-12, -8, 24, 16, c::kHair)})));
}

void addWalks(rt::ClassLibrary& lib) {
  for (std::size_t i = 0; i < kWalks.size(); ++i) {
    const Walk& w = kWalks[i];
    std::vector<rt::Placement> extra;
    if (w.withSword) extra.push_back(sword(w.frames));
    if (w.withLisa)
      extra.push_back(
          kit::place("hair", "patrick_walk_hair", kit::At(34, -120), kit::Frames(1, w.frames)));
    lib.add(patrickClip(lib, {w.name,
                              w.frames,
                              w.tag,
                              walkSheet(i),
                              {},
                              std::move(extra),
                              kit::figure::walk(1, w.frames, 0, 0, w.step2 - w.step1)}));
  }
  lib.add(patrickClip(lib, {"patrick_walk_katana_part3_1046",
                            62,
                            "walks, halts",
                            haltingWalkSheet(),
                            {},
                            {sword(62)},
                            {{1, "walkA"},
                             {9, "walkB"},
                             {19, "stand"},
                             {30, "walkA"},
                             {40, "walkB"},
                             {50, "stand"},
                             {59, "walkA"}}}));
}

}  // namespace

void addPatrickFinale(rt::ClassLibrary& lib) {
  addPieces(lib);
  addWalks(lib);
  lib.add(
      patrickClip(lib, {"patrick_trap_1011", 203, "climbs out", trapSheet(), {}, {}, climbOut()}));
  lib.add(patrickClip(lib, {"patrick_ob_katana__1032",
                            61,
                            "takes the katana",
                            katanaSheet(),
                            {},
                            {onHand("sword", "patrick_katana", kTakesKatana, 61)},
                            takeKatana()}));
  lib.add(patrickClip(lib, {"patrick_ob_katana_part2_1035",
                            149,
                            "katana",
                            katana2Sheet(),
                            {},
                            {sword(149), onHand("shine", "patrick_katana_shine", 1, 149)},
                            drawKatana()}));
  lib.add(patrickClip(lib, {"patrick_ob_katana_part3_1037",
                            308,
                            "holds Lisa",
                            katana3Sheet(),
                            {{"part_1", 180}},
                            {sword(308), kit::place("lisa_1", "lisa_hug_1045", kit::At(-40, 0),
                                                    kit::Frames(1, 308))},
                            holdLisa()}));
  lib.add(patrickClip(
      lib,
      {"patrick_walk_katana_copy2_1071", 85, "strikes", strikeSheet(), {}, {sword(85)}, strike()}));
  lib.add(patrickClip(lib, {"patrick_walk_katana_part4copy_1058",
                            100,
                            "spins and strikes",
                            spinStrikeSheet(),
                            {},
                            {sword(100), kit::place("body", "patrick_strike_body",
                                                    kit::At(0, -kSpinLift), kit::Frames(1, 100))},
                            spinStrike()}));
  // Lowered, the blade stays down: the clip stands on its last frame.
  static const std::vector<rt::CueRow> lowered{{30, {hold()}}};
  lib.add(patrickClip(lib, {"patrick_finale_lowers",
                            30,
                            "lowers the katana",
                            lowered,
                            {},
                            {sword(30)},
                            {{1, "strike"}, {30, "stand", Ease::InOut}}}));
  lib.add(patrickClip(lib, {"patrick_walk_katana_part4_1047",
                            350,
                            "fights",
                            fightSheet(),
                            {{"part_7", 2},
                             {"part_2", 60},
                             {"part_3", 97},
                             {"part_5", 125},
                             {"part_6", 142},
                             {"part_8", 180},
                             {"part_9", 219},
                             {"part_4", 309},
                             {"part_10", 341}},
                            {sword(350)},
                            fight()}));
  lib.add(patrickClip(lib, {"patrick_uppercut_1089",
                            165,
                            "uppercut",
                            uppercutSheet(),
                            {{"part_1", 61}, {"part_2", 130}, {"failed", 130}},
                            {sword(165), kit::place("keyEvent_5", "KeyEventMc_7_1053",
                                                    kit::At(30, -120), kit::Frames(165, 165))},
                            uppercut()}));
}

}  // namespace qm::actors
