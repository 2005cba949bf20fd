/*
 * Holds the expressions of the three characters' heads as tables in which position is meaning: row
 * n, counted from 1, is face n. Two further tables start as copies of the killer's and Lisa's and
 * then overwrite a few rows, so they keep the length and numbering of the table they came from.
 * The tables are static, built on the first call and returned as spans, so callers own nothing.
 * Inserting or removing a row renumbers the faces after it; new ones belong at the end.
 */
#include "actors/faces.h"

#include <vector>

#include "content/art_kit.h"
#include "content/roles.h"

namespace qm::actors {

using namespace kit::face;

// The header's extern declaration gives these constants external linkage; a namespace-scope const
// is otherwise private to its file. Without that include here, users elsewhere would fail to link.
const HeadLook kKillerHeadLook = kit::figure::headLook(kit::figure::Role::Killer);
const HeadLook kLisaHeadLook = kit::figure::headLook(kit::figure::Role::Lisa);
const HeadLook kPatrickHeadLook = kit::figure::headLook(kit::figure::Role::Patrick);

namespace {

// Patrick's table does not use it. The suffering variant drops it from faces 1, 2, 3, 5 and 8,
// which leaves only 4, 6 and 7 blinking there.
constexpr Eyes B = Eyes::Blinking;  // faces 1 to 8: the eyes clip blinks

}  // namespace

std::span<const Expression> killerFaces() {
  // Static storage keeps the returned span valid after the call. Rows without a fourth value take
  // the default mark of Expression. Face 10, for example, is faces[9]: squinting eyes, angry
  // brows, bared teeth.
  static const Expression faces[] = {
      {B, Brows::Calm, Mouth::Flat},                                 // 1 calm
      {B, Brows::Angry, Mouth::Grin},                                // 2 sneering
      {B, Brows::Raised, Mouth::Smile},                              // 3 smirking
      {B, Brows::Angry, Mouth::Teeth},                               // 4 angry
      {B, Brows::Raised, Mouth::Open},                               // 5 surprised
      {B, Brows::Worried, Mouth::Frown},                             // 6 worried
      {B, Brows::Raised, Mouth::Flat},                               // 7 startled
      {B, Brows::Calm, Mouth::Smile},                                // 8 smug
      {Eyes::Shut, Brows::Worried, Mouth::Teeth},                    // 9 in pain
      {Eyes::Squint, Brows::Angry, Mouth::Teeth},                    // 10 straining
      {Eyes::Wide, Brows::Raised, Mouth::Scream},                    // 11 shocked
      {Eyes::Rolled, Brows::None, Mouth::Open},                      // 12 dazed
      {Eyes::Dead, Brows::None, Mouth::Tongue},                      // 13 dead
      {Eyes::Wide, Brows::Worried, Mouth::Scream, Mark::Blood},      // 14 dying scream
      {Eyes::Wide, Brows::Worried, Mouth::Open},                     // 15 terrified
      {Eyes::Shut, Brows::Worried, Mouth::Frown, Mark::Tears},       // 16 crying
      {Eyes::Squint, Brows::Worried, Mouth::Teeth},                  // 17 grimacing
      {Eyes::Shut, Brows::Worried, Mouth::Open, Mark::Tears},        // 18 sobbing
      {Eyes::Shut, Brows::Angry, Mouth::Scream},                     // 19 in agony
      {Eyes::Squint, Brows::Worried, Mouth::Scream},                 // 20 howling
      {Eyes::Wide, Brows::Angry, Mouth::Scream},                     // 21 raging
      {Eyes::Shut, Brows::Calm, Mouth::Frown},                       // 22 wincing
      {Eyes::Squint, Brows::Worried, Mouth::Scream, Mark::Burnt},    // 23 burnt
      {Eyes::Shut, Brows::Worried, Mouth::Scream, Mark::Burnt},      // 24 burnt worse
      {Eyes::Rolled, Brows::Worried, Mouth::Scream, Mark::Charred},  // 25 charred
      {Eyes::Squint, Brows::Worried, Mouth::Open, Mark::Blood},      // 26 bleeding
      {Eyes::Wide, Brows::Worried, Mouth::Teeth, Mark::Blood},       // 27 bleeding, clenched
      {Eyes::Rolled, Brows::None, Mouth::Flat, Mark::Blood},         // 28 dazed, bleeding
      {Eyes::Squint, Brows::Worried, Mouth::Tongue},                 // 29 sick
      {Eyes::Squint, Brows::Angry, Mouth::Grin},                     // 30 leering
      {Eyes::Shut, Brows::Worried, Mouth::Open},                     // 31 groaning
      {Eyes::Rolled, Brows::None, Mouth::Open, Mark::Charred},       // 32 charred, dying
      {Eyes::Squint, Brows::Worried, Mouth::Scream, Mark::Blood},    // 33 cut, screaming
      {Eyes::Wide, Brows::Worried, Mouth::Tongue},                   // 34 choking
      {Eyes::Wide, Brows::Raised, Mouth::Scream, Mark::Blood},       // 35 screaming, bleeding
      {Eyes::Shut, Brows::Angry, Mouth::Teeth, Mark::Blood},         // 36 hurt, bleeding
      {Eyes::Rolled, Brows::Worried, Mouth::Flat},                   // 37 fainting
      {Eyes::Squint, Brows::Worried, Mouth::Frown, Mark::Tears},     // 38 hurt, in tears
  };
  // The span takes its length from the array type, 38 here, so a row added at the end needs no
  // count changed.
  return faces;
}

std::span<const Expression> sufferingKillerFaces() {
  // The lambda runs once, on the first call; later calls get the same storage. The spans handed
  // out point into the vector's buffer, so it must not be resized afterwards, which const
  // enforces.
  static const std::vector<Expression> faces = [] {
    // Both calls return a span over the same static array, so begin and end belong to one range.
    // That would not hold if the table were rebuilt on each call.
    std::vector<Expression> f(killerFaces().begin(), killerFaces().end());
    // Indices are face numbers less one. Faces not assigned here keep the killer's usual look,
    // such as face 4, angry with bared teeth.
    f[0] = {Eyes::Shut, Brows::Worried, Mouth::Teeth};     // 1 in pain
    f[1] = {Eyes::Squint, Brows::Worried, Mouth::Scream};  // 2 howling
    f[2] = {Eyes::Wide, Brows::Worried, Mouth::Open};      // 3 terrified
    f[4] = {Eyes::Wide, Brows::Raised, Mouth::Scream};     // 5 shrieking
    f[7] = {Eyes::Shut, Brows::Worried, Mouth::Open};      // 8 groaning
    f[12] = {Eyes::Wide, Brows::Worried, Mouth::Scream};   // 13 aghast: the tar, the spikes
    f[29] = {Eyes::Squint, Brows::Worried, Mouth::Teeth, Mark::Blood};   // 30 bleeding, gritting
    // The killer's own face 32 has the same rolled eyes but is charred; here blood replaces the
    // charring.
    f[31] = {Eyes::Rolled, Brows::Worried, Mouth::Scream, Mark::Blood};  // 32 dying, stabbed
    return f;
  }();
  return faces;
}

std::span<const Expression> lisaFaces() {
  // Laid out like the killer's table, but the numbers are not shared: face 13 is rage here and
  // dead there, so a face number means something only together with its character.
  static const Expression faces[] = {
      {B, Brows::Calm, Mouth::Smile},                            // 1 smiling
      {B, Brows::Calm, Mouth::Flat},                             // 2 calm
      {B, Brows::Worried, Mouth::Flat},                          // 3 worried
      {B, Brows::Raised, Mouth::Open},                           // 4 surprised
      {B, Brows::Worried, Mouth::Open},                          // 5 scared
      {B, Brows::Angry, Mouth::Smile},                           // 6 grimly pleased
      {B, Brows::Raised, Mouth::Smile},                          // 7 pleased
      {B, Brows::Worried, Mouth::Frown},                         // 8 sad
      {Eyes::Shut, Brows::Worried, Mouth::Frown, Mark::Tears},   // 9 weeping
      {Eyes::Squint, Brows::Angry, Mouth::Flat},                 // 10 grim
      {Eyes::Squint, Brows::Calm, Mouth::Smile},                 // 11 cold smile
      {Eyes::Shut, Brows::Angry, Mouth::Teeth},                  // 12 effort
      {Eyes::Wide, Brows::Angry, Mouth::Scream},                 // 13 rage
      {Eyes::Squint, Brows::Raised, Mouth::Grin},                // 14 gleeful
      {Eyes::Open, Brows::Calm, Mouth::Open},                    // 15 speaking
      {Eyes::Shut, Brows::Worried, Mouth::Scream, Mark::Tears},  // 16 crying out
      {Eyes::Squint, Brows::Angry, Mouth::Frown},                // 17 taking aim
      {Eyes::Wide, Brows::Worried, Mouth::Open},                 // 18 terrified
      {Eyes::Wide, Brows::Raised, Mouth::Flat},                  // 19 startled
      {Eyes::Squint, Brows::Worried, Mouth::Teeth},              // 20 struggling
      {Eyes::Shut, Brows::Angry, Mouth::Scream},                 // 21 yelling
  };
  return faces;
}

std::span<const Expression> corneredLisaFaces() {
  static const std::vector<Expression> faces = [] {
    std::vector<Expression> f(lisaFaces().begin(), lisaFaces().end());
    // Copies a row within the new table, so face 11 follows any later edit to Lisa's face 18.
    // Index 17 needs at least 18 rows, which the 21 satisfy; the vector's index operator does not
    // check.
    f[10] = f[17];  // 11: no smile while the saw comes at her, terrified
    return f;
  }();
  return faces;
}

std::span<const Expression> patrickFaces() {
  constexpr Eyes O = Eyes::Open;  // he does not blink
  // Faces 10 and 14 are the same expression but need separate rows, since dropping one would shift
  // the numbers after it.
  static const Expression faces[] = {
      {O, Brows::Calm, Mouth::Flat},               // 1 calm
      {O, Brows::Calm, Mouth::Smile},              // 2
      {O, Brows::Raised, Mouth::Flat},             // 3
      {O, Brows::Worried, Mouth::Frown},           // 4 worried
      {O, Brows::Angry, Mouth::Flat},              // 5
      {Eyes::Shut, Brows::Worried, Mouth::Teeth},  // 6 in pain
      {O, Brows::Angry, Mouth::Teeth},             // 7
      {O, Brows::Raised, Mouth::Smile},            // 8
      {Eyes::Squint, Brows::Calm, Mouth::Flat},    // 9
      {O, Brows::Worried, Mouth::Open},            // 10 whispering her name
      {Eyes::Wide, Brows::Worried, Mouth::Flat},   // 11 wary, looking out for him
      {Eyes::Squint, Brows::Angry, Mouth::Teeth},  // 12
      {Eyes::Shut, Brows::Calm, Mouth::Smile},     // 13
      {O, Brows::Worried, Mouth::Open},            // 14
      {Eyes::Shut, Brows::Worried, Mouth::Frown},  // 15
      {Eyes::Wide, Brows::Raised, Mouth::Scream},  // 16 shocked
  };
  return faces;
}

}  // namespace qm::actors
