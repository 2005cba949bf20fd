// The root timeline run headless: start-up, splash, main menu, chapter screens, story place,
// loading and gameplay, with the frame rate and the loading countdown.
#include <gtest/gtest.h>

#include "content/root_places.h"
#include "core/progress.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

// Looks only at the root's direct children and matches by class name. The result is a plain
// pointer to a clip the root holds; null means that no splash is there, which the tests use to see
// that it has gone.
rt::Clip* splashOf(const core::GameRoot& root) {
  for (const rt::ClipRef& c : root.children())
    if (c->className() == "Tollbrook_SplashScreen_Mc_11_3") return c.get();
  return nullptr;
}

// The number of ticks from now until the root enters gameplay.
int ticksToGameplay(GameFixture& g) {
  int n = 0;
  // The cap ends a flow that never gets to gameplay after 1000 ticks, so the caller's comparison
  // fails instead of the test hanging.
  while (!g.root().inScene(r::kScene2) && n < 1000) {
    g.tick();
    ++n;
  }
  return n;
}

TEST_F(GameTest, FreshStartShowsTheSplashAndWaitsOnFrame19) {
  core::GameRoot& root = start();
  EXPECT_EQ(ports.store.name, "Quillmoor");
  EXPECT_EQ(stage().frameRate(), 30);
  EXPECT_EQ(ports.app.frameRate, 30);
  EXPECT_TRUE(ports.app.full);
  ASSERT_NE(splashOf(root), nullptr);
  ASSERT_EQ(root.childAt(0), root.muzsfx.get()) << "the sound host is the bottom child";
  // The start-up frame has already run in start(), so 18 ticks bring the root from frame 1 to
  // frame 19, where it stops.
  tick(18);
  EXPECT_EQ(root.currentFrame(), r::kSplashWait);
  EXPECT_FALSE(root.isPlaying());
  // The splash has kept playing while the root stands still: 18 + 195 ticks after its frame 1 it
  // is on frame 214.
  tick(195);  // the splash stands on its frame 214
  EXPECT_EQ(root.currentFrame(), r::kSplashWait);
  EXPECT_EQ(splashOf(root)->currentFrame(), 214);
  tick();  // splash frame 215 plays the root on
  // The root is set playing during this tick but still reports the wait frame; the move shows only
  // after one more tick.
  EXPECT_EQ(root.currentFrame(), r::kSplashWait);
  tick();
  EXPECT_EQ(root.currentFrame(), r::kMainMenu);
  EXPECT_EQ(splashOf(root), nullptr);
  EXPECT_EQ(root.gotoPlace, 1);
  EXPECT_EQ(stage().frameRate(), 30) << "the first main menu still runs at 30";
  // The root exists already, so this does not start again. It ticks on until the menu screen
  // itself is up and visible, which comes later than the root's frame.
  runToMainMenu();
  EXPECT_EQ(screenClass(), "menuu_2");
  EXPECT_EQ(root.menuOn, 2);
  EXPECT_EQ(root.st_qual, 2);
  EXPECT_EQ(root.langue, 1);
}

TEST_F(GameTest, NewGamePlayGoesToTheStoryPlace) {
  rt::ClassDef story;
  story.name = "cutscene_1";
  story.frames = 10;
  lib.add(story);
  runToMainMenu();
  pressPlay();
  // The local reference hides the member function of the same name, so its own initialiser has to
  // say `this->`.
  core::GameRoot& root = this->root();
  EXPECT_TRUE(root.inScene(r::kScene3));
  EXPECT_EQ(root.sceneFrame(), r::kCutscene);
  EXPECT_FALSE(root.isPlaying());
  ASSERT_TRUE(root.cutsceneBoxx);
  // The last child is drawn in front, so the story clip has to lie above all else on the root.
  EXPECT_EQ(root.childAt(root.numChildren() - 1), root.cutsceneBoxx.get());
  EXPECT_EQ(stage().frameRate(), 40);
  EXPECT_EQ(root.cutscene, 1);
}

