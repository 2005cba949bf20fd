// The opening of a new game in the real game: Play on a fresh saved game plays the story
// cutscene (or its skip) to the loading screen, the level opens on the intro with its first
// hint, the tap on the cage hands over to the hub, and the lead-ins hand over to their kills.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

namespace r = content::root;

constexpr int kIntroTapWait = 688;

class RealOpening : public RealGame {
 protected:
  bool onLoadingScreen() const {
    return root().inScene(r::kScene1) && root().currentFrame() == r::kLoading;
  }

  // The cutscene from Play to the loading screen, skipped once its control shows, or not.
  void cutsceneToLoading(std::uint64_t seed, bool skip) {
    rt::Clip* cs = toCutscene(seed);
    ASSERT_NE(cs, nullptr);
    ASSERT_EQ(cs->className(), "cutscene_1");
    rt::Clip* top = nullptr;  // the custom pointer passes events through, above all
    for (const rt::ClipRef& c : root().children())
      if (!c->passThrough()) top = c.get();
    ASSERT_EQ(top, cs) << "the cutscene is the root's top child";
    rt::Clip* panel = childOfClass(*cs, "skipPanel_1199");
    ASSERT_NE(panel, nullptr);
    if (skip) {
      ASSERT_TRUE(tickUntil([&] { return panel->visible(); }, 200));
      ASSERT_TRUE(tapButton(panel->child("mc_1")));
    }
    ASSERT_TRUE(tickUntil([&] { return onLoadingScreen(); }, skip ? 60 : 2000))
        << "the cutscene stands on frame " << cs->currentFrame();
    EXPECT_EQ(cs->currentFrame(), 511);
    EXPECT_EQ(root().loadingGameplay_timer, 150);  // the first load after the main menu
  }

  // From the loading screen into gameplay, to the intro's wait for the tap.
  void toIntroTap() {
    ASSERT_TRUE(tickUntil([&] { return root().inScene(r::kScene2); }, 200));
    tick();
    ASSERT_EQ(sceneClass(), "anim_31");
    EXPECT_EQ(root().act, 2);
    const std::string stall = playUntil(
        [&] { return scene()->currentFrame() == kIntroTapWait && !scene()->isPlaying(); });
    ASSERT_TRUE(stall.empty()) << stall;
    tick();
  }

  // The tap on the cage and the rest of the intro, to the hub.
  void tapCageToHub() {
    const rt::Vec2 cage = hotspotCentre(21);
    EXPECT_TRUE(cage.x >= 0 && cage.x <= 800 && cage.y >= 0 && cage.y <= 450)
        << "the cage is off the screen at " << cage.x << ", " << cage.y;
    tapHotspot(21);
    tick(2);
    EXPECT_EQ(root().act, 2);
    EXPECT_TRUE(scene()->isPlaying());
    EXPECT_EQ(find("interr.tuto")->currentFrame(), 1);  // the hint goes with the tap
    // One dog at a time: the caged one gives way to the one walking out of the open cage,
    // before the level's own cage shows again on frame 741.
    int twoDogs = 0, outOn = 0;
    const std::string stall = playUntil([&] { return sceneClass() == "anim_32"; },
                                        [&] {
                                          rt::Clip* s = scene();
                                          if (!s || s->className() != "anim_31") return;
                                          rt::Clip* dog = s->child("dog_1");
                                          if (dog && !outOn) outOn = s->currentFrame();
                                          rt::Clip* box = s->child("cage");
                                          rt::Clip* piece = box ? box->child("dog") : nullptr;
                                          if (dog && piece && piece->child("boxx")) ++twoDogs;
                                        });
    ASSERT_TRUE(stall.empty()) << stall;
    EXPECT_EQ(twoDogs, 0);
    EXPECT_GT(outOn, 0);
    EXPECT_LT(outOn, 741);
    EXPECT_EQ(root().act, 1);
    EXPECT_EQ(root().anim, 32);
    for (int n = 1; n <= 35; ++n) EXPECT_EQ(root().ob.activateOf(n), n == 21 ? 2 : 1) << n;
  }
};

