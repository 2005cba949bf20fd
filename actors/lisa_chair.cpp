// Lisa tied to the chair in the intro: she struggles, sees the caged dog and frees herself.
// The intro drives her by path (parts 1, 3, 4), the cage piece sends parts 5 and 7.
#include <utility>
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/prop_art.h"
#include "content/roles.h"
#include "runtime/number_fields_clip.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFrames = 600;  // the intro replaces her some 60 frames after her last cue
constexpr int kFreed = 441;   // part 7: she stands up

const rt::NumberFieldNames kMarks{{"alreadySawDog", "lisaForceLiberate_1", "lisaForceLiberate_2"}};

// "part_1" runs into the quiet loop of "part_2"; part 3 struggles (screaming the first time) and
// plays the intro on at 300; part 4 sees the dog, and from then on part 3 loops through part 32.
// Freed by part 7, she resumes the intro at 530 and holds on her last frame.
std::span<const rt::CueRow> chairSheet() {
  static const std::vector<rt::CueRow> sheet{
      {1, {setOwn("alreadySawDog", 1), lisaFace(9), hold()}},
      {13, {lisaFace(2)}},
      {68, {lisaFace(18)}},
      {73, {sound(654)}},
      {82, {lisaFace(17)}},
      {90, {lisaFace(18)}},
      {121, {sound(656)}},
      {130, {lisaFace(16), sound(736)}},
      {200, {to("part_2")}},
      {208, {lisaFace(8)}},
      {209, {lisaFace(17)}},
      {220, {firstTimeSound("lisaForceLiberate_1", 738)}},
      {246, {lisaFace(9)}},
      {253, {firstTimeSound("lisaForceLiberate_2", 740), lisaFace(21)}},
      {289, {ifOwn("alreadySawDog", 2, "part_32")}},
      {299, {ifOwn("alreadySawDog", 2, "part_32")}},
      {300, {playParent(), hold()}},
      {305, {sound(658), lisaFace(20)}},
      {349, {lisaFace(4), setOwn("alreadySawDog", 2)}},
      {377, {sound(742)}},
      {384, {lisaFace(20)}},
      {420, {to("part_3")}},
      {426, {lisaFace(4)}},
      {429, {sound(476)}},
      {440, {to("part_6")}},
      {444, {sound(714)}},
      {448, {lisaFace(11)}},
      {490, {sound(474)}},
      {495, {lisaFace(2)}},
      {530, {resume()}},
      {kFrames, {hold()}},  // stands freed until the hub replaces the intro, paused or not
  };
  return sheet;
}

constexpr int kChairGone = 530;  // the level's chair stands there again once she has gone

// The chair under her, until she walks away from it: the level's chair, its feet on the floor
// a seat's height below her.
constexpr double kSeatUp = 16;  // the intro seats her this much above the floor
std::vector<rt::Shape> chairArt(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> chair = kit::props::draw(lib, kit::props::Object::Chair,
                                                  {.w = 60, .h = 80, .centre = {0, kSeatUp - 40}});
  for (rt::Shape& s : chair) s = kit::onFrames(s, 1, kChairGone);
  return chair;
}

constexpr double kStepOff = 34;  // standing up she steps off beside the chair, not into it

// Tied: straining at the ropes in the loops, quiet in part 2; from part 5 she works her hands
// free and pulls at the rope; freed at part 7 she stands up.
Poses tiedToTheChair() {
  Poses p{{1, "sitTied"},      {13, "sitTied"},     {68, "sitStrainA"},  {82, "sitStrainB"},
          {90, "sitStrainA"},  {130, "sitStrainB"}, {150, "sitTied"},    {175, "sitSlump"},
          {200, "sitTied"},    {209, "sitStrainA"}, {220, "sitStrainB"}, {235, "sitStrainA"},
          {253, "sitStrainB"}, {270, "sitStrainA"}, {289, "sitTied"},    {300, "sitTied"},
          {305, "sitStrainB"}, {330, "sitTied"},    {349, "sitTied"},    {350, "sitStrainA"},
          {377, "sitStrainB"}, {400, "sitStrainA"}, {420, "sitTied"},    {421, "sitStrainB"},
          {426, "sitUntieA"},  {430, "sitUntieB"},  {435, "sitUntieA"},  {440, "sitUntieB"},
          {441, "sit"}};
  for (const auto& [frame, pose] : {std::pair{452, "crouch"}, {462, "stand"}, {530, "stand"}})
    p.push_back({frame, pose, rt::Ease::InOut, kStepOff});
  p.push_back({560, "stand"});
  p.push_back({600, "stand"});
  return p;
}

constexpr int kLoosened = 421;  // part 5: she works the rope loose

// The rope round her body: tight, then slipping as she pulls at it; at part 7 it falls off her
// to the floor by the chair, a seat's height below her.
std::vector<rt::Placement> rope() {
  using kit::At;
  using kit::keyAt;
  return {kit::figure::onBone(kit::place("", "lisa_rope", At(0, 0), kit::Frames(1, kLoosened - 1)),
                              kit::figure::kTorso),
          kit::figure::onBone(
              kit::place("", "lisa_rope_loose", At(0, 0), kit::Frames(kLoosened, kFreed - 1)),
              kit::figure::kTorso),
          kit::keyed("", "lisa_rope_dropped", kit::Frames(kFreed, kChairGone),
                     {keyAt(kFreed, At(-4, -40)), keyAt(kFreed + 8, At(-4, kSeatUp))})};
}

void addRope(rt::ClassLibrary& lib) {
  const rt::Colour hemp{196, 170, 110, 255};
  lib.add(kit::makeClass("lisa_rope", 1,
                         kit::art(lib, {kit::rect(-16, -40, 32, 5, hemp, c::kDark, 1),
                                        kit::rect(-16, -24, 32, 5, hemp, c::kDark, 1)})));
  lib.add(kit::makeClass(
      "lisa_rope_loose", 1,
      kit::art(lib, {kit::polygon(lib, {{-18, -30}, {18, -38}, {18, -33}, {-18, -25}}, hemp),
                     kit::polygon(lib, {{-19, -12}, {17, -20}, {17, -15}, {-19, -7}}, hemp)})));
  lib.add(kit::makeClass("lisa_rope_dropped", 1,
                         kit::art(lib, {kit::rect(-34, -4, 30, 4, hemp, c::kDark, 1),
                                        kit::rect(-22, -7, 26, 4, hemp, c::kDark, 1)})));
}

}  // namespace

void addLisaChair(rt::ClassLibrary& lib) {
  addRope(lib);
  rt::ClassDef d = lisaClip(lib, {"lisa_sit_1110",
                                  kFrames,
                                  "the chair",
                                  chairSheet(),
                                  {{"part_1", 2},
                                   {"part_2", 150},
                                   {"part_3", 201},
                                   {"part_4", 301},
                                   {"part_32", 350},
                                   {"part_5", 421},
                                   {"part_6", 430},
                                   {"part_7", kFreed}},
                                  rope(),
                                  tiedToTheChair(),
                                  chairArt(lib)});
  d.make = rt::numberFields(kMarks);
  lib.add(std::move(d));
}

}  // namespace qm::actors
