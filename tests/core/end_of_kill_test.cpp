// The end of a kill in the loop: recording, the 43-tick rewind, the camera and the shake,
// and the walk-off of Lisa and the dog.
#include <gtest/gtest.h>

#include <cmath>

#include "core/gameplay/cue_operations.h"
#include "core/gameplay/scene_container.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

// The drift curves held still, so camera figures are exact.
void holdDriftStill(LevelGame& f) {
  rt::Clip* x = f.find("interr.moveBoxx.boxx");
  ASSERT_NE(x, nullptr);
  x->setX(0);
  if (rt::Clip* y = x->child("boxx")) y->setY(0);
}

// Into gameplay on a device of `w` x `h`, the drift held still.
core::GameRoot& enterStill(LevelGame& f, double w, double h) {
  f.setDevice(w, h);
  core::GameRoot& g = f.enter({1});
  holdDriftStill(f);
  return g;
}

class EndOfKill : public LevelTest {
 protected:
  // On the hub with a kill done, then scene `n` running (made by the loop).
  core::GameRoot& onScene(int n) {
    core::GameRoot& g = enter({1});
    g.anim = n;
    g.act = 2;
    g.animGoTimer = 0;
    tick();
    return g;
  }
  void stillDrift() { holdDriftStill(*this); }
  core::SceneContainer* anims() { return core::sceneContainer(root()); }
};

TEST_F(EndOfKill, RecordingEveryFifteenEligibleTicks) {
  core::GameRoot& g = enter({1});
  const int before = rt::toInt(g.recTot);
  tick(30);
  EXPECT_EQ(g.recTot, before + 2) << "the hub is recorded";
  EXPECT_EQ(g.rec.samples.size(), std::size_t(rt::toInt(g.recTot)));
  g.anim = 33;  // a lead-in is not recorded
  tick(30);
  EXPECT_EQ(g.recTot, before + 2);
  g.anim = 3;
  g.pausedd = 2;  // nor while paused
  tick(30);
  g.pausedd = 1;
  EXPECT_EQ(g.recTot, before + 2);
  g.animFinished = 2;  // nor once the kill is complete
  tick(30);
  EXPECT_EQ(g.recTot, before + 2);
}

// Sample i shows scene frame 500 + 10 i; the rewind plays them back over 43 ticks.
TEST_F(EndOfKill, RewindOverRecordedLengths) {
  struct Case {
    int samples;
    int step;  // the nearest whole number to samples / 43
  };
  for (const Case c : {Case{0, 0}, Case{21, 0}, Case{22, 1}, Case{42, 1}, Case{43, 1}, Case{65, 2},
                       Case{107, 2}}) {
    SCOPED_TRACE(c.samples);
    LevelGame f;
    core::GameRoot& g = f.enter({1});
    g.anim = 3;
    f.tick();
    const rt::ClipRef scene = core::runningScene(g)->shared_from_this();  // outlives the level
    scene->gotoAndStop(1500);
    g.rec.samples.clear();
    for (int i = 1; i <= c.samples; ++i) g.rec.samples.push_back({500 + 10 * i, 0, 0, 1});
    g.rec.roleFrame[1][1] = c.samples ? 77 : 0;  // lisa_1
    g.recNb = c.samples;
    g.recTot = c.samples;
    g.animFinished = 2;
    f.call([&] { core::animFlush(g); });
    const int back = rt::nearest(1500 / 42.0);
    int n = c.samples, frame = 1500;
    for (int tick = 1; tick <= 43; ++tick) {
      f.tick();
      if (tick == 43) break;  // the last tick leaves the level
      frame = std::max(1, frame - back);
      if (n > 0) {
        frame = 500 + 10 * n;
        n -= c.step;
      }
      ASSERT_EQ(scene->currentFrame(), frame) << "tick " << tick;
    }
    EXPECT_EQ(g.gotoPlace, 3) << "on to the loading screen";
    if (c.samples) {
      EXPECT_EQ(scene->child("lisa_1")->currentFrame(), 77);
    }
  }
}

TEST_F(EndOfKill, FinaleRewindEndsOnTheChapterComplete) {
  core::GameRoot& g = onScene(21);
  g.animFinished = 2;
  call([&] { core::animFlush(g); });
  tick(43);
  EXPECT_EQ(g.fromFinishChapter, 2);
  tick(3);
  EXPECT_EQ(g.fromFinishChapter, 1) << "the chapter holder took the flag";
  EXPECT_EQ(g.gotoPlace, 2);
  EXPECT_EQ(screenClass(), "submenuu_5");
}