TEST_F(GameTest, WithoutTheStoryClipTheFlowGoesOnToLoading) {
  // Tracing is switched on before the flow runs, so that the message about the absent clip is
  // there to be checked.
  ports.trace.on = true;
  runToMainMenu();
  pressPlay();
  EXPECT_EQ(root().currentFrame(), r::kLoading);
  EXPECT_TRUE(ports.trace.contains("no cutscene_1"));
  EXPECT_EQ(ticksToGameplay(*this), 151) << "the first load is the long one";
}

TEST_F(GameTest, SavedGameGoesThroughChapterStartAndLoadingIntoGameplay) {
  // One kill done is enough to make play open the chapter start instead of the story place.
  storeProgress({5});
  runToMainMenu();
  pressPlay();
  EXPECT_EQ(screenClass(), "submenuu_6");
  EXPECT_TRUE(screen()->visible());
  EXPECT_EQ(root().chapter, 1);
  EXPECT_EQ(stage().frameRate(), 40);
  ASSERT_TRUE(tapButton(screenButton("mc_1")));
  tick();
  ASSERT_EQ(root().currentFrame(), r::kLoading);
  EXPECT_EQ(root().loadingGameplay_timer, 150);
  EXPECT_EQ(ticksToGameplay(*this), 151);
  EXPECT_EQ(root().gotoPlace, 4);
  EXPECT_EQ(stage().frameRate(), 40);
  for (const char* path : {"cnt", "interr", "interr.panell", "btBranding"})
    EXPECT_NE(find(path), nullptr) << path;
  tick(3);
  EXPECT_EQ(screenClass(), "panell_1");
}

TEST_F(GameTest, LoadingCountdownIsLongOnlyOnTheFirstLoadAfterAMainMenu) {
  storeProgress({5});
  runToMainMenu();
  runToGameplay();
  // runToGameplay() above has already used up the long load, so the first two loads here count
  // from 75. Going by the main menu brings back 150 for one load, and the one after it is short
  // again.
  const struct {
    bool viaMainMenu;
    int timer;
  } loads[] = {{false, 75}, {false, 75}, {true, 150}, {false, 75}};
  for (const auto& load : loads) {
    if (load.viaMainMenu) {
      call([&] { root().gotoMainMenu(); });
      tick(3);
    }
    call([&] { root().gotoLoadingGameplay(); });
    EXPECT_EQ(root().loadingGameplay_timer, load.timer);
    // Gameplay begins one tick after the countdown's own length: 75 takes 76 ticks and 150 takes
    // 151.
    EXPECT_EQ(ticksToGameplay(*this), load.timer + 1);
  }
}

TEST_F(GameTest, FrameRateIs30UntilTheFirstJumpThen40) {
  core::GameRoot& root = start();
  struct Step {
    const char* what;
    std::function<void()> act;
    int rate;
  };
  // The steps build on each other and must keep this order. The rate changes once, at the first
  // jump, and neither the main menu nor a replayed splash brings 30 back.
  const Step steps[] = {
      {"start-up", [] {}, 30},
      {"splash wait", [&] { tick(20); }, 30},
      {"first main menu", [&] { runToMainMenu(); }, 30},
      {"first jump", [&] { call([&] { root.gotoSubMenu(); }); }, 40},
      {"back to the menu", [&] { call([&] { root.gotoMainMenu(); }); }, 40},
      {"clearing replays the splash", [&] { call([&] { root.clearGame(); }); }, 40},
      {"splash wait again", [&] { tick(10); }, 40},
      {"main menu again", [&] { runToMainMenu(); }, 40},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(stage().frameRate(), s.rate) << s.what;
  }
}

