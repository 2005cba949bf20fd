// Lisa's axe clips: the first blow that leaves the axe in the body, the mask knocked off, the
// chop that the blow count answers, the limb thrown away and the new grip on the axe.
#include <vector>

#include "actors/axe_chop.h"
#include "actors/figures.h"
#include "actors/groups.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

using namespace qm::cues;

namespace {

constexpr int kChopFrames = 59;
constexpr int kChop = 28;

std::span<const rt::CueRow> firstBlowSheet() {
  static const std::vector<rt::CueRow> sheet{
      {8, {lisaFace(12)}},
      {37, {sound(16)}},
      {43, {sound(670)}},
      {70, {resume(), sound(14), sound(684)}},
      {95, {resume(), floorBlood(), shake(30), obHand(0), sound(150), sound(146)}},
      {124, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> maskSheet() {
  static const std::vector<rt::CueRow> sheet{
      {15, {killer(1), sound(666)}},
      {37, {siblingTo("maskFly", 2), killer(3), obHand(4), set("obHandRotation", 0), sound(662)}},
      {89, {resume(), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> chopSheet() {
  static const std::vector<rt::CueRow> sheet{
      {15, {hook("lisaScream", &chop::scream)}},
      {23, {sound(14)}},
      {kChop,
       {sound(146), sound(424, 3), sound(58, 3), hook("blowSound", &chop::blowSound), shake(25),
        kickY(-50), floorBlood(), hook("chopReaction", &chop::reaction)}},
      {kChopFrames, {hook("axeLeft", &chop::axeLeft), resume(), obHand(1), hold()}},
  };
  return sheet;
}

std::span<const rt::CueRow> throwSheet() {
  static const std::vector<rt::CueRow> sheet{{110, {obHand(1), resume(), hold()}}};
  return sheet;
}

std::span<const rt::CueRow> gripSheet() {
  static const std::vector<rt::CueRow> sheet{{5, {obHand(4)}}, {21, {resume(), hold()}}};
  return sheet;
}

// She walks up to him with the axe before she swings it.
Poses firstBlow() {
  return {{1, "walkA"},  {8, "walkB"},      {15, "walkA"},     {22, "walkB"},
          {29, "carry"}, {60, "swingBack"}, {88, "swingBack"}, {95, "chop", rt::Ease::In},
          {100, "chop"}, {118, "stand"},    {124, "stand"}};
}
// The mask knocked off, she takes the axe by its handle where it sticks out of his chest.
Poses mask() {
  return {{1, "stand"},       {15, "strike"}, {30, "reachChest"},
          {37, "reachChest"}, {60, "carry"},  {89, "carry"}};
}
// The chop brought down on `blow`: his shoulder, his hip or his neck.
Poses chopping(const char* blow) {
  return {{1, "carry"},
          {18, "swingBack"},
          {kChop, blow, rt::Ease::In},
          {45, blow},
          {kChopFrames, "carry"}};
}
// Held up over her head from `from` until she flings it down at his feet: she shakes it at
// him, looks up at it as it drips, and shakes it again.
constexpr int kFling = 104;
void holdAloft(Poses& p, int from) {
  constexpr int kShake = 5;
  for (int i = 0; i < 4; ++i)
    p.push_back({from + 6 + i * kShake, i % 2 == 0 ? "holdUpShakeA" : "holdUpShakeB"});
  p.push_back({from + 36, "holdUpLook"});
  p.push_back({kFling - 24, "holdUpLook"});
  for (int i = 0; i < 3; ++i)
    p.push_back({kFling - 17 + i * kShake, i % 2 == 0 ? "holdUpShakeB" : "holdUpShakeA"});
  p.push_back({kFling, "swingBack"});
  p.push_back({108, "strike", rt::Ease::In});
  p.push_back({110, "strike"});
}
// She reaches for the limb as the scene hands it to her (her frame 21), then snatches it up
// behind her at once and holds it there until she flings it down at his feet, so that it lies
// across him for as few frames as may be.
Poses throwing() {
  Poses p{{1, "carry"}, {14, "reachMid"}, {21, "reachMid"}, {27, "swingBack", rt::Ease::Out}};
  holdAloft(p, 27);
  return p;
}
// A cut leg she picks up from the floor where it fell, bent to it, and swings up behind her.
Poses throwingLow() {
  Poses p{{1, "carry"},
          {14, "reachLow"},
          {21, "reachLow"},
          {29, "reachMid", rt::Ease::Out},
          {35, "swingBack"}};
  holdAloft(p, 35);
  return p;
}
Poses gripping() {
  return {{1, "reachLow"}, {10, "crouch"}, {21, "carry"}};
}
// The axe taken down from its hook over her reach: she jumps for it, her hands on it as it
// comes into them (frame 5) and until it leaves the wall, and lands with it.
Poses takingDown() {
  return {{1, "crouch"},
          {4, "jumpReach", rt::Ease::Out},
          {11, "jumpReach"},
          {15, "crouch", rt::Ease::In},
          {21, "carry"}};
}
// The axe taken back out of him where it is left, her hands on its handle in front of her.
Poses pulling() {
  return {{1, "reachChest"}, {6, "reachChest"}, {12, "swingBack", rt::Ease::Out}, {21, "carry"}};
}

}  // namespace

void addLisaAxe(rt::ClassLibrary& lib) {
  lib.add(lisaClip(
      lib, {"lisa_ob_axe__929", 124, "axe: first blow", firstBlowSheet(), {}, {}, firstBlow()}));
  lib.add(
      lisaClip(lib, {"lisa_ob_axe_part2_942", 89, "axe: the mask", maskSheet(), {}, {}, mask()}));
  // Each chop places a fresh blast where it lands, which plays the segment of the blow count.
  struct Chop {
    const char* clip;
    const char* blow;
    double blastY;
  };
  for (const Chop& c : {Chop{"lisa_ob_axe_part3_943", "chopShoulder", -108},
                        Chop{"lisa_ob_axe_chopLow", "chopLow", -62},
                        Chop{"lisa_ob_axe_chopNeck", "chopHigh", -122}})
    lib.add(lisaClip(lib, {c.clip,
                           kChopFrames,
                           "axe: chop",
                           chopSheet(),
                           {},
                           {kit::place("blast", "Symbol371_945", kit::At(84, c.blastY),
                                       kit::Frames(kChop, kChopFrames))},
                           chopping(c.blow)}));
  lib.add(lisaClip(lib,
                   {"lisa_ob_axe_part4_944", 110, "axe: throw", throwSheet(), {}, {}, throwing()}));
  lib.add(lisaClip(
      lib, {"lisa_ob_axe_throwLow", 110, "axe: throw", throwSheet(), {}, {}, throwingLow()}));
  lib.add(
      lisaClip(lib, {"lisa_ob_axe_part5_946", 21, "axe: grip", gripSheet(), {}, {}, gripping()}));
  lib.add(lisaClip(lib, {"lisa_ob_axe_pull", 21, "axe: pull", gripSheet(), {}, {}, pulling()}));
  lib.add(lisaClip(
      lib, {"lisa_ob_axe_takeDown", 21, "axe: take down", gripSheet(), {}, {}, takingDown()}));
}

}  // namespace qm::actors
