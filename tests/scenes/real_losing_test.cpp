// The losing scene in the real game: the keys tapped on the hub play it to the failure panel,
// which pauses the game; retry reloads the level with the kills as they were.
#include <gtest/gtest.h>

#include <string>

#include "core/progress.h"
#include "runtime/random.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

constexpr int kKeys = 34, kLosingScene = 12, kHub = 32;

class LosingSceneInGame : public RealGame {
 protected:
  // Into gameplay on the hub with kill 10 done.
  void toHub(std::uint64_t seed) {
    startWatched(seed);
    storeProgress({10});
    runToMainMenu();
    runToGameplay();
    ASSERT_TRUE(tickUntil([&] { return sceneClass() == "anim_32" && root().act == 1; }, 200));
    ports.trace.lines.clear();
    ports.trace.on = true;
  }

  // The keys tapped where they hang; then taps anywhere while the scene plays (its banner
  // offers no skip) until the failure panel opens and has held the game a while.
  void playTheKeys(std::uint64_t seed) {
    for (int drags = 0; hotspotCentre(kKeys).x > 700 && drags < 10; ++drags) dragLeft();
    std::string stall =
        playUntil([&] { return root().anim == kLosingScene; }, [&] { tapHotspot(kKeys); }, 400);
    ASSERT_TRUE(stall.empty()) << "the keys at " << hotspotCentre(kKeys).x << ","
                               << hotspotCentre(kKeys).y << ": " << stall;
    rt::Random taps(seed);
    stall = playUntil([&] { return screenClass() == "panell_6"; },
                      [&] {
                        tap({taps.r() * 800, taps.r() * 450});
                      });
    ASSERT_TRUE(stall.empty()) << "seed " << seed << ": " << stall;
    tick(100);
  }

  // A finger drawn leftwards across the screen, which moves the camera to the right.
  void dragLeft() {
    rt::Vec2 p{600, 300};
    stage().pointerMove(p);
    stage().pointerDown(p);
    for (int k = 0; k < 10; ++k) {
      tick();
      p.x -= 30;
      stage().pointerMove(p);
    }
    stage().pointerUp(p);
    tick(20);
  }

  double killMark(int kill) { return root().userVars->num(core::killKey(1, kill)); }
};

// Played twice in one game: each time the panel holds the game on the scene's last frame,
// no kill is marked, and retry brings the level back to the hub with the kills as they were.
TEST_F(LosingSceneInGame, PlaysToTheFailurePanelAndRetryReloads) {
  for (std::uint64_t seed : {1u, 5u}) {
    toHub(seed);
    for (int round = 1; round <= 2; ++round) {
      playTheKeys(seed + round);
      EXPECT_EQ(screenClass(), "panell_6");
      EXPECT_EQ(root().pausedd, 2);
      EXPECT_EQ(scene()->currentFrame(), scene()->totalFrames());
      EXPECT_EQ(calls.done, 0);
      EXPECT_EQ(killMark(kLosingScene), 1);
      EXPECT_EQ(root().killsTotal, 1);
      for (const std::string& p : problems()) ADD_FAILURE() << "seed " << seed << ": " << p;

      ASSERT_TRUE(tapButton(screenButton("mc_1")));  // retry
      ASSERT_TRUE(tickUntil([&] { return root().anim == kHub && root().act == 1; }, 400))
          << "round " << round << ": the level did not come back to the hub: " << describe();
      EXPECT_EQ(screenClass(), "panell_1");
      EXPECT_EQ(killMark(10), 2);
      EXPECT_EQ(killMark(kLosingScene), 1);
      EXPECT_EQ(root().killsTotal, 1);
    }
    EXPECT_EQ(calls.done, 0);
    calls = {};
  }
}

}  // namespace
}  // namespace qm::test