TEST_F(EndOfKill, DragMovesTheViewFromTheSecondTickOfAPress) {
  core::GameRoot& g = enter({1});
  stillDrift();
  rt::Clip* cnt = find("cnt");
  g.sX = -300;  // a target inside the level's bounds
  tick();
  stage().pointerDown({400, 300});
  tick();
  EXPECT_DOUBLE_EQ(cnt->x(), -300) << "the first tick of a press never moves the view";
  stage().pointerMove({390, 300});
  tick();
  EXPECT_DOUBLE_EQ(cnt->x(), -320);
  stage().pointerMove({5000, 300});  // a drag past the left edge does not build up
  tick();
  EXPECT_DOUBLE_EQ(g.sX, -g.rd.adjustX);
}

TEST_F(EndOfKill, PickEasesAboutSeventyPercentThenTheSceneZooms) {
  core::GameRoot& g = enter({1});
  stillDrift();
  rt::Clip* cnt = find("cnt");
  tapObject(34);  // keys, near the top middle of the level
  const double x0 = cnt->x();
  const double target = std::max(-(1800 * 1.0 - 800 - g.rd.adjustX),
                                 std::min(-g.rd.adjustX, -hotspot(34)->x() + 400));
  tick(59);
  EXPECT_NEAR((cnt->x() - x0) / (target - x0), 1 - std::pow(0.98, 59), 0.02);
  ASSERT_TRUE(tickUntil([&] { return g.anim == 12; }, 5));
  tick();
  EXPECT_NEAR(g.zoomed, 1 + (800.0 / 400 - 1) * 0.3, 1e-9) << "a camera frame 400 wide";
  core::runningScene(g)->child("cam")->setScaleX(2);
  tick();
  EXPECT_NEAR(g.zoomed, 1, 1e-9) << "800 wide: zoom 1";
}

// Dragged as far as it goes, the level's edges meet the visible area's edges (-adjust to the
// design size + adjust) on every screen shape. A level narrower and lower than the view sits
// with its right and bottom edges on the area's, whichever way it is dragged.
TEST(CameraClamp, TheLevelsEdgesMeetTheVisibleAreasOnEveryScreen) {
  struct Case {
    const char* what;
    double devW, devH;
    double levelScale;  // of the 1800 x 700 bounds
  };
  for (const Case c :
       {Case{"16:9", 1600, 900, 1}, Case{"2:1", 1800, 900, 1}, Case{"4:3", 1024, 768, 1},
        Case{"narrow, 2:1", 1800, 900, 0.3}, Case{"narrow, 4:3", 1024, 768, 0.3}}) {
    SCOPED_TRACE(c.what);
    LevelGame f;
    core::GameRoot& g = enterStill(f, c.devW, c.devH);
    rt::Clip* limit = core::levelChild(g, "limit");
    limit->setScaleX(c.levelScale);
    limit->setScaleY(c.levelScale);
    const double w = limit->width(), h = limit->height();
    const double left = -g.rd.adjustX, top = -g.rd.adjustY;
    const double right = 800 + g.rd.adjustX, bottom = 450 + g.rd.adjustY;
    rt::Clip* cnt = f.find("cnt");
    g.sX = g.sY = -1e6;  // far past the right and bottom edges
    f.tick();
    EXPECT_DOUBLE_EQ(cnt->x() + w, right);
    EXPECT_DOUBLE_EQ(cnt->y() + h, bottom);
    g.sX = g.sY = 1e6;  // far past the left and top edges
    f.tick();
    EXPECT_DOUBLE_EQ(cnt->x(), w >= right - left ? left : right - w);
    EXPECT_DOUBLE_EQ(cnt->y(), h >= bottom - top ? top : bottom - h);
  }
}

// During the pick timer the camera aims to put the tapped object at the centre of what the
// player sees, whatever the screen's shape.
TEST(CameraFollow, TheTappedObjectComesToTheVisibleAreasCentre) {
  struct Case {
    const char* what;
    double devW, devH;
  };
  for (const Case c : {Case{"16:9", 1600, 900}, Case{"2:1", 1800, 900}, Case{"4:3", 1024, 768}}) {
    SCOPED_TRACE(c.what);
    LevelGame f;
    core::GameRoot& g = enterStill(f, c.devW, c.devH);
    f.tapObject(33);  // at 500, 390: on each of these screens the clamp leaves the aim alone
    ASSERT_EQ(g.act, 2);
    ASSERT_EQ(g.camWhat, "obOver_33");
    const rt::Clip* tapped = f.hotspot(33);
    EXPECT_DOUBLE_EQ(g.sX + tapped->x() * g.zoomed, 400)
        << "half way from -adjustX to 800 + adjustX";
    EXPECT_DOUBLE_EQ(g.sY + tapped->y() * g.zoomed, 225);
  }
}

