// The cue operations on a running scene and the level.
#include "core/gameplay/cue_operations.h"

#include <gtest/gtest.h>

#include "core/gameplay/scene_container.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

// Checks the cue operations by calling them directly on a level whose scene 3 is already running,
// then reading back what they changed. The effects land in three places: the clips of the running
// scene, the props and decals of the level, and the fields of the game root. Where a call takes
// effect at once the test reads straight away; where it only lets a clip run on, a tick comes
// first. Several tests repeat a call, because toggles, stepped decals and once-only endings depend
// on the state the last call left.
class CueOperations : public LevelTest {
 protected:
  void SetUp() override {
    enter({1});
    root().anim = 3;
    tick();  // anim_3 is the running scene
  }
  rt::Clip* actor(const char* name) { return scene()->child(name); }
};

TEST_F(CueOperations, AnimPersoDrivesTheFirstPresentActorOfTheRole) {
  core::GameRoot& g = root();
  struct Case {
    int part;
    int frame;
    bool playing;
  };
  // The cases run in order with no tick between them, so each starts from frame 50, where part 2
  // put the actor. Part 0 stops it there and part 99 sets it playing again without a jump.
  for (const Case c : {Case{2, 50, true}, Case{0, 50, false}, Case{99, 50, true}}) {
    core::animPerso(g, "killer", c.part);
    EXPECT_EQ(actor("killer_1")->currentFrame(), c.frame) << c.part;
    EXPECT_EQ(actor("killer_1")->isPlaying(), c.playing) << c.part;
  }
  const int second = actor("killer_2")->currentFrame();
  core::animPerso(g, "killer", 3);
  EXPECT_EQ(actor("killer_1")->currentFrame(), 100);
  EXPECT_EQ(actor("killer_2")->currentFrame(), second) << "only killer_1 is driven";
  core::animPerso(g, "patrick", 1);  // the scene has no patrick: nothing happens
}

TEST_F(CueOperations, AnimPlayResumesAStoppedSceneButNotAFinishedOne) {
  core::GameRoot& g = root();
  scene()->stop();
  const int at = scene()->currentFrame();
  core::animPlay(g);
  tick();
  EXPECT_EQ(scene()->currentFrame(), at + 1);
  // Finished means standing on the last frame. A plain play from there would wrap to frame 1 on
  // the next tick.
  scene()->gotoAndStop(kStandInFrames);
  core::animPlay(g);
  tick();
  EXPECT_EQ(scene()->currentFrame(), kStandInFrames) << "a finished scene never wraps";
}

TEST_F(CueOperations, AnimObAndAnimDepth) {
  core::GameRoot& g = root();
  rt::Clip* lvl = core::levelClip(g);
  rt::Clip* hammer = lvl->child("sledgeHammer");
  const bool was = hammer->visible();
  core::animOb(g, "axe");
  core::animOb(g, "axe");
  EXPECT_TRUE(lvl->child("axe")->visible()) << "two toggles leave the prop as it was";
  // The object number is passed as -2 but kept as 2; the rotation is kept as given.
  core::animOb(g, "sledgeHammer", -2, 25);
  EXPECT_NE(hammer->visible(), was);
  EXPECT_EQ(g.obHand, 2);
  EXPECT_EQ(g.obHandRotation, 25);
  auto index = [lvl](const char* n) { return lvl->childIndex(lvl->child(n)); };
  ASSERT_LT(index("axe"), index("anims"));
  core::animDepth(g, "axe", "anims", -1);  // a below b: directly below
  EXPECT_EQ(index("axe") + 1, index("anims"));
  core::animDepth(g, "anims", "axe", 1);  // already directly above: stays
  EXPECT_EQ(index("axe") + 1, index("anims"));
  // With axe at 4 and anims at 5, the target is 5 + 1 = 6. Taking axe out drops anims to 4, so axe
  // at 6 leaves one other clip between them.
  core::animDepth(g, "axe", "anims", 1);  // from below, b's old index + 1 is one past it
  EXPECT_EQ(index("axe"), index("anims") + 2);
  core::animDepth(g, "nothing", "anims", 1);  // skipped with a trace
}

