// Lisa's body parts: head, arm, hand, held object, shirt blood, mask and two invisible pieces.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "actors/faces.h"
#include "actors/figures.h"
#include "actors/follower.h"
#include "actors/groups.h"
#include "actors/hooks.h"
#include "content/art_kit.h"
#include "content/cue_vocabulary.h"
#include "content/face.h"
#include "content/prop_art.h"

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

using kit::props::Object;

// What each value of `obHand` puts in her hand (frame 1: nothing), and its size.
struct Held {
  Object object;
  double w, length;
  const char* name = nullptr;  // drawn by a named art child
};
constexpr std::array<Held, kObjects + 1> kHeldObjects{{
    {},
    {},
    {Object::SledgeHammer, 26, 64, "sledgeHammer"},
    {Object::Shovel, 18, 64},
    {Object::Axe, 22, 48},
    {Object::Hammer, 20, 34, "hammer"},
    {Object::Stake, 10, 46},
    {Object::Scalpel, 6, 20},
    {Object::Tongs, 8, 24},
    {Object::Whip, 16, 40, "whip"},
    {Object::PaintCan, 18, 20},
    {Object::Machete, 9, 48},  // as broad as the one on the floor
    {Object::Glove, 14, 16},
    {Object::TarBucket, 30, 32, "hotTar"},
    {Object::FeatherBag, 30, 36},
    {Object::Torch, 10, 30},
    {Object::Crowbar, 10, 50, "crowbar"},
    {Object::Limb, 14, 40},
    {Object::Limb, 16, 52},
    {Object::Limb, 16, 8, "killerHead"},
    {Object::Brain, 22, 18},
}};

std::span<const rt::CueRow> hideOnAppearing() {
  static const std::vector<rt::CueRow> sheet{{1, {hideSelf()}}};
  return sheet;
}
std::span<const rt::CueRow> clearOnAppearing() {
  static const std::vector<rt::CueRow> sheet{{1, {hook("clear alpha", &hooks::clearAlpha)}}};
  return sheet;
}

void addHead(rt::ClassLibrary& lib) {
  rt::ClassDef eyes =
      kit::makeClass("Lisa_eyes", kEyeFrames, kit::art(lib, kit::face::blinkingEyes(lib)));
  eyes.cues = kit::stopOnFirstFrame();
  lib.add(std::move(eyes));
  for (const auto& [name, faces] : {std::pair{std::string_view("Lisa_tete_413"), lisaFaces()},
                                    std::pair{kCorneredLisaHead, corneredLisaFaces()}}) {
    rt::ClassDef head = kit::makeClass(
        std::string(name), kFaces, kit::art(lib, kit::face::headFrames(lib, kLisaHeadLook, faces)),
        {kit::place("eyes_1", "Lisa_eyes", kit::At(0, kit::face::kEyesY), kit::Frames(1, 8))});
    head.make = follower(kHead);
    lib.add(std::move(head));
  }
}

rt::Shape outlined(rt::Shape s) {
  s.stroke = c::kDark;
  s.strokeWidth = 1.5f;
  return s;
}

// The upper arm from the shoulder: bare (frame 1) or in her sleeve (frame 2); the open hand
// (frame 1) or the hand closed on what it holds.
void addArmAndHand(rt::ClassLibrary& lib) {
  const auto upperArm = [&lib](rt::Colour colour, int frame) {
    return kit::onFrame(
        outlined(kit::polygon(
            lib, {{-5.5, 0}, {0, -5.5}, {5.5, 0}, {4.5, 26}, {0, 30.5}, {-4.5, 26}}, colour)),
        frame);
  };
  rt::ClassDef arm = kit::makeClass(
      "Lisa_bras1_411", 2, kit::art(lib, {upperArm(c::kLisaSkin, 1), upperArm(c::kLisa, 2)}));
  arm.make = follower(kArm);
  lib.add(std::move(arm));
  rt::ClassDef hand = kit::makeClass(
      "Lisa_main2copy4_398", kObjects,
      kit::art(
          lib,
          {kit::onFrames(kit::ellipse(-4.5, -1, 9, 11, c::kLisaSkin, c::kDark, 1.5f), 1, 1),
           kit::onFrames(kit::ellipse(-5, -1, 10, 9, c::kLisaSkin, c::kDark, 1.5f), 2, kObjects),
           kit::onFrames(kit::line(lib, {{-3, 5}, {3, 5}}, c::kDark, 1), 2, kObjects)}));
  hand.make = follower(kHand);
  lib.add(std::move(hand));
}

// The killer's limb cut off by the axe, held by its hand or foot, the cut end bloody, the bone
// showing: an arm (17), a leg (18); or his head that the last blow takes (19), held up by the
// bleeding neck, upright when her arm is raised (the head is an art child).
constexpr int kSeveredHead = 19;
constexpr double kHeadDrop = 18;  // from her grip to the centre of the head
std::vector<rt::Shape> killerLimb(int f, double w, double length) {
  constexpr rt::Colour trousers{44, 36, 38, 255}, shoes{22, 18, 18, 255};
  const bool leg = f == 18;
  const double end = 0.28 * length;  // the hand or foot at the grip
  std::vector<rt::Shape> out;
  const rt::Colour cloth = leg ? trousers : c::kKiller;
  if (f != kSeveredHead)
    out.push_back(kit::rect(-w / 2, end - 2, w, length - end, cloth, c::kDark, 1.5f));
  if (leg)
    out.push_back(kit::rect(-w / 2 - 2, -4, w + 6, end + 2, shoes, c::kDark, 1.5f));
  else if (f == 17)
    out.push_back(kit::ellipse(-w / 2 + 1, -4, w - 2, end + 2, c::kKillerSkin, c::kDark, 1.5f));
  out.push_back(kit::ellipse(-w / 2 - 1, length - 6, w + 2, 9, c::kBlood, c::kDark, 1));
  out.push_back(kit::ellipse(-2.5, length - 4, 5, 4, kit::palette::kBone));
  out.push_back(kit::rect(-w / 2 + 1, length, 3, 7, c::kBlood));  // dripping
  return out;
}

