// Lisa's rat clip held on its last frame through the night: she keeps changing pose, her near
// shoulder (where the scene's arm layer hangs) stays put, once he is dead she only watches, and
// played again she is her clip's. Her arm layer carries the cage by its handle until it is down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/figure.h"
#include "runtime/rig.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

namespace fig = kit::figure;

rt::Vec2 joint(const rt::Clip& c, int bone) {
  const rt::Affine m = rt::boneMatrix(*c.art().rig, c.currentFrame(), bone);
  return {m.tx, m.ty};
}

TEST(RatClip, HeldThroughTheNightSheChangesPoseWithHerNearShoulderStill) {
  Harness h;
  rt::Clip* lisa = h.add("lisa_ob_rat__949");
  ASSERT_NE(lisa, nullptr);
  lisa->gotoAndPlay("part_4");
  h.tick(12);
  ASSERT_EQ(lisa->currentFrame(), 340);
  ASSERT_FALSE(lisa->isPlaying());
  const rt::Vec2 shoulder = joint(*lisa, fig::kNearUpperArm);
  double lowest = 0, highest = 0;  // of her far hand
  for (int t = 0; t < 240; ++t) {
    h.tick();
    const rt::Vec2 s = joint(*lisa, fig::kNearUpperArm), hand = joint(*lisa, fig::kFarHand);
    EXPECT_NEAR(s.x, shoulder.x, 1e-6);
    EXPECT_NEAR(s.y, shoulder.y, 1e-6);
    lowest = t == 0 ? hand.y : std::max(lowest, hand.y);
    highest = t == 0 ? hand.y : std::min(highest, hand.y);
  }
  EXPECT_GT(lowest - highest, 40);      // it drops as she dozes and rises as she stretches
  h.root().setNum("devilTailDead", 2);  // he is dead: she only leans in to watch
  double least = 1e9, most = -1e9;      // her head's turn
  for (int t = 0; t < 140; ++t) {
    h.tick();
    const rt::Affine head = rt::boneMatrix(*lisa->art().rig, lisa->currentFrame(), fig::kHead);
    const double turn = std::atan2(head.b, head.a) * 180 / 3.14159265358979;
    least = std::min(least, turn);
    most = std::max(most, turn);
    EXPECT_NEAR(joint(*lisa, fig::kFarHand).y, joint(*lisa, fig::kNearHand).y, 15) << t;
  }
  EXPECT_GT(most - least, 10);
  lisa->gotoAndPlay("part_3");
  h.tick();
  EXPECT_EQ(lisa->art().rig, lisa->def().art.rig);
}

// Held through the night, as she nods off her pipe arm sinks and the flame comes off the cage;
// she jerks awake and presses it on again. Once he is dead she keeps it on.
TEST(RatClip, DozingSheTakesTheFlameOffTheCageAndAwakePressesItOn) {
  Harness h;
  rt::Clip* arm = h.add("lisa_ob_rat_arm_971", nullptr, "lisaArm");
  rt::Clip* lisa = h.add("lisa_ob_rat__949");
  ASSERT_NE(arm, nullptr);
  ASSERT_NE(lisa, nullptr);
  lisa->gotoAndPlay("part_4");
  h.tick(12);
  ASSERT_EQ(lisa->currentFrame(), 340);
  int lowest = 340, highest = 0;
  for (int t = 0; t < 240; ++t) {
    h.tick();
    lowest = std::min(lowest, arm->currentFrame());
    highest = std::max(highest, arm->currentFrame());
  }
  EXPECT_EQ(lowest, 333);  // past the arm's last cue, at 332
  EXPECT_EQ(highest, 340);
  h.root().setNum("devilTailDead", 2);
  for (int t = 0; t < 240; ++t) {
    h.tick();
    EXPECT_EQ(arm->currentFrame(), 340) << t;
  }
}

