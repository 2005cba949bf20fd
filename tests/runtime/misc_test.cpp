/*
 * Checks small runtime pieces against worked values: fitting the picture to a screen, random
 * numbers and rounding, numbers that can be unset, and then clip trees. The first three tests need
 * no stage and call the functions directly. The others use the fixture, where classes are added
 * first, makeRoot builds the root from one of them, and children are then attached and inspected.
 * Bad input, such as a NaN, an index out of range or an unknown name, must leave a defined result
 * rather than fail.
 */
#include <array>
#include <cmath>
#include <limits>

#include "runtime/draw_list.h"
#include "runtime/random.h"
#include "runtime/screen_fit.h"
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

// For 2160 x 1080 the height stays 450 and the width grows to 900, so adjustX is (900 - 800) / 2 =
// 50. The background scales by 900 / 800 = 1.125 to 506.25 high, and half of the extra 56.25 gives
// bgY = -28.125. A zero or NaN size falls back to plain 800 x 450.
TEST(ScreenFit, Table) {
  struct Case {
    double w, h, realW, realH, adjustX, adjustY, bgX, bgY, bgScale;
  };
  const Case cases[] = {
      {1920, 1080, 800, 450, 0, 0, 0, 0, 1},                                      // 16:9
      {2160, 1080, 900, 450, 50, 0, -50, -28.125, 1.125},                         // 2:1
      {1024, 768, 800, 600, 0, 75, -(1066.0 + 2.0 / 3 - 800) / 2, -75, 4.0 / 3},  // 4:3
      {1080, 1920, 800, 1422.2222222222222, 0, 486.1111111111111, -(2528.3950617283953 - 800) / 2,
       -486.1111111111111, 3.1604938271604937},  // portrait
      {0, 0, 800, 450, 0, 0, 0, 0, 1},           // zero size
      {std::nan(""), 500, 800, 450, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const ScreenFit f = computeScreenFit(c.w, c.h);
    EXPECT_NEAR(f.realW, c.realW, 1e-9);
    EXPECT_NEAR(f.realH, c.realH, 1e-9);
    EXPECT_NEAR(f.adjustX, c.adjustX, 1e-9);
    EXPECT_NEAR(f.adjustY, c.adjustY, 1e-9);
    EXPECT_NEAR(f.bgX, c.bgX, 1e-9);
    EXPECT_NEAR(f.bgY, c.bgY, 1e-9);
    EXPECT_NEAR(f.bgScale, c.bgScale, 1e-9);
  }
  // The smaller of 1280 / 800 = 1.6 and 800 / 450 = 1.78 wins. The picture is then 720 high, which
  // leaves 40 above and below.
  const Viewport v = fitViewport(1280, 800);
  EXPECT_DOUBLE_EQ(v.scale, 1.6);
  EXPECT_DOUBLE_EQ(v.offsetY, 40);
}

TEST(Random, SeededUniformAndNearestTakesHalvesUp) {
  Random a(7), b(7);
  // Started the wrong way round so that the first draw replaces both.
  double lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    const double r = a.r();
    EXPECT_EQ(r, b.r());
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
  EXPECT_EQ(nearest(2.5), 3);
  // Halves go towards positive infinity, unlike std::round, which would give -3 here.
  EXPECT_EQ(nearest(-2.5), -2);
  EXPECT_EQ(nearest(2.4999), 2);
  // Casting NaN or a value out of range to int is undefined in C++, so toInt has to settle these
  // cases itself: zero for NaN, the largest int for 1e300.
  EXPECT_EQ(toInt(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(toInt(1e300), 2147483647);
}

TEST(Num, UnsetIsDistinctFromZeroButReadsAsZero) {
  Num n;
  EXPECT_FALSE(n.isSet());
  EXPECT_EQ(double(n), 0);
  n = 0;
  EXPECT_TRUE(n.isSet());
  n.unset();
  EXPECT_FALSE(n.isSet());
}

class Misc : public RuntimeTest {};

TEST_F(Misc, TreeOperationsClampAndNeverCrash) {
  addClass("Leaf", 1);
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  std::vector<ClipRef> kids;
  for (const char* n : {"a", "b", "c"}) {
    kids.push_back(make("Leaf"));
    kids.back()->setName(n);
    root.addChild(kids.back());
  }
  EXPECT_EQ(root.child("zzz"), nullptr);
  EXPECT_EQ(root.childAt(7), nullptr);
  ClipRef d = make("Leaf");
  d->setName("d");
  root.addChildAt(d, 99);
  EXPECT_EQ(root.childIndex(d.get()), 3);
  // The index is clamped at both ends: -4 becomes 0, and 42 becomes 3, the last place among four
  // children.
  root.setChildIndex(root.child("a"), -4);
  EXPECT_EQ(root.childIndex(root.child("a")), 0);
  root.setChildIndex(root.child("a"), 42);
  EXPECT_EQ(root.childIndex(root.child("a")), 3);
  root.addChildAt(root.childRef("a"), 0);  // re-adding moves it
  EXPECT_EQ(root.childIndex(root.child("a")), 0);
  EXPECT_EQ(root.numChildren(), 4);
  // kids still holds a reference, so the pointer remains valid for the second removal, which must
  // only trace.
  root.removeChild(kids[0].get());
  root.removeChild(kids[0].get());  // not a child any more
  EXPECT_EQ(root.numChildren(), 3);
  EXPECT_TRUE(ports.trace.contains("removeChild: not a child"));
  root.child("b")->addChild(root.childRef("b"));  // onto itself
  EXPECT_EQ(root.numChildren(), 3);
}

TEST_F(Misc, NonFiniteTransformsAreIgnoredAndRotationNormalised) {
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  // Set to 5 first, so that an ignored infinity can be told from a reset to the default.
  root.setX(5);
  root.setX(std::numeric_limits<double>::infinity());
  root.setScaleY(std::nan(""));
  EXPECT_EQ(root.x(), 5);
  EXPECT_EQ(root.scaleY(), 1);
  struct Case {
    double in, out;
  };
  // Angles end up above -180 and up to 180 inclusive: 190 - 360 = -170, while -180 becomes 180.
  for (const Case c : {Case{190, -170}, Case{-180, 180}, Case{180, 180}, Case{540, 180},
                       Case{-190, 170}, Case{720, 0}}) {
    root.setRotation(c.in);
    EXPECT_NEAR(root.rotation(), c.out, 1e-9) << c.in;
  }
}

TEST_F(Misc, FieldsByNameAndMissingOnes) {
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  auto* sc = static_cast<ScriptClip*>(&root);
  EXPECT_FALSE(sc->value.isSet());
  // Writing 0 still marks the field as set, although it read as 0 before.
  EXPECT_TRUE(root.setNum("value", 0));
  EXPECT_TRUE(sc->value.isSet());
  EXPECT_FALSE(root.setNum("nothing", 1));
  EXPECT_EQ(root.num("nothing"), 0);
  EXPECT_TRUE(ports.trace.contains("has no number \"nothing\""));
}

const std::array<Shape, 2> kArt{
    Shape{.kind = ShapeKind::Rect, .box = {0, 0, 10, 10}},
    Shape{.kind = ShapeKind::Text, .box = {0, 0, 50, 10}, .textField = "txx_1"}};

// The tree is root > a > c, with b hidden beside a. Two shapes each for a and c make four items,
// the parent's before the child's, and c's alpha is 3 * 0.5 = 1.5.
TEST_F(Misc, DrawListInTreeOrderWithAlphaProductsAndNoHiddenClips) {
  ClassDef& d = addClass("Box", 1);
  d.art.shapes = kArt;
  addClass("Root", 1);
  Clip& root = makeRoot("Root");
  ClipRef a = make("Box"), b = make("Box"), c = make("Box");
  root.addChild(a);
  root.addChild(b);
  a->addChild(c);
  a->setAlpha(3);
  c->setAlpha(0.5);
  c->setX(20);
  b->setVisible(false);
  // The art is shared by the three boxes, but the text belongs to the one clip it is set on.
  c->setText("txx_1", "hello");
  DrawList list;
  buildDrawList(root, list);
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_EQ(list.items[0].clip, a.get());
  EXPECT_FLOAT_EQ(list.items[0].alpha, 3);  // multiplies the shape's opacity, capped when drawn
  EXPECT_EQ(list.items[3].clip, c.get());
  EXPECT_FLOAT_EQ(list.items[3].alpha, 1.5);
  EXPECT_EQ(list.items[3].text, "hello");
  EXPECT_DOUBLE_EQ(list.items[2].world.tx, 20);
  // a's text box covers 0 to 50 and c's, shifted by 20, covers 20 to 70, so together they span 70.
  EXPECT_DOUBLE_EQ(a->width(), 70);  // own art and the child's, in a's parent space
}

}  // namespace
}  // namespace qm::rt::test
