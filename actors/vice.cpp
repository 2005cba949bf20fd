// The vice kill: the killer's head in the vice, Lisa turning its handle, her arm layer.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "actors/figures.h"
#include "actors/frame_copy.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/roles.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kKillerFrames = 453, kLisaFrames = 90, kHandleFrames = 28;
const FrameCopySetup kArm{"lisaArm"};

std::span<const rt::CueRow> killerSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {face(10), hold()}},
      {30, {hold()}},
      {38, {face(10)}},
      {60, {face(9)}},
      {72, {face(10)}},
      {79, {face(9)}},
      {85, {face(10)}},
      {88, {face(9)}},
      {95, {sound(38)}},
      {111, {face(10)}},
      {117, {face(9)}},
      {126, {sound(38)}},
      {130, {sound(558)}},
      {150, {sound(38)}},
      {165, {resume(), set("shots", 2), face(11)}},
      {175, {sound(598)}},
      {207, {shotsDown(0, 0), face(28), to("part_3")}},
      {214, {sound(518)}},
      {242, {set("shots", 3)}},
      {247, {hook("sound 544 on the first pass", &hooks::firstCountdownPass)}},
      {284, {shotsDown(0, 0), to("part_5")}},
      {293, {to("part_6")}},
      {294, {sound(586)}},
      {305, {hold()}},
      {306,
       {shake(35), floorBlood(), screenBlood(4, 33), sound(60), sound(536), shirtBlood(5),
        set("bloodOnVice", 2), spray("blood_1", 20, 10, -20, 0)}},
      {339, {resume()}},
      {453, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> lisaSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {hold()}},
      {15, {sound(666, 3)}},
      {22, {lisaFace(12)}},
      {48, {lisaFace(11)}},
      {75, {hook("resume while the killer is early", &hooks::resumeWhileKillerEarly)}},
  };
  return sheet;
}

std::span<const rt::CueRow> armSheet() {
  static const std::vector<rt::CueRow> sheet{{8, {sound(202)}}};
  return sheet;
}

std::span<const rt::CueRow> handleSheet() {
  static const std::vector<rt::CueRow> sheet{{1, {hold()}}, {kHandleFrames, {hold()}}};
  return sheet;
}

// The vice's screw comes out of the jaw on her side, its T-bar turned by her hands: seen edge
// on, the bar shortens and lengthens as it goes round.
constexpr double kScrewEnd = 54, kScrewY = -20, kBar = 18, kStand = 100;

void addVice(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> turn;
  for (int f = 1; f <= kHandleFrames; ++f) {
    const double half = kBar * std::cos(2 * std::numbers::pi * (f - 1) / (kHandleFrames - 1));
    const double top = kScrewY - std::abs(half);
    turn.push_back(kit::onFrames(
        kit::rect(kScrewEnd - 2, top, 4, 2 * std::abs(half) + 1, c::kSteel, c::kDark, 1), f, f));
    const double knob = kScrewY + half;  // the knob she grips, swinging round the screw
    turn.push_back(kit::onFrames(kit::ellipse(kScrewEnd - 4, knob - 4, 8, 8, c::kDark), f, f));
  }
  rt::ClassDef handle =
      kit::makeClass("killer_vice_handle", kHandleFrames, kit::art(lib, std::move(turn)));
  handle.cues = handleSheet();
  lib.add(std::move(handle));
  // The jaws round his head, the screw out to the handle; the blood on them shows once
  // `bloodOnVice` is 2. Its stand is drawn behind him (`viceStand`).
  lib.add(kit::makeClass(
      "killer_vice_jaws", 1,
      kit::art(lib, {kit::rect(-28, -40, 9, 40, c::kSteel, c::kDark, 1),
                     kit::rect(19, -40, 9, 40, c::kSteel, c::kDark, 1),
                     kit::rect(-28, 0, 62, 7, c::kSteel),
                     kit::rect(28, kScrewY - 3, kScrewEnd - 28, 6, c::kSteel, c::kDark, 1)}),
      {kit::place("handle", "killer_vice_handle", kit::At(0, 0), kit::Frames(1, 1)),
       kit::place("blood", "Symbol372_710", kit::At(0, -4), kit::Frames(1, 1))}));
}

// The vice's stand from under the jaws to the floor, on his head's bone like the jaws but
// beneath his figure, so that he kneels in front of it; its column stands under the jaw on her
// side, clear of his body.
constexpr double kColumn = 20;

std::vector<rt::Shape> viceStand() {
  std::vector<rt::Shape> out{kit::rect(kColumn - 5, 7, 10, kStand - 7, c::kSteel, c::kDark, 1),
                             kit::rect(kColumn - 30, kStand - 6, 54, 6, c::kSteel, c::kDark, 1)};
  for (rt::Shape& sh : out) sh.bone = kit::figure::kHead;
  return out;
}

