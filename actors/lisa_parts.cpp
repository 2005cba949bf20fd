// Lisa's body parts: head, arm, hand, held object, shirt blood, mask and two invisible pieces.
#include <array>
#include <string>
#include <vector>

#include "actors/faces.h"
#include "actors/follower.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"

namespace qm::actors {

namespace c = kit::cast;
using namespace qm::cues;

namespace {

constexpr int kFaces = 21;
constexpr int kObjects = 20;
constexpr int kShirtStages = 6;

const FollowSetup kHead{.frameField = "faceLisa", .blinks = true};
const FollowSetup kArm{.frameField = "clothesLisa", .readOnce = true};
const FollowSetup kHand{.frameField = "obHand", .readOnce = true};
const FollowSetup kHeld{.frameField = "obHand", .rotationField = "obHandRotation"};
const FollowSetup kShirt{.frameField = "bloodShirtLisa"};
const FollowSetup kMask{.frameField = "medicalMaskType", .showFlag = "medicalMaskOn"};

// What each value of `obHand` puts in her hand (frame 1: nothing).
constexpr std::array<const char*, kObjects + 1> kObjectNames{
    "",         "",       "sledge",  "shovel", "axe",     "hammer", "stake",
    "tool 1",   "tool 2", "whip",    "paint",  "machete", "glove",  "tar",
    "feathers", "torch",  "crowbar", "arm",    "leg",     "limb",   "brain"};

std::span<const rt::CueRow> hideOnAppearing() {
  static const std::vector<rt::CueRow> sheet{{1, {hideSelf()}}};
  return sheet;
}
std::span<const rt::CueRow> clearOnAppearing() {
  static const std::vector<rt::CueRow> sheet{{1, {hook("clear alpha", &hooks::clearAlpha)}}};
  return sheet;
}

void addHead(rt::ClassLibrary& lib) {
  rt::ClassDef eyes = kit::makeClass("Lisa_eyes", kEyeFrames, kit::art(lib, eyeFrames()));
  eyes.cues = kit::stopOnFirstFrame();
  lib.add(std::move(eyes));
  rt::ClassDef head = kit::makeClass(
      "Lisa_tete_413", kFaces, kit::art(lib, faceFrames(lib, kFaces, c::kLisaSkin, c::kHair)),
      {kit::place("eyes_1", "Lisa_eyes", kit::At(0, -2), kit::Frames(1, 8))});
  head.make = follower(kHead);
  lib.add(std::move(head));
}

void addArmAndHand(rt::ClassLibrary& lib) {
  rt::ClassDef arm =
      kit::makeClass("Lisa_bras1_411", 2,
                     kit::art(lib, {kit::onFrames(kit::rect(-5, 0, 10, 30, c::kLisaSkin), 1, 1),
                                    kit::onFrames(kit::rect(-5, 0, 10, 30, c::kLisa), 2, 2)}));
  arm.make = follower(kArm);
  lib.add(std::move(arm));
  rt::ClassDef hand = kit::makeClass(
      "Lisa_main2copy4_398", kObjects,
      kit::art(lib, {kit::onFrames(kit::ellipse(-5, -5, 10, 10, c::kLisaSkin), 1, 1),
                     kit::onFrames(kit::ellipse(-4, -4, 8, 8, c::kLisaSkin, c::kDark, 1), 2,
                                   kObjects)}));
  hand.make = follower(kHand);
  lib.add(std::move(hand));
}

void addHeldObject(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> shapes;
  for (int f = 2; f <= kObjects; ++f) {
    shapes.push_back(kit::onFrames(kit::rect(-3, -30, 6, 44, c::kSteel, c::kDark, 1), f, f));
    shapes.push_back(
        kit::onFrames(kit::label(lib, 4, -30, 50, 10, kObjectNames[f], 8, kit::cast::kInk), f, f));
  }
  std::vector<rt::Placement> named;
  for (auto [name, frame] :
       {std::pair{"sledgeHammer", 2}, {"hammer", 5}, {"whip", 9}, {"hotTar", 13}, {"crowbar", 16}})
    named.push_back(kit::place(name, "lisa_held_art", kit::At(0, -30), kit::Frames(frame, frame)));
  lib.add(kit::makeClass("lisa_held_art", 1, kit::art(lib, {kit::rect(-8, -6, 16, 10, c::kDark)})));
  rt::ClassDef held =
      kit::makeClass("Symbol109_387", kObjects, kit::art(lib, std::move(shapes)), named);
  held.make = follower(kHeld);
  lib.add(std::move(held));
}

void addShirtAndMask(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> blood;
  for (int f = 2; f <= kShirtStages; ++f)
    blood.push_back(kit::onFrames(kit::ellipse(-4 * f, -3 * f, 8 * f, 6 * f, c::kBlood), f, f));
  rt::ClassDef shirt =
      kit::makeClass("bloodShirt11_410", kShirtStages, kit::art(lib, std::move(blood)));
  shirt.make = follower(kShirt);
  lib.add(std::move(shirt));
  rt::ClassDef mask =
      kit::makeClass("medicalMask_416", 2,
                     kit::art(lib, {kit::onFrames(kit::rect(-11, 0, 22, 10, c::kMask), 1, 1),
                                    kit::onFrames(kit::rect(-12, -2, 24, 14, c::kSteel), 2, 2)}));
  mask.make = follower(kMask);
  lib.add(std::move(mask));
}

void addInvisiblePieces(rt::ClassLibrary& lib) {
  rt::ClassDef hidden =
      kit::makeClass("Symbol107_388", 1, kit::art(lib, {kit::rect(-4, -4, 8, 8, c::kDark)}));
  hidden.cues = hideOnAppearing();
  lib.add(std::move(hidden));
  rt::ClassDef clear =
      kit::makeClass("Symbol80_418", 1, kit::art(lib, {kit::rect(-4, -4, 8, 8, c::kDark)}));
  clear.cues = clearOnAppearing();
  lib.add(std::move(clear));
}

}  // namespace

void addLisaParts(rt::ClassLibrary& lib) {
  addHead(lib);
  addArmAndHand(lib);
  addHeldObject(lib);
  addShirtAndMask(lib);
  addInvisiblePieces(lib);
}

}  // namespace qm::actors
