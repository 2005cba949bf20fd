// Figures kept clear of what they pass or stand over, in the real game: Lisa on her way in to
// the stake passes in front of the floor cage and keeps to one side of the rack, and in the losing
// scene the killer steps off her once she lies cut down, on the floor.
#include <gtest/gtest.h>

#include <cmath>

#include "content/figure.h"
#include "runtime/rig.h"
#include "tests/scenes/real_game.h"

namespace qm::test {
namespace {

namespace fig = kit::figure;

// Where the bone's far end (`length` along it) lies in the scene, on its clip's current frame.
rt::Vec2 boneEnd(rt::Clip& scene, const rt::Clip& c, int bone, double length) {
  const rt::Vec2 at =
      c.localToGlobal(rt::boneMatrix(*c.def().art.rig, c.currentFrame(), bone).apply({0, length}));
  return scene.globalToLocal(at);
}

// Wherever Lisa comes level with the floor cage on her way to the stake her feet are nearer the
// front than its bottom rail: she walks past it, not through it.
TEST_F(RealGame, StakeLisaPassesInFrontOfTheFloorCage) {
  pick(1, 19);
  rt::Clip* cage = core::levelChild(root(), "cage");
  ASSERT_NE(cage, nullptr);
  const rt::Rect box = cage->boundsInParent();
  int level = 0, through = 0, frame = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 150; },
                [&] {
                  rt::Clip* lisa = scene()->child("lisa_1");
                  if (!lisa || std::abs(lisa->x() - (box.x + box.w / 2)) > box.w / 2 + 20) return;
                  ++level;
                  if (lisa->y() <= box.y + box.h) {
                    ++through;
                    frame = scene()->currentFrame();
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(level, 0);
  EXPECT_EQ(through, 0) << "in the cage at scene frame " << frame;
}

// On her way to his chest Lisa keeps to one side of the rack: level with it she is drawn over it
// only while her feet are in front of its legs, and under it only once they are behind them.
TEST_F(RealGame, StakeLisaKeepsToOneSideOfTheRack) {
  pick(1, 19);
  int level = 0, through = 0, frame = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() >= 300; },
                [&] {
                  rt::Clip* s = scene();
                  rt::Clip* lisa = s->child("lisa_1");
                  rt::Clip* rack = childOfClass(*s, "anim_3_tortureTable");
                  if (!lisa || !rack) return;
                  const rt::Rect box = rack->boundsInParent();
                  if (lisa->x() < box.x - 15 || lisa->x() > box.x + box.w + 15) return;
                  ++level;
                  const bool over = s->childIndex(lisa) > s->childIndex(rack);
                  const double legs = box.y + box.h;
                  if (over ? lisa->y() <= legs : lisa->y() >= legs) {
                    ++through;
                    frame = s->currentFrame();
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(level, 0);
  EXPECT_EQ(through, 0) << "through the rack at scene frame " << frame;
}

// From the frame she lies cut down to the failure panel, both his feet stay well clear of her
// head.
TEST_F(RealGame, LosingSceneTheKillerStandsClearOfHerHead) {
  pick(1, 12);
  double nearest = 1e9;
  int frame = 0;
  const std::string stall =
      playUntil([&] { return scene()->currentFrame() == scene()->totalFrames(); },
                [&] {
                  rt::Clip* s = scene();
                  rt::Clip* lisa = s->child("lisa_1");
                  rt::Clip* him = s->child("killer_1");
                  if (s->currentFrame() < 160 || !lisa || !him) return;
                  const rt::Vec2 head = boneEnd(*s, *lisa, fig::kHead, fig::kHeadLift);
                  for (int shin : {fig::kNearShin, fig::kFarShin}) {
                    const double d = std::abs(boneEnd(*s, *him, shin, fig::kShin).x - head.x);
                    if (d < nearest) nearest = d, frame = s->currentFrame();
                  }
                });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_GT(nearest, 25) << "his foot at her head at scene frame " << frame;
}

// Cut down she falls to the floor: from a quarter of a second after the blow her head and hips
// lie on it, not hanging in the air.
TEST_F(RealGame, LosingSceneSheFallsToTheFloor) {
  pick(1, 12);
  double highest = 0;
  int frame = 0;
  const std::string stall = playUntil(
      [&] { return scene()->currentFrame() == scene()->totalFrames(); },
      [&] {
        rt::Clip* s = scene();
        rt::Clip* lisa = s->child("lisa_1");
        if (!lisa || lisa->className() != "lisa_ob_keys__832" || lisa->currentFrame() < 135) return;
        for (const rt::Vec2 at :
             {boneEnd(*s, *lisa, fig::kHead, fig::kHeadLift), boneEnd(*s, *lisa, fig::kHips, 0)})
          if (lisa->y() - at.y > highest) highest = lisa->y() - at.y, frame = s->currentFrame();
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_LT(highest, 25) << "she hangs above the floor at scene frame " << frame;
}

}  // namespace
}  // namespace qm::test
