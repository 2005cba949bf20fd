// Lisa tied to the chair in the intro: she struggles, sees the caged dog and frees herself.
// The intro drives her by path (parts 1, 3, 4), the cage piece sends parts 5 and 7.
#include <vector>

#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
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
  };
  return sheet;
}

// The chair under her and the rope around her until she stands up.
std::vector<rt::Shape> chairArt(rt::ClassLibrary& lib) {
  return {kit::onFrames(kit::rect(-26, -50, 52, 50, c::kWood, c::kDark, 2), 1, kFreed - 1),
          kit::onFrames(kit::rect(-20, -86, 40, 6, c::kWood), 1, kFreed - 1),
          kit::onFrames(kit::rect(-20, -70, 40, 6, c::kWood), 1, kFreed - 1),
          kit::onFrames(kit::label(lib, -60, 18, 120, 10, "tied to the chair", 8, kit::cast::kInk),
                        1, kFreed - 1)};
}

}  // namespace

void addLisaChair(rt::ClassLibrary& lib) {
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
                                  {},
                                  chairArt(lib)});
  d.make = rt::numberFields(kMarks);
  lib.add(std::move(d));
}

}  // namespace qm::actors
