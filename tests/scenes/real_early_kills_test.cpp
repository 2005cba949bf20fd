// The first kills' staging in the real game: the shotgun's pool starts as his first shot lands him, and
// in the sledgehammer lead-in Lisa keeps off the rat hole's mound.
#include <gtest/gtest.h>

#include "scenes/level/level_layout.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

// No blood lies on the floor while the killer stands unhurt or flies from the first shot (scene
// frame 425); his pool starts as he lands on his back (450).
TEST_F(RealGame, ShotgunFloorBloodComesAsTheFirstShotThrowsHimDown) {
  pick(1, 1);
  rt::Clip* blood = core::levelChild(root(), "blood");
  ASSERT_NE(blood, nullptr);
  int early = 0;
  std::string stall = playUntil([&] { return scene()->currentFrame() >= 449; },
                                [&] { early += blood->currentFrame() != 1; });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(early, 0);
  stall = playUntil([&] { return scene()->currentFrame() >= 452; });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(blood->currentFrame(), 1);
}

// Wherever Lisa comes level with the rat hole her feet are well behind its mound or in front
// of it, never on it.
TEST_F(RealGame, LeadIn33LisaKeepsOffTheRatHole) {
  const scenes::PropSpot* hole = scenes::propSpot("ratHole");
  ASSERT_NE(hole, nullptr);
  pick(1, 33);
  int level = 0, onIt = 0, frame = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 257; },
                [&] {
                  rt::Clip* lisa = scene()->child("lisa_1");
                  if (!lisa || std::abs(lisa->x() - hole->x) > hole->w / 2 + 12) return;
                  ++level;
                  const double y = lisa->y();
                  if (y > hole->y - hole->h / 2 - 10 && y < hole->y + hole->h / 2 + 3) {
                    ++onIt;
                    frame = scene()->currentFrame();
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(level, 0);
  EXPECT_EQ(onIt, 0) << "at scene frame " << frame;
}

}  // namespace
}  // namespace qm::test
