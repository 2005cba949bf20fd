// The guillotine kill's long wait between her cut at the rope and the blade's fall: neither
// figure stands still for long, she steps back from the rope and is back at it when sent on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "content/figure.h"
#include "runtime/rig.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

namespace fig = kit::figure;

// A point `reach` along the bone from its joint, so that the bone's turn counts too.
rt::Vec2 joint(const rt::Clip& c, int bone, double reach = 0) {
  return rt::boneMatrix(*c.art().rig, c.currentFrame(), bone).apply({0, -reach});
}

TEST(GuillotineKill, FromTheCutToTheFallNeitherFigureStandsStillForLong) {
  Harness h;
  rt::Clip* scene = h.startScene("anim_8", 8);
  ASSERT_NE(scene, nullptr);
  while (scene->currentFrame() < 45) h.tick();
  struct Still {
    const char* name;
    int bone;
    rt::Vec2 last{};
    int run = 0, longest = 0;
  } figures[] = {{"killer_1", fig::kFarHand}, {"lisa_1", fig::kHead}};
  while (scene->currentFrame() < 216) {
    h.tick();
    for (Still& s : figures) {
      const rt::Clip* c = scene->child(s.name);
      ASSERT_NE(c, nullptr) << s.name;
      const rt::Vec2 at = joint(*c, s.bone, 15);
      s.run = std::hypot(at.x - s.last.x, at.y - s.last.y) < 0.05 ? s.run + 1 : 0;
      s.longest = std::max(s.longest, s.run);
      s.last = at;
    }
  }
  for (const Still& s : figures) EXPECT_LT(s.longest, 20) << s.name;
}

TEST(GuillotineKill, HeldAfterHerBlowSheStepsBackAndIsAtTheRopeAgainWhenSentOn) {
  Harness h;
  rt::Clip* lisa = h.add("lisa_ob_machete_guillotine_705");
  ASSERT_NE(lisa, nullptr);
  for (const auto& [part, held, ticks] : {std::tuple{"part_4", 120, 70}, {"part_2", 131, 116}}) {
    lisa->gotoAndPlay(part);
    while (lisa->isPlaying()) h.tick();
    ASSERT_EQ(lisa->currentFrame(), held);
    const double atRope = joint(*lisa, fig::kHips).x;
    double furthest = 0;
    for (int t = 0; t < ticks; ++t) {
      h.tick();
      furthest = std::min(furthest, joint(*lisa, fig::kHips).x - atRope);
    }
    EXPECT_LT(furthest, -25) << part;
    EXPECT_NEAR(joint(*lisa, fig::kHips).x, atRope, 1) << part;
  }
  lisa->gotoAndPlay("part_3");
  h.tick();
  EXPECT_EQ(lisa->art().rig, lisa->def().art.rig);
}

}  // namespace
}  // namespace qm::test
