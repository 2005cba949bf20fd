/*
 * Builds jointed figures from bones, shapes fixed to those bones, and rigs that pose the bones
 * over time. A shape is drawn in the space of its bone, so a pose can move it without changing its
 * points. The bone tables and the shape builders share one numbering for each kind of figure, and
 * the order in which shapes are pushed sets what covers what, from the far side to the near side.
 * Keys, written by hand or made by the walk helper, become a rig kept by the library, which can
 * then be checked for pose names that were not found.
 */
#include "content/figure.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/poses.h"

namespace qm::kit::figure {

namespace {

// Pivots in the parent bone's space; limbs hang down (+y) from their pivots at rest.
constexpr std::array<rt::Bone, kPersonBones> kPerson{{
    {-1, {0, -kHipHeight}},            // hips
    {kHips, {0, 0}},                   // torso, upwards from the hips
    {kTorso, {0, -kTorsoLength}},      // head, on the neck
    {kTorso, {2, -kTorsoLength + 7}},  // far shoulder
    {kFarUpperArm, {0, kUpperArm}},
    {kFarForearm, {0, kForearm}},
    {kHips, {2, 4}},  // far hip joint
    {kFarThigh, {0, kThigh}},
    {kFarShin, {0, kShin}},
    {kHips, {-2, 4}},  // near hip joint
    {kNearThigh, {0, kThigh}},
    {kNearShin, {0, kShin}},
    {kTorso, {-2, -kTorsoLength + 7}},  // near shoulder
    {kNearUpperArm, {0, kUpperArm}},
    {kNearForearm, {0, kForearm}},
}};

// The dog faces +x; its body's pivot is the middle of its back.
constexpr std::array<rt::Bone, kDogBones> kDog{{
    {-1, {0, -36}},      // body
    {kBody, {24, -6}},   // head, on the neck
    {kBody, {-27, -4}},  // tail
    {kBody, {16, 6}},
    {kFarFrontLeg, {0, kDogLeg}},
    {kBody, {-17, 6}},
    {kFarBackLeg, {0, kDogLeg}},
    {kBody, {-20, 7}},
    {kNearBackLeg, {0, kDogLeg}},
    {kBody, {13, 7}},
    {kNearFrontLeg, {0, kDogLeg}},
}};

// The bone number has to fit a signed byte, at most 127, or the cast would change it.
rt::Shape onBone(rt::Shape s, int bone) {
  s.bone = static_cast<std::int8_t>(bone);
  return s;
}

// A limb piece from its pivot down `len`, `w0` wide at the top and `w1` at the end.
rt::Shape limb(rt::ClassLibrary& lib, int bone, double len, double w0, double w1, rt::Colour fill,
               rt::Colour outline) {
  // The outline bulges past both ends, so neighbouring pieces overlap and leave no gap when a
  // joint bends. Widths 11 and 9 give a = 5.5 and b = 4.5, so the piece reaches from y = -5.5 to
  // len + 4.5.
  const double a = w0 / 2, b = w1 / 2;
  rt::Shape s{
      .kind = rt::ShapeKind::Polygon,
      .fill = fill,
      .stroke = outline,
      .strokeWidth = 1.5f,
      .points = lib.keepPoints({{-a, 0}, {0, -a}, {a, 0}, {b, len}, {0, len + b}, {-b, len}})};
  return onBone(s, bone);
}

rt::Shape oval(int bone, double x, double y, double w, double h, rt::Colour fill,
               rt::Colour outline) {
  return onBone({.kind = rt::ShapeKind::Ellipse,
                 .box = {x, y, w, h},
                 .fill = fill,
                 .stroke = outline,
                 .strokeWidth = 1.5f},
                bone);
}

rt::Shape poly(rt::ClassLibrary& lib, int bone, std::vector<rt::Vec2> pts, rt::Colour fill,
               rt::Colour outline) {
  return onBone({.kind = rt::ShapeKind::Polygon,
                 .fill = fill,
                 .stroke = outline,
                 .strokeWidth = 1.5f,
                 .points = lib.keepPoints(std::move(pts))},
                bone);
}

// The bones of an arm must be numbered in a row, since upper + 1 is the forearm and upper + 2 the
// hand. Without a sleeve the upper arm is not drawn at all, while the forearm is drawn in either
// case.
void arm(rt::ClassLibrary& lib, std::vector<rt::Shape>& s, const Look& l, int upper, bool sleeve,
         bool hand) {
  if (sleeve) s.push_back(limb(lib, upper, kUpperArm, 11, 9, l.sleeve, l.outline));
  s.push_back(limb(lib, upper + 1, kForearm, 9, 7, l.skin, l.outline));
  if (hand) s.push_back(oval(upper + 2, -4.5, -1, 9, 10, l.skin, l.outline));
}

// Counts on the shin and foot following the thigh in the numbering. The shoe reaches 14 forwards
// and 5 back, so a person faces +x, as the dog does.
void leg(rt::ClassLibrary& lib, std::vector<rt::Shape>& s, const Look& l, int thigh) {
  const rt::Colour legs = l.bareLegs ? l.skin : l.trousers;
  s.push_back(limb(lib, thigh, kThigh, 13, 10, legs, l.outline));
  s.push_back(limb(lib, thigh + 1, kShin, 10, 8, legs, l.outline));
  s.push_back(
      poly(lib, thigh + 2, {{-5, -3}, {5, -3}, {14, 2}, {14, 6}, {-5, 6}}, l.shoes, l.outline));
}

}  // namespace

std::span<const rt::Bone> bones(Kind k) {
  if (k == Kind::Dog) return kDog;
  return kPerson;
}

// The far arm is always complete; nearArm and nearHand drop parts of the near arm only, which is
// pushed last to lie over the body.
std::vector<rt::Shape> personShapes(rt::ClassLibrary& lib, const Look& l) {
  std::vector<rt::Shape> s;
  arm(lib, s, l, kFarUpperArm, true, true);
  leg(lib, s, l, kFarThigh);
  leg(lib, s, l, kNearThigh);
  // Pushed after both legs to cover the tops of the thighs; a skirt then hides more of them.
  s.push_back(oval(kHips, -13, -8, 26, 18, l.trousers, l.outline));
  if (l.skirt)
    s.push_back(
        poly(lib, kHips, {{-13, -8}, {13, -8}, {20, 24}, {-20, 24}}, l.trousers, l.outline));
  // The neck ends at -kTorsoLength + 4 and the shirt begins at -kTorsoLength, so the shirt, pushed
  // later, covers its lowest 4 units and hides the seam.
  s.push_back(
      onBone({.kind = rt::ShapeKind::Rect, .box = {-4, -kTorsoLength - 6, 8, 10}, .fill = l.skin},
             kTorso));
  const double t = kTorsoLength;
  s.push_back(poly(lib, kTorso,
                   {{-12, 2}, {12, 2}, {15, -t + 8}, {10, -t}, {-10, -t}, {-15, -t + 8}}, l.shirt,
                   l.outline));
  if (l.ownHead) s.push_back(oval(kHead, -13, kHeadLift - 15, 26, 30, l.skin, l.outline));
  arm(lib, s, l, kNearUpperArm, l.nearArm, l.nearHand);
  return s;
}

// The far legs go first, in the dark colour, then the tail, the body and the near legs. A leg is
// two limbs of length kDogLeg, the lower one fixed to the paw bone.
std::vector<rt::Shape> dogShapes(rt::ClassLibrary& lib, const DogLook& l) {
  std::vector<rt::Shape> s;
  const double k = kDogLeg;
  s.push_back(limb(lib, kFarFrontLeg, k, 9, 7, l.dark, l.outline));
  s.push_back(limb(lib, kFarFrontPaw, k, 7, 6, l.dark, l.outline));
  s.push_back(limb(lib, kFarBackLeg, k, 11, 7, l.dark, l.outline));
  s.push_back(limb(lib, kFarBackPaw, k, 7, 6, l.dark, l.outline));
  s.push_back(poly(lib, kTail, {{2, -3}, {-10, -18}, {-15, -17}, {-2, 4}}, l.coat, l.outline));
  s.push_back(oval(kBody, -31, -12, 60, 25, l.coat, l.outline));
  s.push_back(limb(lib, kNearBackLeg, k, 12, 8, l.coat, l.outline));
  s.push_back(limb(lib, kNearBackPaw, k, 8, 7, l.coat, l.outline));
  s.push_back(limb(lib, kNearFrontLeg, k, 10, 8, l.coat, l.outline));
  s.push_back(limb(lib, kNearFrontPaw, k, 8, 7, l.coat, l.outline));
  return s;
}

const rt::Rig* rig(rt::ClassLibrary& lib, Kind k, std::span<const Key> keys, float scale,
                   bool mirrored) {
  std::vector<rt::PoseKey> out;
  out.reserve(keys.size());
  // The pose name is copied into the library, so the rig does not depend on the caller's text. A
  // name without a pose is not refused here: its key keeps a null pose, which unknownPoses
  // reports.
  for (const Key& key : keys)
    out.push_back({key.frame,
                   lib.keepText(std::string(key.pose)),
                   findPose(k, key.pose),
                   key.ease,
                   {key.x, key.y}});
  const std::span<const rt::Bone> b = bones(k);
  return lib.keepRig({b.begin(), b.end()}, std::move(out), scale, mirrored);
}

std::vector<Key> walk(int from, int to, double x0, double x1, int stride, std::string_view a,
                      std::string_view b) {
  std::vector<Key> out;
  // The number of steps is the span divided by the stride, rounded to the nearest and at least 1,
  // so a zero stride or an empty span divides by nothing harmful. Frames 1 to 21 with stride 8
  // give (20 + 4) / 8 = 3 steps, and keys on frames 1, 8, 14 and 21.
  const int n = std::max(1, (to - from + stride / 2) / std::max(1, stride));
  // Runs to n inclusive, so both end frames get a key. Poses alternate from a, which makes an odd
  // n end on b; with x from 0 to 60 and n = 3 the keys stand at 0, 20, 40 and 60.
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    out.push_back(
        {from + int((to - from) * t + 0.5), i % 2 ? b : a, rt::Ease::Linear, x0 + (x1 - x0) * t});
  }
  return out;
}

// Gives one entry for each key without a pose, so a name used twice is listed twice; an empty
// result means that every key found its pose.
std::vector<std::string_view> unknownPoses(const rt::Rig& r) {
  std::vector<std::string_view> out;
  for (const rt::PoseKey& k : r.keys)
    if (!k.pose) out.push_back(k.name);
  return out;
}

}  // namespace qm::kit::figure