// The object in her hand, reaching along her forearm; the named ones are art children.
void addHeldObject(rt::ClassLibrary& lib) {
  std::vector<rt::Shape> shapes;
  std::vector<rt::Placement> named;
  for (int f = 2; f <= kObjects; ++f) {
    const Held& h = kHeldObjects[std::size_t(f)];
    std::vector<rt::Shape> drawn =
        h.object == Object::Limb ? killerLimb(f, h.w, h.length)
        : h.object == Object::Stake  // gripped near its top, the point down the forearm
            ? kit::props::draw(lib, h.object,
                               {.w = h.w, .h = h.length, .centre = {0, h.length / 2 - 12}})
            : kit::props::held(lib, h.object, h.w, h.length);
    if (h.object == Object::Torch) {  // lit in the oven: a steady flame off its head
      drawn.push_back(kit::polygon(lib, {{-8, 24}, {8, 24}, {6, 36}, {0, 52}, {-6, 36}}, c::kFire));
      drawn.push_back(kit::polygon(lib, {{-4, 25}, {4, 25}, {0, 40}}, {255, 226, 90}));
    }
    if (h.name) {
      const std::string cls = std::string("lisa_held_") + h.name;
      rt::ClassDef d = kit::makeClass(cls, 1, kit::art(lib, std::move(drawn)));
      if (f == kSeveredHead) {
        rt::Placement head =
            kit::place("", std::string(kDeadHead), kit::At(0, kHeadDrop), kit::Frames(1, 1));
        head.keys.front().rotation = 180;
        d.placements.push_back(std::move(head));
      }
      lib.add(std::move(d));
      named.push_back(kit::place(h.name, cls, kit::At(0, 0), kit::Frames(f, f)));
      continue;
    }
    for (const rt::Shape& x : drawn) shapes.push_back(kit::onFrame(x, f));
  }
  rt::ClassDef held =
      kit::makeClass("Symbol109_387", kObjects, kit::art(lib, std::move(shapes)), named);
  held.make = follower(kHeld);
  // The same object as it falls from her hand as she walks off: its frame is set once, not
  // followed, since her hand is empty by the time it lies on the floor.
  rt::ClassDef dropped = held;
  dropped.name = "lisa_dropped_held";
  dropped.make = {};
  lib.add(std::move(dropped));
  lib.add(std::move(held));
}

// His blood flung over her dress, more drops stage by stage (spatter, not a wound of hers);
// the surgery mask over her mouth (frame 1) or the welder's mask over her face (frame 2).
void addShirtAndMask(rt::ClassLibrary& lib) {
  struct Drop {
    double x, y, r;
  };
  static constexpr Drop kDrops[] = {{-9, -6, 2.2}, {6, -10, 1.6}, {-2, 4, 1.8},  {10, 2, 2.4},
                                    {-12, 8, 1.4}, {3, -2, 1.2},  {-6, 14, 2},   {8, 12, 1.5},
                                    {0, -14, 1.3}, {-10, -12, 1}, {12, -6, 1.1}, {-4, 20, 1.6}};
  std::vector<rt::Shape> blood;
  for (int f = 2; f <= kShirtStages; ++f) {
    const std::size_t n = std::min(std::size(kDrops), std::size_t(3 * (f - 1)));
    for (std::size_t i = 0; i < n; ++i) {
      const Drop& d = kDrops[i];
      blood.push_back(
          kit::onFrame(kit::ellipse(d.x - d.r, d.y - d.r, 2 * d.r, 2.4 * d.r, c::kBlood), f));
      if (i % 3 == 0 && f >= 4)  // a run down the dress
        blood.push_back(kit::onFrame(kit::ellipse(d.x - 0.6, d.y, 1.2, 3 * d.r + f, c::kBlood), f));
    }
  }
  rt::ClassDef shirt =
      kit::makeClass("bloodShirt11_410", kShirtStages, kit::art(lib, std::move(blood)));
  shirt.make = follower(kShirt);
  lib.add(std::move(shirt));
  const rt::Colour gauze{190, 215, 230, 255}, visor{40, 60, 70, 255};
  rt::ClassDef mask = kit::makeClass(
      "medicalMask_416", 2,
      kit::art(lib, {kit::onFrame(kit::rect(-11, 0, 22, 10, gauze, c::kDark, 1), 1),
                     kit::onFrame(kit::line(lib, {{-11, 2}, {-14, -4}}, c::kDark, 1), 1),
                     kit::onFrame(kit::rect(-14, -20, 28, 28, c::kSteel, c::kDark, 1.5f), 2),
                     kit::onFrame(kit::rect(-10, -12, 20, 8, visor), 2)}));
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