TEST_F(GameTest, ClearGameEmptiesTheStoreAndReplaysTheSplash) {
  storeProgress({1, 2});
  runToMainMenu();
  const int flushes = ports.store.flushes;
  // Marks kill 3 done in the live record only (2 is done, 1 is not). When it reads 1 again further
  // down, the record in memory was replaced too, not just the stored one.
  root().userVars->set(core::killKey(1, 3), 2);
  call([&] { root().clearGame(); });
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ports.store.get("userVars")));
  EXPECT_GT(ports.store.flushes, flushes) << "clearing is written at once";
  EXPECT_EQ(root().currentFrame(), r::kSplashReplay);
  EXPECT_TRUE(root().isPlaying());
  ASSERT_NE(splashOf(root()), nullptr);
  EXPECT_EQ(splashOf(root())->currentFrame(), 1) << "a fresh splash";
  // The root plays on from the replay frame to the wait frame within four ticks; the twenty ticks
  // after that must not move it.
  tick(4);
  EXPECT_EQ(root().currentFrame(), r::kSplashWait);
  tick(20);
  EXPECT_EQ(root().currentFrame(), r::kSplashWait) << "waits for the splash";
  runToMainMenu();
  EXPECT_EQ(root().userVars->num(core::killKey(1, 3)), 1) << "a fresh record";
  root().loadGo();
  // Neither the stored kills 1 and 2 nor the one set by hand is left in the total.
  EXPECT_EQ(root().getKillsTotal(), 0);
}

TEST_F(GameTest, LeavingGameplayStopsTheLoop) {
  storeProgress({5});
  runToMainMenu();
  runToGameplay();
  EXPECT_TRUE(root().hasHandler(core::kGameplayHandler));
  tick(2);
  call([&] { root().clearGame(); });
  EXPECT_FALSE(root().hasHandler(core::kGameplayHandler));
  // Elsewhere a jump leaves a handler of that name alone (gotoPlace is not 4).
  stage().addHandler(
      root(), core::kGameplayHandler, [] {}, true);
  // The empty handler added above stands in for the loop under the same name, so a jump that
  // removed it without regard to the place would show here.
  call([&] { root().gotoSubMenu(); });
  EXPECT_TRUE(root().hasHandler(core::kGameplayHandler));
}

TEST_F(GameTest, PlacesResetTheirFields) {
  runToMainMenu();
  core::GameRoot& root = this->root();
  // These values differ from the ones the chapter screens set (3, 1 and 1), so a reset that did
  // not happen cannot pass unnoticed.
  root.music = 7;
  root.fromFailCombo = 2;
  root.muzVolum = 0.3;
  call([&] { root.gotoSubMenu(); });
  EXPECT_EQ(root.gotoPlace, 2);
  EXPECT_EQ(root.music, 3);
  EXPECT_EQ(root.fromFailCombo, 1);
  EXPECT_EQ(root.muzVolum, 1);
  call([&] { root.gotoLoadingGameplay(); });
  EXPECT_EQ(root.gotoPlace, 3);
  EXPECT_DOUBLE_EQ(root.muzVolum, 0.15);
  EXPECT_EQ(ports.sound.played.back().bank, "sfx");
  EXPECT_EQ(ports.sound.played.back().sound, 764);
  // Goes to the frame directly, without one of the root's own jump methods, so landing on the main
  // menu is the work of the fallback frame itself.
  root.gotoAndStop(r::kCutsceneFallback, r::kScene3);  // the fallback frame
  EXPECT_EQ(root.currentFrame(), r::kMainMenu);
  EXPECT_EQ(root.gotoPlace, 1);
}

TEST_F(GameTest, LoadingScreenIsFittedToTheDevice) {
  // Has to come before runToMainMenu(), which makes the stage and the root.
  setDevice(1024, 768);
  storeProgress({5});
  runToMainMenu();
  pressPlay();
  // With a kill stored, pressPlay() ends on the chapter start, so the jump to loading is made here
  // by hand.
  call([&] { root().gotoLoadingGameplay(); });
  for (const char* path : {"loadBoxx.bg", "loadBoxx.bg2"}) {
    rt::Clip* bg = find(path);
    ASSERT_NE(bg, nullptr) << path;
    EXPECT_DOUBLE_EQ(bg->x(), root().rd.bgX);
    // Both backgrounds sit 75 units above the fitted y, while x and scale are taken unchanged.
    EXPECT_DOUBLE_EQ(bg->y(), root().rd.bgY - 75);
    EXPECT_DOUBLE_EQ(bg->scaleX(), root().rd.bgScale);
  }
}

}  // namespace
}  // namespace qm::test