TEST_F(EndOfKill, SteadyShakeOfTwelveDiesOutOverElevenTicks) {
  core::GameRoot& g = enter({1});
  g.shakeConstant = 12;
  tick(3);
  EXPECT_EQ(g.shake, 11);
  g.shakeConstant = 0;
  int jitters = 0;
  for (int i = 0; i < 20; ++i) {
    const double before = g.shake;
    tick();
    jitters += g.shake < before;
  }
  EXPECT_EQ(jitters, 11);
  EXPECT_EQ(g.shake, 0);
}

TEST_F(EndOfKill, LisaAndTheDogWalkOffToTheirRest) {
  struct Case {
    int scene;
    int held;
    bool walks;
    bool front;  // she sets off drawn over the scene, to pass in front of its dog
  };
  for (const Case c :
       {Case{3, 1, true, true}, Case{4, 5, true, false}, Case{10, 1, false, false}}) {
    SCOPED_TRACE(c.scene);
    LevelGame f;
    core::GameRoot& g = f.enter({1});
    g.anim = c.scene;
    g.act = 2;
    g.animGoTimer = 0;
    f.tick();
    g.obHand = c.held;
    core::animDone(g);
    f.tick();
    core::SceneContainer* a = core::sceneContainer(g);
    if (!c.walks) {
      EXPECT_EQ(a->lisaEnd, nullptr);
      continue;
    }
    ASSERT_NE(a->lisaEnd, nullptr);
    EXPECT_FALSE(core::runningScene(g)->child("lisa_1")->visible());
    EXPECT_EQ(a->childIndex(a->lisaEnd.get()) + (c.front ? -1 : 1),
              a->childIndex(core::runningScene(g)))
        << "just behind the scene, or just over it";
    if (c.held > 1) {
      f.tick(60);
      EXPECT_NE(a->obDrop, nullptr) << "the held object was dropped";
      EXPECT_EQ(g.obHand, 0);
    }
    ASSERT_TRUE(f.tickUntil([&] { return g.lisaEndGo == 5; }, 400));
    EXPECT_DOUBLE_EQ(a->lisaEnd->x(), 297);
    // Resting, she still wears her face, her shirt's blood, her mask and what she holds.
    const rt::Clip* rest = a->lisaEnd->child("boxx_4");
    ASSERT_NE(rest, nullptr);
    for (const char* part : {"head", "bloodShirt", "mask", "ob", "hand", "arm"})
      EXPECT_NE(rest->child(part), nullptr) << part;
    ASSERT_TRUE(f.tickUntil([&] { return g.dogEndGo == 4; }, 400));
    EXPECT_DOUBLE_EQ(a->dogEnd->x(), 388);
    EXPECT_GT(a->childIndex(a->dogEnd.get()), a->childIndex(a->lisaEnd.get()));
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The dog sets off once Lisa's walker is more than its gap to its left: 75 in scene 14.
TEST_F(EndOfKill, DogWaitsForLisaToPassByItsGap) {
  for (const int scene : {13, 14}) {
    SCOPED_TRACE(scene);
    LevelGame f;
    core::GameRoot& g = f.enter({1});
    g.anim = scene;
    g.act = 2;
    g.animGoTimer = 0;
    f.tick();
    core::animDone(g);
    const double dogX = core::runningScene(g)->child("dog_1")->x();
    const double gap = scene == 14 ? 75 : 150;
    core::SceneContainer* a = core::sceneContainer(g);
    ASSERT_TRUE(f.tickUntil([&] { return g.dogEndGo == 3; }, 200));
    EXPECT_LT(a->lisaEnd->x(), dogX - gap);
    EXPECT_GT(a->lisaEnd->x(), dogX - gap - 7) << "the first tick past the gap";
  }
}

TEST_F(EndOfKill, SpotlightFadesWhenASceneIsChosenAndComesBack) {
  core::GameRoot& g = enter({1});
  rt::Clip* light = find("interr.shadow");
  tick();
  EXPECT_DOUBLE_EQ(light->alpha(), 0.75);
  g.act = 2;
  tick(5);
  EXPECT_NEAR(light->alpha(), 0.5, 1e-9);
  g.act = 1;
  tick();
  EXPECT_DOUBLE_EQ(light->alpha(), 0.75);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(EndOfKill, EachLevelLoadStartsAFreshRecording) {
  core::GameRoot& g = enter({1});
  tick(45);
  ASSERT_GT(g.rec.samples.size(), 0u);
  ASSERT_GT(g.rec.roleFrame[1][1], 0) << "lisa_1 of the hub was recorded";
  call([&] { g.gotoLoadingGameplay(); });
  ASSERT_TRUE(tickUntil([&] { return root().inScene("Scene 2"); }, 200));
  EXPECT_EQ(g.rec.samples.size(), 0u);
  EXPECT_EQ(g.rec.roleFrame[1][1], 0) << "no frame of the last visit is replayed";
}

}  // namespace
}  // namespace qm::test
