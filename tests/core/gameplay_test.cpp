// The level set-up and the gameplay loop run headless: the starting scene, hover and tap,
// the pick and combo tables, one tap per press, the pick timer and the scene swap.
#include <gtest/gtest.h>

#include "core/gameplay/cue_operations.h"
#include "core/gameplay/level_access.h"
#include "core/gameplay/scene_container.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

using Gameplay = LevelTest;

TEST_F(Gameplay, NewGameStartsTheIntroAtOnce) {
  // An empty list stores a fresh record with no kill done, which is what leads to the intro, scene
  // 31, instead of the hub, scene 32.
  core::GameRoot& g = enter({});
  EXPECT_EQ(g.anim, 31);
  EXPECT_EQ(g.act, 2);
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(scene()->className(), "anim_31");
  // 2 stands for a disabled object, 1 for one that can be picked.
  EXPECT_EQ(g.ob.activateOf(21), 2);
  EXPECT_EQ(g.ob.name[35], 70);
  EXPECT_EQ(g.ob.name[31], 91);
}

TEST(GameplaySetUp, FinaleObjectsOutOfReachUntilNineteenKills) {
  struct Case {
    int kills;
    bool inReach;
  };
  for (const Case c : {Case{1, false}, Case{18, false}, Case{19, true}}) {  // NOLINT
    SCOPED_TRACE(c.kills);
    // Each case needs a game of its own, since the set-up depends on the progress it starts with.
    // The fixture is no test class, so it can be made inside the loop.
    GameFixture f;
    addSceneStandIns(f.lib);
    f.start();
    std::vector<int> done;
    // Kill 12 is left out and the loop stops on the number gathered: 18 kills are 1 to 11 and 13
    // to 19, and 19 kills add number 20.
    for (int k = 1; done.size() < std::size_t(c.kills); ++k)
      if (k != 12) done.push_back(k);
    auto rec = std::make_shared<rt::StoreRecord>();
    for (int k : done) rec->set("kill_1_" + std::to_string(k), 2);
    f.ports.store.set("userVars", rec);
    f.runToMainMenu();
    f.runToGameplay();
    f.tick();
    EXPECT_EQ(f.root().anim, 32);
    EXPECT_EQ(f.root().act, 1);
    // An object out of reach is told by its place: its x is zero or less.
    for (int n : {24, 27, 35})
      EXPECT_EQ(core::levelChild(f.root(), "obOver_" + std::to_string(n))->x() > 0, c.inReach) << n;
  }
}

TEST_F(Gameplay, SingleObjectPickStartsItsSceneAfterTheTimer) {
  core::GameRoot& g = enter({1});
  tapObject(14);
  // The pick is only noted here: `animGo` holds the chosen scene and `act` 2 bars further picks,
  // while `anim` changes when the timer has run out.
  EXPECT_EQ(g.animGo, 1);
  EXPECT_EQ(g.act, 2);
  EXPECT_EQ(g.camWhat, "obOver_14");
  EXPECT_EQ(uiSounds(10), 1);
  EXPECT_EQ(uiSounds(258), 1);
  EXPECT_EQ(uiSounds(8), 0);
  tick();
  EXPECT_EQ(g.obOver, 0) << "nothing is hovered once a scene is chosen";
  // The scene comes 60 ticks after the tap, so 70 leaves a small margin.
  ASSERT_TRUE(tickUntil([&] { return g.anim == 1; }, 70));
  EXPECT_EQ(g.animGoTimer, 0);
  EXPECT_EQ(g.menuOn, 5) << "the kill banner opens with the scene";
  EXPECT_EQ(scene()->className(), "anim_1");
  EXPECT_EQ(g.comboNb, 0);
}

TEST_F(Gameplay, LeadInPickSetsTheKillThatFollows) {
  core::GameRoot& g = enter({1});
  tapObject(8);
  // The object starts scene 34 first, and `animAfter` keeps kill 20 to follow it.
  EXPECT_EQ(g.animGo, 34);
  EXPECT_EQ(g.animAfter, 20);
}