TEST_F(RealOpening, TheStoryCutscenePlaysToTheLoadingScreen) {
  ports.trace.on = true;
  cutsceneToLoading(1, false);
  EXPECT_EQ(root().music, 25);  // the devil's loop, stopped with every sound at frame 355
  for (const std::string& p : problems()) ADD_FAILURE() << p;
}

TEST_F(RealOpening, TheSkipAfter150FramesGoesStraightToTheLoadingScreen) {
  cutsceneToLoading(3, true);
}

// The intro on a fresh saved game: hint 1, only object 21 pickable, the tap, the hub.
TEST_F(RealOpening, TheIntroWaitsForTheTapOnTheCageAndHandsOverToTheHub) {
  cutsceneToLoading(5, true);
  toIntroTap();
  EXPECT_EQ(root().act, 1);
  EXPECT_EQ(find("interr.tuto")->currentFrame(), 11);
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(root().ob.activateOf(n), n == 21 ? 1 : 2) << n;
  tick(40);
  EXPECT_EQ(scene()->currentFrame(), kIntroTapWait);  // waits for the player
  // The spotlight follows the scene's camera frame onto the cage that hint 1 points at.
  const rt::Clip* light = find("interr.shadow");
  const rt::Vec2 cage = hotspotCentre(21);
  EXPECT_LT(std::hypot(light->x() - cage.x, light->y() - cage.y), 20)
      << "the spotlight at " << light->x() << ", " << light->y() << "; the cage at " << cage.x
      << ", " << cage.y;
  tapCageToHub();
  EXPECT_TRUE(core::levelChild(root(), "cage")->visible());
  EXPECT_TRUE(core::levelChild(root(), "chair")->visible());
  for (const std::string& p : problems()) ADD_FAILURE() << p;
}

// A new game from start-up: the whole cutscene, loading, the intro and its tap, the hub, and
// a pick of the shotgun (kill 1) played to its end.
TEST_F(RealOpening, ANewGamePlaysFromStartUpToTheEndOfItsFirstKill) {
  cutsceneToLoading(7, false);
  toIntroTap();
  tapCageToHub();
  tick(30);
  tapHotspot(14);
  tick(2);
  EXPECT_EQ(root().animGo, 1);
  const std::string stall = playToEnd();
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(calls.done, 1);
  EXPECT_EQ(calls.doneFrame, 910);
}

// Object 23 chooses lead-in 33 and kill 3: the lead-in hands over without a second pick
// timer, and kill 3 plays to its end cue.
TEST_F(RealOpening, ATapOnTheTortureTablePlaysLeadIn33ThenKill3ToItsEnd) {
  startWatched(11);
  storeProgress({10});
  runToMainMenu();
  runToGameplay();
  tick(30);
  tapHotspot(23);
  tick(2);
  ASSERT_EQ(root().animGo, 33);
  ASSERT_EQ(root().animAfter, 3);
  ASSERT_TRUE(playUntil([&] { return sceneClass() == "anim_33"; }).empty());
  const double banner = root().menuOn;
  const std::string stall = playUntil([&] { return sceneClass() == "anim_3"; });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(root().menuOn, banner);  // the kill banner stays open
  EXPECT_EQ(root().animGoTimer, 0);
  EXPECT_EQ(root().obHand, 1);
  EXPECT_EQ(calls.done, 0);
  ASSERT_TRUE(playToEnd().empty());
  EXPECT_EQ(calls.doneFrame, 430);
  for (const std::string& p : problems()) ADD_FAILURE() << p;
}

// Lead-in 34 before kills 6, 8, 9, 16 and 20: it hands over with the screen left dark.
TEST_F(RealOpening, LeadIn34HandsOverWithTheScreenDark) {
  for (int after : {8, 20}) {
    pick(13, 34);
    root().animAfter = after;
    const std::string stall = playUntil([&] { return root().anim == after; });
    ASSERT_TRUE(stall.empty()) << stall;
    tick();
    EXPECT_EQ(root().animMem, after);
    EXPECT_EQ(root().timePass, 2);
    rt::Clip* fx = find("interr.fx");
    EXPECT_EQ(fx->currentFrame(), 30);  // dark, until the kill's fade-in
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(core::levelChild(root(), "tortureTable")->visible());
    for (const std::string& p : problems()) ADD_FAILURE() << p;
  }
}

}  // namespace
}  // namespace qm::test