TEST(RatClip, TheCageHangsFromHerHandUntilItLiesOnHisBelly) {
  Harness h;
  rt::Clip* arm = h.add("lisa_ob_rat_arm_971");
  ASSERT_NE(arm, nullptr);
  const auto at = [&](int f) {
    arm->gotoAndStop(f);
    const rt::Clip *cage = arm->child("armCage"), *pipe = arm->child("pipe");
    return std::pair{cage, pipe};
  };
  for (int f = 1; f <= 95; ++f) {
    const auto [cage, pipe] = at(f);
    ASSERT_NE(cage, nullptr);
    ASSERT_NE(pipe, nullptr);
    EXPECT_NEAR(cage->x(), pipe->x(), 1e-6) << f;  // the handle in her hand
    EXPECT_NEAR(cage->y() - pipe->y(), 22 * cage->scaleY(), 1e-6) << f;
    EXPECT_LT(pipe->rotation(), 0) << f;  // the pipe held up, clear of the cage under it
  }
  const auto [down, hand] = at(95);
  const double x = down->x(), y = down->y();
  for (int f = 110; f <= 340; f += 7) {
    const auto [cage, pipe] = at(f);
    EXPECT_NEAR(cage->x(), x, 1e-9) << f;
    EXPECT_NEAR(cage->y(), y, 1e-9) << f;
    EXPECT_GT(std::abs(pipe->x() - x), 20) << f;  // she stepped back to heat it
  }
  // Held through the night, the pipe's tip (46 long) is on the near corner of the cage's lid.
  const auto [cage, pipe] = at(340);
  const double a = pipe->rotation() * 3.14159265358979 / 180, s = cage->scaleX();
  EXPECT_NEAR(pipe->x() + 46 * pipe->scaleX() * std::cos(a), x - 15 * s, 1e-6);
  EXPECT_NEAR(pipe->y() + 46 * pipe->scaleX() * std::sin(a), y - 15 * s, 1e-6);
}

// The rat that breaks out of him comes out beside the cage, leaps off the table and ends on its
// feet on the floor, not hanging in the air below the table.
TEST(RatKill, TheRatThatBreaksOutEndsOnItsFeetOnTheFloor) {
  Harness h;
  rt::Clip* scene = h.startScene("anim_18", 18);
  ASSERT_NE(scene, nullptr);
  rt::Clip* piece = nullptr;
  for (int t = 0; t < 4000 && !(piece && piece->currentFrame() == 79); ++t) {
    h.tick();
    if (rt::Clip* p = childOfClass(*scene, "Symbol139_965")) piece = p;
  }
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(piece->currentFrame(), 79);
  const rt::Clip* rat = piece->child("rat");
  ASSERT_NE(rat, nullptr);
  const rt::Affine m = piece->localMatrix() * rat->localMatrix();
  const rt::Vec2 feet = m.apply({0, 9}), tail = m.apply({-36, -5});
  EXPECT_NEAR(feet.y, 650, 4);               // the floor under the table
  EXPECT_LT(std::abs(tail.y - feet.y), 20);  // lying along the floor, not hung by its tail
}

// Held at the ends of his short parts as the rats eat into him, he thrashes on the table; dead,
// he lies still.
TEST(RatKill, HeldInAgonyHeThrashesAndDeadHeLiesStill) {
  Harness h;
  rt::Clip* killer = h.add("killer_killed_rat__955");
  ASSERT_NE(killer, nullptr);
  const auto handTravel = [&](const char* part, int held) {
    killer->gotoAndPlay(part);
    h.tick(12);
    EXPECT_EQ(killer->currentFrame(), held);
    EXPECT_FALSE(killer->isPlaying());
    const rt::Vec2 start = joint(*killer, fig::kNearHand);
    double most = 0;
    for (int t = 0; t < 40; ++t, h.tick()) {
      const rt::Vec2 hand = joint(*killer, fig::kNearHand);
      most = std::max(most, std::hypot(hand.x - start.x, hand.y - start.y));
    }
    return most;
  };
  EXPECT_GT(handTravel("part_4", 213), 10);
  EXPECT_GT(handTravel("part_7", 235), 10);
  EXPECT_EQ(handTravel("part_9", 256), 0);
  EXPECT_EQ(killer->art().rig, killer->def().art.rig);
}

}  // namespace
}  // namespace qm::test