TEST_F(Gameplay, ComboPairChoosesAndObjectsThatPairWithNothingBlockTheBar) {
  core::GameRoot& g = enter({1});
  tapObject(12);
  EXPECT_EQ(g.comboNb, 1);
  EXPECT_EQ(g.combo_1, 12);
  EXPECT_EQ(g.act, 1);
  // Sound 8 goes with each tap made for a combo, the refused one included, so its count runs 1, 2,
  // 3. Sound 10 is heard only when a scene is chosen.
  EXPECT_EQ(uiSounds(8), 1);
  EXPECT_EQ(g.ob.activateOf(12), 2) << "a member cannot be picked again";
  EXPECT_EQ(hotspot(12)->alpha(), 2);
  tapObject(14);  // a single object during a combo is refused
  EXPECT_EQ(g.animGo, 0);
  EXPECT_EQ(uiSounds(8), 2);
  // Objects 12 and 1 make a pair, and the second member settles scene 17 at once.
  tapObject(1);
  EXPECT_EQ(g.comboNb, 2);
  EXPECT_EQ(g.animGo, 17);
  EXPECT_EQ(g.act, 2);
  EXPECT_EQ(uiSounds(8), 3);
  EXPECT_EQ(uiSounds(10), 1);
}

TEST_F(Gameplay, CancelButtonEmptiesTheCombo) {
  core::GameRoot& g = enter({1});
  tapObject(10);
  tapObject(1);  // 10 pairs with nothing
  EXPECT_EQ(g.comboNb, 1);
  rt::Clip* cancel = find("interr.gameplay.combo.mc_1");
  ASSERT_NE(cancel, nullptr);
  ASSERT_TRUE(tapButton(cancel));
  tick();
  EXPECT_EQ(g.comboNb, 0);
  EXPECT_EQ(g.combo_1, 0);
  // Emptying the combo also makes its member free to be picked again.
  EXPECT_EQ(g.ob.activateOf(10), 1);
  // Object 14 stands alone and would be refused while a combo is open, so this pick also shows
  // that the combo is over.
  tapObject(14);
  EXPECT_EQ(g.animGo, 1) << "a press on the cancel button picked nothing under it";
}

TEST_F(Gameplay, OneTapPerPressOnlyOnItsFirstTick) {
  core::GameRoot& g = enter({1});
  stage().pointerDown({centre(14).x, centre(14).y - 150});  // on the bare wall
  tick();
  for (int i = 0; i < 4; ++i) {  // slide onto the object with the finger down
    stage().pointerMove(centre(14));
    tick();
  }
  // Hovering follows the finger even while it is down; only the tap is tied to the press.
  EXPECT_EQ(g.obOver, 14);
  EXPECT_EQ(g.animGo, 0) << "a press yields its tap only on its first tick";
  stage().pointerUp(centre(14));
  tick();
  stage().pointerDown(centre(14));
  tick(5);  // held on the object: one tap
  EXPECT_EQ(g.animGo, 1);
  EXPECT_EQ(uiSounds(10), 1);
}

TEST_F(Gameplay, IntroTapOnObject21IsTheOnlyPick) {
  core::GameRoot& g = enter({});
  g.act = 1;  // as the intro does when it waits for the tap
  core::customFx(g, 1);
  tapObject(14);
  EXPECT_EQ(g.animGo, 0);
  // Stopped by hand, so that the scene can be playing at the end only because the tap set it
  // going.
  scene()->stop();
  tapObject(21);
  EXPECT_EQ(g.act, 2);
  EXPECT_TRUE(scene()->isPlaying()) << "the tap plays the intro on";
}

