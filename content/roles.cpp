/*
 * Turns a role into a jointed figure and into the body-part clips that ride on its bones. castOf
 * holds the look, scale, side and name of each role; roleFigure combines that with the caller's
 * poses and shapes into one art with a rig. roleParts separately lists the placements, each tied
 * to a bone through onBone, so a clip needs both: the figure supplies the bones that the parts
 * name.
 */
#include "content/roles.h"

#include <string>
#include <utility>

#include "content/art_kit.h"

namespace qm::kit::figure {

namespace {

struct Cast {
  Kind kind;
  Look look;
  float scale;
  bool facesLeft;
  std::string_view name;
  double top;  // above the head, where the name goes
};

const DogLook kDogLook{.coat = cast::kDog, .dark = cast::kDogDark};

// The entries are function-local statics, so the returned reference stays valid after the call.
// Dog leaves the switch and takes the final return, as would a value outside the enum.
const Cast& castOf(Role r) {
  static const Cast killer{Kind::Person,
                           {.skin = cast::kKillerSkin,
                            .shirt = cast::kKiller,
                            .sleeve = cast::kKiller,
                            .trousers = {44, 36, 38, 255},
                            .shoes = {22, 18, 18, 255}},
                           1,
                           true,
                           "KILLER",
                           -165};
  static const Cast lisa{Kind::Person,
                         {.skin = cast::kLisaSkin,
                          .shirt = cast::kLisa,
                          .sleeve = cast::kLisa,
                          .trousers = {58, 92, 160, 255},
                          .shoes = {60, 40, 30, 255},
                          .skirt = true,
                          .bareLegs = true,
                          .nearArm = false,
                          .nearHand = false},
                         0.88f,
                         false,
                         "LISA",
                         -150};
  static const Cast patrick{Kind::Person,
                            {.skin = cast::kPatrickSkin,
                             .shirt = cast::kPatrick,
                             .sleeve = cast::kPatrick,
                             .trousers = {50, 50, 60, 255},
                             .shoes = {30, 26, 24, 255}},
                            0.95f,
                            false,
                            "PATRICK",
                            -160};
  // The look stays empty because roleFigure draws a Kind::Dog from kDogLook and does not read this
  // field.
  static const Cast dog{Kind::Dog, {}, 1, false, "DOG", -80};
  switch (r) {
    case Role::Killer:
      return killer;
    case Role::Lisa:
      return lisa;
    case Role::Patrick:
      return patrick;
    case Role::Dog:
      break;
  }
  return dog;
}

// Places a clip on frames 1 to frames and then ties it to a bone, so At is an offset from that
// bone and not from the clip's origin.
rt::Placement part(std::string name, std::string cls, int bone, At at, int frames) {
  return onBone(place(std::move(name), std::move(cls), at, Frames(1, frames)), bone);
}

}  // namespace

// The default branch answers for both the killer and the dog. A new role would also get the
// killer's head until it has a case of its own.
const face::HeadLook& headLook(Role r) {
  static const face::HeadLook killer{
      .skin = cast::kKillerSkin, .hair = cast::kHorn, .style = face::Hair::Horned};
  static const face::HeadLook lisa{
      .skin = cast::kLisaSkin, .hair = cast::kHair, .style = face::Hair::Bob};
  static const face::HeadLook patrick{.skin = cast::kPatrickSkin, .hair = cast::kDark};
  switch (r) {
    case Role::Lisa:
      return lisa;
    case Role::Patrick:
      return patrick;
    default:
      return killer;
  }
}

rt::Placement onBone(rt::Placement p, int bone) {
  p.bone = bone;
  return p;
}

// Shapes are collected in drawing order: what lies under the body, then the body, then the two
// labels. The dog and the persons differ in their shape builder, and the same kind must go to rig
// so that the bones match the drawn limbs.
rt::Art roleFigure(rt::ClassLibrary& lib, Role r, std::string_view tag, std::span<const Key> poses,
                   std::vector<rt::Shape> under, bool turned) {
  const Cast& c = castOf(r);
  std::vector<rt::Shape> s = std::move(under);
  for (const rt::Shape& b :
       c.kind == Kind::Dog ? dogShapes(lib, kDogLook) : personShapes(lib, c.look))
    s.push_back(b);
  // The name sits at the role's own height above the head, the tag just below the origin. Both are
  // taken by value because the elements of the list are const and traceOnly has to be set on them.
  for (rt::Shape t : {label(lib, -60, c.top, 120, 14, c.name, 12, cast::kInk),
                      label(lib, -70, 4, 140, 12, tag, 10, cast::kInk)}) {
    t.traceOnly = true;
    s.push_back(t);
  }
  // Static, so that a span over it stays valid after this function returns.
  static const Key standing[] = {{1, "stand"}};
  rt::Art a = art(lib, std::move(s));
  // The comparison flips the side when turned is set: the killer (true) turned gives false and
  // faces right, while Lisa (false) turned gives true and faces left.
  a.rig = rig(lib, c.kind, poses.empty() ? std::span<const Key>(standing) : poses, c.scale,
              c.facesLeft != turned);
  return a;
}

// The head argument replaces the class for the killer and Lisa only; Patrick and the dog ignore
// it. An empty view picks the standard class.
std::vector<rt::Placement> roleParts(Role r, int frames, std::string_view head) {
  switch (r) {
    case Role::Killer:
      return {part("head", std::string(head.empty() ? "killer_tete_448" : head), kHead,
                   At(0, kHeadLift), frames),
              part("tail", "devilMc_2_2_374", kHips, At(-12, -2), frames)};
    case Role::Lisa:
      // Head and mask share the head bone, the mask 4 units lower, so they move together. Hand and
      // held object share the near hand in the same way, and figure art for Lisa leaves out the
      // near arm and hand that these clips supply.
      return {part("bloodShirt", "bloodShirt11_410", kTorso, At(0, -32), frames),
              part("arm", "Lisa_bras1_411", kNearUpperArm, At(0, 0), frames),
              part("hand", "Lisa_main2copy4_398", kNearHand, At(0, 0), frames),
              part("ob", "Symbol109_387", kNearHand, At(0, 3), frames),
              part("head", std::string(head.empty() ? "Lisa_tete_413" : head), kHead,
                   At(0, kHeadLift), frames),
              part("mask", "medicalMask_416", kHead, At(0, kHeadLift + 4), frames),
              part("", "Symbol107_388", kTorso, At(0, -30), frames),
              part("", "Symbol80_418", kTorso, At(0, -30), frames)};
    case Role::Patrick:
      return {part("basin", "patrick_basin1_1016", kHips, At(0, 0), frames),
              part("head", "patrick_tete1_1020", kHead, At(0, kHeadLift), frames)};
    case Role::Dog:
      break;
  }
  // Reached only by the dog, whose head hangs on a bone of its own kind, kDogHead, instead of
  // kHead.
  return {part("head", "whiskyMc_head", kDogHead, At(6, -4), frames)};
}

}  // namespace qm::kit::figure