// The arm layer: her figure draws the arms; the layer keeps her frame for its sound.
rt::ClassDef armClass() {
  rt::ClassDef d = kit::makeClass("lisa_ob_vice_arm_724", kLisaFrames);
  d.cues = armSheet();
  return d;
}

// The jaws close in on his head with each turn of the handle, crushing it by the last (305).
rt::Placement viceJaws() {
  rt::Placement p =
      kit::place("vice", "killer_vice_jaws", kit::At(0, 0), kit::Frames(1, kKillerFrames));
  p.keys = {{.frame = 1},
            {.frame = 30, .scaleX = 0.92},
            {.frame = 165, .scaleX = 0.84},
            {.frame = 207, .scaleX = 0.78},
            {.frame = 284, .scaleX = 0.72},
            {.frame = 305, .scaleX = 0.6},
            {.frame = kKillerFrames, .scaleX = 0.6}};
  return p;
}

// Kneeling with his head in the vice, clawing at the jaws at each turn; crushed (306), he
// hangs from it dead.
constexpr int kCrushed = 306;

Poses inTheVice() {
  return {{1, "viceStrainA"},          {30, "viceStrainA"},
          {38, "viceStrainB"},         {60, "viceStrainB"},
          {72, "viceStrainA"},         {88, "viceStrainB"},
          {111, "viceStrainA"},        {130, "viceStrainB"},
          {165, "viceStrainB"},        {186, "viceStrainA"},
          {207, "viceStrainB"},        {228, "viceStrainA"},
          {247, "viceStrainB"},        {266, "viceStrainA"},
          {284, "viceStrainB"},        {293, "viceStrainA"},
          {305, "viceStrainB"},        {kCrushed, "viceStrainB", rt::Ease::Out},
          {kCrushed + 14, "viceHang"}, {kKillerFrames, "viceHang"}};
}

// Once the vice has crushed his head his face is dead: his heads give way to the dead one.
void deadFromTheCrush(rt::ClassDef& d) {
  for (rt::Placement& p : d.placements)
    if (p.name == "head" || p.name == "eyePop") p.to = kCrushed - 1;
  rt::Placement dead =
      kit::figure::onBone(kit::place("", std::string(kDeadHead), kit::At(0, kit::figure::kHeadLift),
                                     kit::Frames(kCrushed, kKillerFrames)),
                          kit::figure::kHead);
  dead.keys.front().scaleX = 0.72;  // squeezed narrow between the jaws
  dead.keys.front().scaleY = 1.12;
  d.placements.insert(d.placements.begin() + 1, std::move(dead));
}

// Her hands on the T-bar's knob, round with it as the handle turns once (its 28 frames: low,
// high at 14, low again), then holding it there.
Poses turningTheHandle() {
  return {{1, "viceTurnB"},
          {14, "viceTurnA"},
          {kHandleFrames, "viceTurnB"},
          {kLisaFrames, "viceTurnB"}};
}

}  // namespace

void addViceKill(rt::ClassLibrary& lib) {
  addVice(lib);
  // part_1 and part_2: turns held at 30 and handed over at 165; part_3 and part_5 the two
  // countdowns; part_7 comes right after the hold at 305.
  rt::ClassDef killer =
      killerClip(lib, {"killer_killed_vice__708",
                       kKillerFrames,
                       "in the vice",
                       killerSheet(),
                       {{"part_1", 2},
                        {"part_2", 31},
                        {"part_3", 170},
                        {"part_4", 208},
                        {"part_5", 248},
                        {"part_6", 286},
                        {"part_7", 306}},
                       {kit::figure::onBone(viceJaws(), kit::figure::kHead),
                        kit::figure::onBone(kit::place("eyePop", "killer_tetecopy13_716",
                                                       kit::At(0, kit::figure::kHeadLift),
                                                       kit::Frames(1, kKillerFrames)),
                                            kit::figure::kHead),
                        kit::place("blood_1", "bloodDropEmitter", kit::At(0, -120),
                                   kit::Frames(kCrushed, kKillerFrames))},
                       inTheVice(),
                       viceStand()});
  deadFromTheCrush(killer);
  lib.add(std::move(killer));
  rt::ClassDef lisa = lisaClip(lib, {"lisa_ob_vice__707",
                                     kLisaFrames,
                                     "turns the vice",
                                     lisaSheet(),
                                     {{"part_1", 2}},
                                     {},
                                     turningTheHandle()});
  lisa.make = frameCopy(kArm);
  lib.add(std::move(lisa));
  lib.add(armClass());
}

}  // namespace qm::actors