TEST_F(Gameplay, SceneSwapFollowsAnimAndPauseHoldsIt) {
  core::GameRoot& g = enter({1});
  // While `pausedd` is 2 the new number waits: three ticks leave scene 32 in place, and the first
  // tick after the pause makes scene 33.
  g.pausedd = 2;
  g.anim = 33;
  tick(3);
  EXPECT_EQ(scene()->className(), "anim_32");
  g.pausedd = 1;
  tick();
  EXPECT_EQ(scene()->className(), "anim_33");
  // Kept to compare the clip itself, since a scene made anew would have the same class name.
  rt::Clip* before = scene();
  g.anim = 33;
  tick();
  EXPECT_EQ(scene(), before) << "the same number makes no new scene";
  // Zero stands for no scene, and the running one is taken away without a successor.
  g.anim = 0;
  tick();
  EXPECT_EQ(scene(), nullptr);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(Gameplay, TutorialTriggersOpenHintsTwoAndFourAndCloseOnAScene) {
  core::GameRoot& g = enter({});
  rt::Clip* tuto = find("interr.tuto");
  ASSERT_NE(tuto, nullptr);
  EXPECT_EQ(tuto->currentFrame(), 1) << "no hint while the intro runs";
  g.anim = 32;  // the intro hands over to the hub with no kill done
  g.act = 1;
  tick();
  EXPECT_EQ(tuto->currentFrame(), 12);
  // Starting a scene raises `act` to 2, and that alone closes the hint on the next tick.
  g.act = 2;
  tick();
  EXPECT_EQ(tuto->currentFrame(), 1);
}

TEST_F(Gameplay, ComboHintOpensOnTheFirstMember) {
  core::GameRoot& g = enter({1});
  rt::Clip* tuto = find("interr.tuto");
  tapObject(12);
  tick();
  EXPECT_EQ(g.comboNb, 1);
  // The hint whose seen mark is `tuto_4` stands on frame 14; frame 1 is the closed state.
  EXPECT_EQ(tuto->currentFrame(), 14);
  g.userVars->set("tuto_4", 2);  // seen: it does not open again
  tuto->gotoAndStop(1);
  tick();
  EXPECT_EQ(tuto->currentFrame(), 1);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(Gameplay, FrontHotspotWinsEvenWhenDisabled) {
  core::GameRoot& g = enter({1});
  rt::Clip* back = hotspot(14);
  rt::Clip* front = hotspot(29);
  // A higher child index lies in front. The rest of the test rests on this, so it is checked
  // before 29 is moved over 14.
  ASSERT_GT(core::levelClip(g)->childIndex(front), core::levelClip(g)->childIndex(back));
  front->setX(back->x());  // 29 now lies over 14
  front->setY(back->y());
  stage().pointerMove(centre(14));
  tick();
  EXPECT_EQ(g.obOver, 29);
  // Hovering picks the front hotspot first and asks only then if it is enabled, so the result is 0
  // and not 14.
  g.ob.setActivate(29, 2);
  tick();
  EXPECT_EQ(g.obOver, 0) << "a disabled hotspot in front hides the one behind";
}

TEST_F(Gameplay, PickTimerMakesTheSceneSixtyTicksAfterTheTapAndPauseHoldsIt) {
  struct Case {
    int pausedTicks;
  };
  for (const Case c : {Case{0}, Case{25}}) {
    SCOPED_TRACE(c.pausedTicks);
    LevelGame f;
    core::GameRoot& g = f.enter({1});
    const rt::Vec2 p = core::levelChild(g, "obOver_14")->localToGlobal({0, 0});
    f.stage().pointerMove(p);
    f.tick();
    f.tap(p);
    f.tick();  // the tap
    ASSERT_EQ(g.animGo, 1);
    int ticks = 0;
    for (; g.anim != 1 && ticks < 200; ++ticks) {
      // With 0 paused ticks both lines run in the same pass and the pause is undone before the
      // tick, giving 60. With 25 the game is paused from pass 10 through pass 34, and the scene
      // comes after 85.
      if (ticks == 10) g.pausedd = 2;
      if (ticks == 10 + c.pausedTicks) g.pausedd = 1;
      f.tick();
    }
    EXPECT_EQ(ticks, 60 + c.pausedTicks);
    EXPECT_EQ(g.comboNb, 0);
    EXPECT_EQ(g.menuOn, 5);
    EXPECT_NE(core::runningScene(g), nullptr);
  }
}

TEST_F(Gameplay, APressHeldThroughTheLoadIsNoTap) {
  // Takes the steps of enter() one by one, because the press has to begin while the loading screen
  // is up.
  addSceneStandIns(lib);
  start();
  storeProgress({1});
  runToMainMenu();
  pressPlay();
  tickUntil([&] { return screen() && screen()->visible(); }, 5);
  ASSERT_TRUE(tapButton(screenButton("mc_1")));
  stage().pointerDown({100, 100});  // held down from the loading screen on
  ASSERT_TRUE(tickUntil([&] { return root().inScene("Scene 2"); }, 400));
  tick();
  // The finger moves onto the object with the old press still down. Hovering alone must pick
  // nothing, and only a release and a new press do.
  stage().pointerMove(centre(14));
  tick(3);
  EXPECT_EQ(root().animGo, 0);
  stage().pointerUp(centre(14));
  tick();
  tap(centre(14));
  tick();
  EXPECT_EQ(root().animGo, 1);
}

}  // namespace
}  // namespace qm::test
