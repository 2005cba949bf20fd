// Jointed art: key poses eased between frames, shapes drawn and hit on their bones, children
// that sit on a bone, and shapes drawn only while tracing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "runtime/draw_list.h"
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

// An arm: a shoulder at (0, -10) and a forearm hanging 20 below it.
constexpr Bone kArm[] = {{-1, {0, -10}}, {0, {0, 20}}};

Pose turned(float shoulder, float elbow, Vec2 offset = {}) {
  Pose p;
  p.turn[0] = shoulder;
  p.turn[1] = elbow;
  p.offset = offset;
  return p;
}

const Pose kDown = turned(0, 0), kOut = turned(-90, 0, {5, 0}), kBent = turned(-90, -90);

class Rigs : public RuntimeTest {
 protected:
  Rig rig(std::initializer_list<PoseKey> keys) {
    keys_.assign(keys);
    return Rig{kArm, keys_};
  }
  std::vector<PoseKey> keys_;
};

TEST_F(Rigs, APoseTableEasesBetweenItsFrames) {
  const Rig r = rig({{1, "down", &kDown},
                     {11, "out", &kOut},
                     {21, "bent", &kBent, Ease::Hold},
                     {31, "down", &kDown, Ease::Linear}});
  struct Case {
    int frame;
    float shoulder, elbow;
    double offsetX;
  };
  const Case cases[] = {
      {0, 0, 0, 0},         // before the first key: the first pose
      {1, 0, 0, 0},         // on a key: its pose
      {6, -45, 0, 2.5},     // half way: half way, whatever the easing
      {11, -90, 0, 5},      //
      {16, -90, -45, 2.5},  // each key's easing leads to the next key
      {26, -90, -90, 0},    // a held key stands until the next one...
      {30, -90, -90, 0},    //
      {31, 0, 0, 0},        // ...and jumps there
      {99, 0, 0, 0},        // after the last key: the last pose
  };
  for (const Case& c : cases) {
    const Pose p = poseAt(r, c.frame);
    EXPECT_NEAR(p.turn[0], c.shoulder, 1e-4) << "frame " << c.frame;
    EXPECT_NEAR(p.turn[1], c.elbow, 1e-4) << "frame " << c.frame;
    EXPECT_NEAR(p.offset.x, c.offsetX, 1e-9) << "frame " << c.frame;
  }
  // Eased in and out: slower than a straight line near the keys.
  const Rig lin = rig({{1, "down", &kDown, Ease::Linear}, {11, "out", &kOut}});
  EXPECT_NEAR(poseAt(lin, 3).turn[0], -18, 1e-4);
  const Rig eased = rig({{1, "down", &kDown}, {11, "out", &kOut}});
  EXPECT_GT(poseAt(eased, 3).turn[0], -18);
  // A key's shift adds to its pose's, eased along with it.
  const Rig shifted = rig({{1, "down", &kDown, Ease::Linear, {0, 10}}, {11, "out", &kOut}});
  EXPECT_NEAR(poseAt(shifted, 6).offset.x, 2.5, 1e-9);
  EXPECT_NEAR(poseAt(shifted, 6).offset.y, 5, 1e-9);
  // A key whose name matched no pose holds the rest pose.
  const Rig missing = rig({{1, "nowhere", nullptr}});
  EXPECT_EQ(poseAt(missing, 1).turn[0], 0);
}

TEST_F(Rigs, ShapesAndChildrenFollowTheirBones) {
  keys_ = {{1, "down", &kDown}, {11, "bent", &kBent}};
  static const Shape hand[] = {{.kind = ShapeKind::Rect, .box = {-2, 0, 4, 4}, .bone = 1},
                               {.kind = ShapeKind::Rect, .box = {0, 0, 1, 1}}};
  const Rig r{kArm, keys_, 2};
  ClassDef& arm = addClass("Arm", 11);
  arm.art = {hand, &r};
  Placement ring{"ring", "Box", 1, 11, {{.frame = 0, .x = 1}}};
  ring.bone = 1;
  arm.placements.push_back(ring);
  addClass("Box", 1).art.shapes = std::span(hand).subspan(1);
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  ClipRef a = make("Arm");
  root.addChild(a);
  a->setX(100);
  stage->flushNew();
  Clip* child = a->child("ring");
  ASSERT_NE(child, nullptr);

  DrawList list;
  struct Case {
    int frame;
    Vec2 elbow;  // where the forearm's pivot lands in the root, scale 2 included
    Vec2 along;  // the forearm's direction
  };
  const Case cases[] = {{1, {100, 20}, {0, 1}}, {11, {140, -20}, {0, -1}}};
  for (const Case& c : cases) {
    a->gotoAndStop(c.frame);
    buildDrawList(root, list);
    ASSERT_EQ(list.items.size(), 3u);
    const Affine& m = list.items[0].world;  // the hand on the forearm
    EXPECT_NEAR(m.tx, c.elbow.x, 1e-9) << c.frame;
    EXPECT_NEAR(m.ty, c.elbow.y, 1e-9) << c.frame;
    EXPECT_NEAR(m.c / 2, c.along.x, 1e-9) << c.frame;
    EXPECT_NEAR(m.d / 2, c.along.y, 1e-9) << c.frame;
    EXPECT_NEAR(list.items[1].world.tx, 100, 1e-9);  // a shape on no bone stays put
    const Vec2 ring0 = child->localToGlobal({0, 0});
    const Vec2 expect = m.apply({1, 0});  // the child's own offset, in the bone's space
    EXPECT_NEAR(ring0.x, expect.x, 1e-9) << c.frame;
    EXPECT_NEAR(ring0.y, expect.y, 1e-9) << c.frame;
    // Hit tests and bounds see the posed shape.
    const Vec2 inHand = m.apply({0, 2});
    EXPECT_TRUE(a->hitTestPoint(inHand, true, false)) << c.frame;
    const Rect b = a->boundsInParent();
    EXPECT_TRUE(b.contains(inHand)) << c.frame;
  }
  // Mirrored, the figure faces the other way about the clip's origin.
  Rig turnedOver = r;
  turnedOver.mirrored = true;
  a->setArt({hand, &turnedOver});
  a->gotoAndStop(11);
  buildDrawList(root, list);
  EXPECT_NEAR(list.items[0].world.tx, 60, 1e-9);
  EXPECT_NEAR(list.items[0].world.ty, -20, 1e-9);
  // Moved to another parent by code, the child leaves the bone.
  root.addChild(a->childRef("ring"));
  EXPECT_NEAR(child->localToGlobal({0, 0}).x, 1, 1e-9);
}