TEST_F(CueOperations, FloorBloodStepsTheRunningScenesDecal) {
  core::GameRoot& g = root();
  core::animBlood(g);
  core::animBlood(g);
  // With no number given, scene 3 picks decal frame 10 + 3, and two calls step its inner clip from
  // frame 1 to 3. The explicit 8 below picks frame 18 and steps a different inner clip.
  rt::Clip* blood = core::levelChild(g, "blood");
  EXPECT_EQ(blood->currentFrame(), 13);
  EXPECT_EQ(blood->child("boxx_3")->currentFrame(), 3);
  core::animBlood(g, 8);
  EXPECT_EQ(blood->currentFrame(), 18);
  EXPECT_EQ(blood->child("boxx_8")->currentFrame(), 2);
}

TEST_F(CueOperations, ScreenBloodThrowsSplatsOverTheVisibleArea) {
  lib.add(rt::ClassDef{.name = "BloodType_Screen"});
  core::GameRoot& g = root();
  rt::Clip* screen = find("interr.blood.screen");
  ASSERT_NE(screen, nullptr);
  // In this form the first number is how many splats to throw, so 0 must add none.
  call([&] { core::animBlood(g, 0, 2, 10); });
  EXPECT_EQ(screen->numChildren(), 0);
  call([&] { core::animBlood(g, 3, 2, 5); });
  ASSERT_EQ(screen->numChildren(), 3);
  for (const rt::ClipRef& s : screen->children()) {
    EXPECT_GE(s->scaleX(), 1);
    EXPECT_LT(s->scaleX(), 3);
    EXPECT_GE(s->alpha(), 0.8);
  }
}

TEST_F(CueOperations, CustomFxAndClearCombo) {
  core::GameRoot& g = root();
  core::customFx(g, 1);
  for (int n : {1, 14, 35}) EXPECT_EQ(g.ob.activateOf(n), 2);
  EXPECT_EQ(g.ob.activateOf(21), 1);
  // Clearing reverses the pair: 14 goes back to 1 and 21, left at 1 by the effect, becomes 2.
  core::clearCombo(g);
  EXPECT_EQ(g.ob.activateOf(14), 1);
  EXPECT_EQ(g.ob.activateOf(21), 2);
  rt::Clip* chair = core::levelChild(g, "chair");
  const double y = chair->y();
  core::customFx(g, 2);
  EXPECT_NEAR(chair->scaleX(), -1.1, 1e-9);
  EXPECT_NEAR(chair->scaleY(), 1.1, 1e-9);
  EXPECT_EQ(chair->y(), y + 25);
}

TEST_F(CueOperations, AnimDoneEndsAKillOncePerLevelLoad) {
  struct Case {
    int scene;
    bool walkOff;
  };
  for (const Case c : {Case{3, true}, Case{10, false}}) {
    core::GameRoot& g = root();
    g.anim = c.scene;
    // Reset for each case, since the first call moves it to 2 and that is what keeps the second
    // call silent.
    g.animFinished = 1;
    g.lisaEndGo = 1;
    const int before = uiSounds(328);
    core::animDone(g);
    core::animDone(g);
    EXPECT_EQ(g.animFinished, 2);
    EXPECT_EQ(uiSounds(328), before + 1) << c.scene;
    EXPECT_EQ(g.lisaEndGo, c.walkOff ? 2 : 1) << c.scene;
  }
}

TEST_F(CueOperations, AnimCompletedMarksTheKillAfterALeadIn) {
  core::GameRoot& g = root();
  g.anim = 34;
  // A lead-in's kill is credited to the scene that follows it, here 16; with 0 the current scene's
  // own number is used.
  g.animAfter = 16;
  core::animCompleted(g);
  EXPECT_EQ(g.userVars->num("kill_1_16"), 2);
  g.animAfter = 0;
  g.anim = 5;
  core::animCompleted(g);
  EXPECT_EQ(g.userVars->num("kill_1_5"), 2);
}

TEST_F(CueOperations, AnimFlushSavesAndStartsTheRewind) {
  core::GameRoot& g = root();
  const int flushes = ports.store.flushes;
  call([&] { core::animFlush(g); });
  EXPECT_EQ(g.rewindTimer, 43);
  EXPECT_EQ(g.rewindSndOff, 2);
  EXPECT_EQ(g.menuOn, 7);
  EXPECT_GT(ports.store.flushes, flushes);
  EXPECT_EQ(uiSounds(444), 1);
}

}  // namespace
}  // namespace qm::test
