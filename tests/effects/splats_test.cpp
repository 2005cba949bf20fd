// The easing splats: their build on frame 1, the spreading, the screen splat's countdown,
// fade and removal with its container; the scene splat that stays.
#include <gtest/gtest.h>

#include "runtime/num.h"
#include "scenes/effects/easing_splat.h"
#include "tests/effects/effect_stage.h"

namespace qm::test {
namespace {

using effects::EasingSplat;

class Splats : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.library().add(rt::ClassDef{.name = "effectsTestHolder"});
    container = fx.add("effectsTestHolder");
  }
  // Made as the screen blood does: placed, scaled and faded before its own frame 1.
  EasingSplat& splat(const char* cls, double scale = 2, double alpha = 1) {
    // Frame 1 multiplies the scale it finds, so position, scale and alpha go in before flushNew
    // runs that frame.
    rt::ClipRef c = fx.stage().make(cls);
    c->setX(300);
    c->setY(200);
    c->setScaleX(scale);
    c->setScaleY(scale);
    c->setAlpha(alpha);
    container->addChild(c);
    fx.stage().flushNew();
    // A class that isn't an EasingSplat makes this cast throw, which fails the test; the container
    // keeps the clip alive after c is gone.
    return dynamic_cast<EasingSplat&>(*c);
  }
  EffectStage fx{3};
  rt::Clip* container = nullptr;
};

TEST_F(Splats, FrameOneDrawsTheLookTheTargetAndTheScales) {
  for (int n = 0; n < 30; ++n) {
    EasingSplat& s = splat("BloodType_Screen");
    const EasingSplat::Record& a = *s.record();
    EXPECT_EQ(a.aa, 1);
    EXPECT_TRUE(a.timer >= 150 && a.timer < 240) << a.timer;
    EXPECT_TRUE(a.reach >= 15 && a.reach < 99) << a.reach;
    EXPECT_TRUE(a.speedA >= 0.002 && a.speedA < 0.202) << a.speedA;
    EXPECT_TRUE(s.scaleX() >= 1.4 && s.scaleX() < 2.6) << "the creator's 2, times 0.7..1.3";
    const rt::Clip& shape = *s.child("boxx");
    EXPECT_TRUE(shape.scaleY() >= 0.7 && shape.scaleY() < 1.3);
    EXPECT_TRUE(shape.currentFrame() >= 1 && shape.currentFrame() <= 8);
    EXPECT_FALSE(s.isPlaying());
  }
}

TEST_F(Splats, ASlowSplatHasOnlyReachedFrameSixAfter240Frames) {
  // Reach and speed are set to the lowest a screen splat may draw. The result fits a step of
  // speedA times the distance left: 15 - 14 * 0.998^240 is about 6.3, shown as frame 6.
  EasingSplat& s = splat("BloodType_4_292");
  *s.record() = {.aa = 1, .reach = 15, .speedA = 0.002};
  fx.tick(240);
  EXPECT_EQ(s.currentFrame(), 6);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(Splats, AScreenSplatCountsDownThenFadesAndStaysHidden) {
  struct Case {
    double alpha;
    int fadeFrames;  // about alpha / 0.05
  };
  for (const Case c : {Case{0.8, 16}, Case{1, 20}}) {
    EasingSplat& s = splat("BloodType_Screen", 1, c.alpha);
    // Frame 1 has already drawn its timer, so this value stays. At one a frame, 10.5 first drops
    // below zero on the 11th.
    s.record()->timer = 10.5;  // 11 frames of countdown
    fx.tick(11);
    EXPECT_EQ(s.alpha(), c.alpha) << "no fade during the countdown";
    fx.tick(c.fadeFrames - 1);
    EXPECT_TRUE(s.visible()) << c.alpha;
    // One tick more than the nominal fade, as repeated steps of 0.05 needn't land on exactly zero.
    fx.tick(2);
    EXPECT_FALSE(s.visible()) << c.alpha;
    const int frame = s.currentFrame();
    fx.tick(100);
    EXPECT_EQ(s.parent(), container) << "a faded splat stays in its container, idle";
    EXPECT_EQ(s.currentFrame(), frame);
  }
}

TEST_F(Splats, ScreenSplatsGoOnlyWithTheirContainer) {
  rt::ClipRef kept = splat("BloodType_Screen", 1, 0.8).shared_from_this();
  const double alpha = kept->alpha();
  fx.tick(150);
  EXPECT_EQ(kept->alpha(), alpha) << "counting down for 150 frames at least";
  // 257 ticks in all: 240 for the longest countdown, 16 for the fade from 0.8 and one to spare.
  fx.tick(240 - 150 + 17);
  EXPECT_FALSE(kept->visible());
  const std::size_t handlers = fx.stage().handlerCount();
  fx.root().removeChild(container);
  // A hidden splat still has its handler; on this tick it finds its container gone, removes itself
  // and gives the handler up.
  fx.tick();
  EXPECT_EQ(kept->parent(), nullptr) << "it removed itself";
  EXPECT_EQ(fx.stage().handlerCount(), handlers - 1);
}

TEST_F(Splats, ASceneSplatEasesToItsTargetAndStays) {
  EasingSplat& s = splat("BloodType_4_292", 1.5, 0.9);
  EXPECT_EQ(s.record()->timer, 0);
  int last = 1;
  for (int t = 0; t < 600; ++t) {
    fx.tick();
    EXPECT_GE(s.currentFrame(), last) << "the splat only spreads";
    last = s.currentFrame();
  }
  // Frames are whole while reach may be fractional, hence the margin of one.
  EXPECT_LE(std::abs(last - s.record()->reach), 1);
  EXPECT_TRUE(s.visible());
  EXPECT_EQ(s.alpha(), 0.9);
}

}  // namespace
}  // namespace qm::test
