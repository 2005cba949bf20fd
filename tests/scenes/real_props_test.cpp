// The level's own props in the real game: the latch tests the kills once the level set-up has
// counted them and chosen the hub.
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

class RealLatch : public RealGame {
 protected:
  rt::Clip* enterWith(std::initializer_list<int> kills) {
    startWatched(1);
    storeProgress(kills);
    runToMainMenu();
    runToGameplay();
    tick();
    return core::levelChild(root(), "latch");
  }
};

TEST_F(RealLatch, StillWith18KillsDone) {
  rt::Clip* latch = enterWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19});
  ASSERT_NE(latch, nullptr);
  tick(100);
  EXPECT_EQ(latch->currentFrame(), 1);
  EXPECT_FALSE(latch->isPlaying());
}

TEST_F(RealLatch, RattlesInTheHubWith19KillsDone) {
  rt::Clip* latch = enterWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20});
  ASSERT_NE(latch, nullptr);
  ASSERT_EQ(root().anim, 32);
  EXPECT_GE(latch->currentFrame(), 2) << "rattling from the level's first frame";
  EXPECT_TRUE(latch->isPlaying());
}

TEST_F(RealLatch, RattlesOnOnceTheFinaleIsWon) {
  rt::Clip* latch =
      enterWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  ASSERT_NE(latch, nullptr);
  ASSERT_EQ(root().killsTotal, 20);
  EXPECT_GE(latch->currentFrame(), 2);
  EXPECT_TRUE(latch->isPlaying());
}

// The floor's blood lies under the running scene through every kill, also after the cues that
// move the scene down among the props: a pool never covers a body or what lies in it.
class FloorBloodDepth : public RealGame, public ::testing::WithParamInterface<int> {};

TEST_P(FloorBloodDepth, StaysUnderTheScene) {
  ASSERT_NO_FATAL_FAILURE(pick(1, GetParam()));
  const rt::Clip* lvl = core::levelClip(root());
  ASSERT_NE(lvl, nullptr);
  int worst = -1;
  const std::string stall = playUntil([&] { return calls.done > 0; },
                                      [&] {
                                        const int b = lvl->childIndex(lvl->child("blood"));
                                        const int a = lvl->childIndex(lvl->child("anims"));
                                        if (worst < 0 && b > a) worst = scene()->currentFrame();
                                      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_LT(worst, 0) << "the floor's blood is drawn over the scene from its frame " << worst;
}

INSTANTIATE_TEST_SUITE_P(Kills, FloorBloodDepth,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17,
                                           18, 19, 20));

// The room's walls and floor reach well past the camera's bounds: a shake or an ease that
// carries the view beyond them shows more of the room, never the dark behind it.
TEST_F(RealGame, TheRoomRunsOnPastTheCamerasBounds) {
  const rt::ClassDef* level = lib.find("lvl_1");
  const rt::ClassDef* limit = lib.find("lvlLimit");
  ASSERT_TRUE(level && limit);
  rt::Rect room, bounds;
  ASSERT_TRUE(rt::artBounds(level->art, 1, room));
  ASSERT_TRUE(rt::artBounds(limit->art, 1, bounds));
  constexpr double kMargin = 150;  // beyond the largest shake and the eases' overshoot
  EXPECT_LE(room.x, bounds.x - kMargin);
  EXPECT_LE(room.y, bounds.y - kMargin);
  EXPECT_GE(room.x + room.w, bounds.x + bounds.w + kMargin);
  EXPECT_GE(room.y + room.h, bounds.y + bounds.h + kMargin);
}

}  // namespace
}  // namespace qm::test
