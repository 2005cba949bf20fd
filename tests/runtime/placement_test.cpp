/*
 * Checks how a parent's timeline places children over spans of frames: a child is built on
 * entering its span, kept and moved within it, and dropped on leaving. The first three tests stop
 * the root and jump it between frames, so that the placements are the only thing that changes. The
 * last two look at the tree as soon as makeRoot returns, without a tick.
 */
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

class Placements : public RuntimeTest {
 protected:
  // Places "a" on frames 3 to 6, both included. The root is stopped so that it leaves frame 1 only
  // when a test sends it.
  Clip& build() {
    addClass("Leaf", 50);
    addClass("Root", 20, {},
             {{"a", "Leaf", 3, 6, {Keyframe{0, 0, 0}, Keyframe{6, 30, 60, 2, 2, 90, 0.5}}, true}});
    Clip& root = makeRoot("Root");
    root.stop();
    return root;
  }
};

TEST_F(Placements, SpanBuildsFreshKeepsWithinAndRemovesOnLeaving) {
  Clip& root = build();
  EXPECT_EQ(root.child("a"), nullptr);
  root.gotoAndStop(3);
  // A weak reference, since a strong one would keep the clip alive and hide whether the stage lets
  // it go.
  ClipWeak first = root.childRef("a");
  ASSERT_FALSE(first.expired());
  EXPECT_EQ(first.lock()->currentFrame(), 1);
  EXPECT_TRUE(first.lock()->isPlaying());
  // Frame 9 and value 4 mark this instance. A rebuilt one would show frame 1 and value 0.
  first.lock()->gotoAndStop(9);
  first.lock()->setNum("value", 4);
  root.gotoAndStop(5);  // a move within the span keeps the instance and its state
  ASSERT_EQ(root.child("a"), first.lock().get());
  EXPECT_EQ(root.child("a")->currentFrame(), 9);
  EXPECT_EQ(root.child("a")->num("value"), 4);
  root.gotoAndStop(7);
  EXPECT_EQ(root.child("a"), nullptr);
  // The name is gone right after the jump, but the clip itself is only required to be freed once a
  // tick has passed.
  stage->tick();
  EXPECT_TRUE(first.expired());  // nothing holds it any more
  root.gotoAndStop(4);           // entering again builds a new one
  ASSERT_NE(root.child("a"), nullptr);
  EXPECT_EQ(root.child("a")->currentFrame(), 1);
  EXPECT_EQ(root.child("a")->num("value"), 0);
}

TEST_F(Placements, KeyFramesInterpolateUntilCodeTakesAPropertyOver) {
  Clip& root = build();
  root.gotoAndStop(3);
  Clip* a = root.child("a");
  EXPECT_DOUBLE_EQ(a->x(), 0);
  root.gotoAndStop(5);
  // Frame 5 is two thirds of the way from 3 to 6, so x is 30 * 2/3 = 20, y is 40 and the rotation
  // is 60.
  EXPECT_NEAR(a->x(), 20, 1e-9);
  EXPECT_NEAR(a->y(), 40, 1e-9);
  EXPECT_NEAR(a->rotation(), 60, 1e-9);
  a->setX(100);
  root.gotoAndStop(6);
  EXPECT_DOUBLE_EQ(a->x(), 100);  // code owns x now
  EXPECT_NEAR(a->y(), 60, 1e-9);  // the timeline still drives y
  EXPECT_NEAR(a->alpha(), 0.5, 1e-9);
}

TEST_F(Placements, CodeAddedChildrenStayAndPlacedOnesKeepTheirDepthOrder) {
  addClass("Leaf", 5);
  addClass(
      "Root", 10, {},
      {{"low", "Leaf", 1, 10, {Keyframe{}}, true}, {"high", "Leaf", 2, 10, {Keyframe{}}, true}});
  Clip& root = makeRoot("Root");
  root.stop();
  ClipRef extra = make("Leaf");
  extra->setName("extra");
  root.addChild(extra);
  // The children are low and extra by now. high must go in between them, at index 1, not at the
  // end.
  root.gotoAndStop(2);
  ASSERT_EQ(root.numChildren(), 3);
  EXPECT_EQ(root.childIndex(root.child("low")), 0);
  EXPECT_EQ(root.childIndex(root.child("high")), 1);
  root.gotoAndStop(10);
  // Frame 1 lies before high's span, so going backwards removes it too, while extra belongs to no
  // span and stays.
  root.gotoAndStop(1);
  EXPECT_NE(root.child("extra"), nullptr);
  EXPECT_EQ(root.child("high"), nullptr);
}

TEST_F(Placements, ChildsOwnPlacedChildrenExistAsSoonAsItIsBuilt) {
  addClass("Inner", 5);
  addClass("Outer", 5, {}, {{"inner", "Inner", 1, 5, {Keyframe{}}, true}});
  addClass("Root", 5,
           {{1,
             [](Clip& r) {
               ASSERT_NE(r.child("outer"), nullptr);
               EXPECT_NE(r.child("outer")->child("inner"), nullptr);
             }}},
           {{"outer", "Outer", 1, 5, {Keyframe{}}, true}});
  makeRoot("Root");
  EXPECT_EQ(logText(), "Root:1 outer:1 inner:1");
}

TEST_F(Placements, UnknownClassBuildsAnEmptyClipWithATrace) {
  addClass("Root", 5, {}, {{"ghost", "NoSuchClass", 1, 5, {Keyframe{}}, true}});
  Clip& root = makeRoot("Root");
  ASSERT_NE(root.child("ghost"), nullptr);
  EXPECT_TRUE(ports.trace.contains("no class \"NoSuchClass\""));
}

}  // namespace
}  // namespace qm::rt::test