// The forearm's direction on the draw list's first item: straight down at rest (1), straight
// up when bent (-1); a child on the forearm drawn where the forearm is.
double forearm(Clip& root, Clip& arm) {
  DrawList list;
  buildDrawList(root, list);
  const Affine& m = list.items.at(0).world;
  const Vec2 ring0 = arm.child("ring")->localToGlobal({0, 0});
  EXPECT_NEAR(ring0.x, m.tx, 1e-9);
  EXPECT_NEAR(ring0.y, m.ty, 1e-9);
  return m.d;
}

// Just sent from down to bent with an ease of 4 ticks: it turns on each tick and is bent on
// the fourth.
void expectEasesUp(Stage& stage, Clip& root, const std::function<Clip*()>& arm) {
  double last = forearm(root, *arm());
  EXPECT_LT(last, 1);
  EXPECT_GT(last, -1);
  for (int t = 1; t < 3; ++t) {
    stage.tick();
    const double d = forearm(root, *arm());
    EXPECT_LT(d, last) << "tick " << t;
    EXPECT_GT(d, -1) << "tick " << t;
    last = d;
  }
  stage.tick();
  EXPECT_NEAR(forearm(root, *arm()), -1, 1e-9);
}

const Shape kHand[] = {{.kind = ShapeKind::Rect, .box = {-2, 0, 4, 4}, .bone = 1}};

Placement ringOnForearm(int frames) {
  Placement ring{"ring", "Box", 1, frames, {{.frame = 0}}};
  ring.bone = 1;
  return ring;
}

// A figure sent to a label that asks for an ease turns from the pose it showed into the
// label's over that many ticks, a child on its bone with it; a jump to a plain label snaps.
TEST_F(Rigs, AJumpToAnEasedLabelTurnsFromThePoseItShowed) {
  keys_ = {{1, "down", &kDown, Ease::Hold}, {11, "bent", &kBent, Ease::Hold}};
  const Rig r{kArm, keys_};
  ClassDef& arm = addClass("Arm", 21);
  arm.art = {kHand, &r};
  arm.labels = {{"rest", 1}, {"reach", 11, 4}};
  arm.placements.push_back(ringOnForearm(21));
  addClass("Box", 1);
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  ClipRef a = make("Arm");
  root.addChild(a);
  stage->flushNew();
  a->gotoAndStop("rest");
  stage->tick();
  a->gotoAndStop("reach");
  expectEasesUp(*stage, root, [&] { return a.get(); });
  a->gotoAndStop("rest");
  EXPECT_NEAR(forearm(root, *a), 1, 1e-9);
}

// A figure placed where a figure of the same name and bones leaves eases from its pose when
// its class asks; one that does not ask snaps.
TEST_F(Rigs, AFigureTakingOverFromItsNamesakeEasesFromItsPose) {
  const PoseKey down[] = {{1, "down", &kDown}}, bent[] = {{1, "bent", &kBent}};
  const Rig downRig{kArm, down}, bentRig{kArm, bent};
  for (const bool isBent : {false, true}) {
    ClassDef& d = addClass(isBent ? "Bent" : "Down", 1);
    d.art = {kHand, isBent ? &bentRig : &downRig};
    d.placements.push_back(ringOnForearm(1));
    d.easeIn = isBent ? 4 : 0;
  }
  addClass("Box", 1);
  addClass("Holder", 3, {},
           {{"arm", "Down", 1, 1, {{.frame = 0}}},
            {"arm", "Bent", 2, 2, {{.frame = 0}}},
            {"arm", "Down", 3, 3, {{.frame = 0}}}});
  Clip& root = makeRoot("Holder");
  root.gotoAndStop(1);
  stage->tick();
  root.gotoAndStop(2);
  expectEasesUp(*stage, root, [&] { return root.child("arm"); });
  root.gotoAndStop(3);
  EXPECT_NEAR(forearm(root, *root.child("arm")), 1, 1e-9);
}

TEST_F(Rigs, TraceOnlyShapesAreDrawnOnlyWhileTracing) {
  static const Shape art[] = {
      {.kind = ShapeKind::Rect, .box = {0, 0, 5, 5}},
      {.kind = ShapeKind::Text, .box = {0, 0, 50, 10}, .text = "LISA", .traceOnly = true}};
  addClass("Tagged", 1).art.shapes = art;
  Clip& root = makeRoot("Tagged");
  DrawList list;
  for (bool tracing : {false, true}) {
    ports.trace.on = tracing;
    buildDrawList(root, list);
    EXPECT_EQ(list.items.size(), tracing ? 2u : 1u) << tracing;
  }
}

}  // namespace
}  // namespace qm::rt::test
