// The dog's idle start, pose switcher and pause clips; jumps that keep a figure's pose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/random.h"
#include "runtime/rig.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

// Builds a fresh harness for each of 300 fixed seeds and keeps the lowest and highest starting
// frame, so the outcome repeats from run to run.
TEST(Dog, TheIdleLoopStartsOnAFrameFrom3To133) {
  int low = 200, high = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Harness h(seed);
    const int f = h.add("whiskyMc_1_419")->currentFrame();
    low = std::min(low, f);
    high = std::max(high, f);
  }
  EXPECT_GE(low, 3);
  EXPECT_LE(high, 133);
  EXPECT_LE(low, 6);  // the whole range is drawn
  EXPECT_GE(high, 130);
}

TEST(Dog, ThePoseSwitcherNeverShowsThePoseItLeftAgain) {
  Harness h(5);
  rt::Clip* dog = h.add("whiskyMc_1copy3_1107");
  int last = dog->currentFrame(), switches = 0;
  for (int t = 0; t < 3000; ++t) {
    h.tick();
    const int f = dog->currentFrame();
    // Plain play moves on by one frame, so anything else counts as a switch. A move from 10 to 11
    // looks like plain play and goes uncounted.
    if (f != last + 1) {
      ++switches;
      // Poses fill ten frames each, so frames 1 to 10 give 0 and 11 to 20 give 1. A jump from 10
      // to 21 compares 0 with 2 and passes; 10 back to 1 would compare 0 with 0 and fail.
      EXPECT_NE((f - 1) / 10, (last - 1) / 10) << "from frame " << last << " to " << f;
    }
    last = f;
  }
  EXPECT_GT(switches, 200);
}

// Clips that jump between their own frames stand the same on the frame a jump leaves and on
// the one it lands on, so that the figure never snaps to another pose.
struct Jump {
  const char* clip;
  int from, to;
};

class SeamlessJump : public ::testing::TestWithParam<Jump> {};

TEST_P(SeamlessJump, LandsOnThePoseItLeaves) {
  const Jump j = GetParam();
  Harness h;
  const rt::ClassDef* d = h.library().find(j.clip);
  // The poses below are read through the rig, so a clip that is unknown or has no rig must end the
  // test here.
  ASSERT_TRUE(d && d->art.rig) << j.clip;
  const rt::Pose a = rt::poseAt(*d->art.rig, j.from), b = rt::poseAt(*d->art.rig, j.to);
  for (std::size_t i = 0; i < a.turn.size(); ++i) EXPECT_NEAR(a.turn[i], b.turn[i], 1e-3) << i;
  EXPECT_NEAR(a.offset.x, b.offset.x, 1e-3);
  EXPECT_NEAR(a.offset.y, b.offset.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    PoseSwitcherAndIdle, SeamlessJump,
    ::testing::Values(Jump{"whiskyMc_1copy3_1107", 10, 11}, Jump{"whiskyMc_1copy3_1107", 10, 21},
                      Jump{"whiskyMc_1copy3_1107", 20, 1}, Jump{"whiskyMc_1copy3_1107", 20, 21},
                      Jump{"whiskyMc_1copy3_1107", 30, 1}, Jump{"whiskyMc_1copy3_1107", 30, 11},
                      Jump{"lisa_standidle_1112", 40, 10}, Jump{"lisa_standidle_1112", 84, 50},
                      Jump{"lisa_standidle_1112", 120, 1}),
    [](const auto& p) {
      // The clip's first five characters repeat between cases; the two frame numbers keep the test
      // names distinct, as in whisk_10_to_21.
      return std::string(p.param.clip).substr(0, 5) + "_" + std::to_string(p.param.from) + "_to_" +
             std::to_string(p.param.to);
    });

// A parent that runs into a pause clip on its frame 5.
void addPauseParent(rt::ClassLibrary& lib, const char* pause, int at) {
  // The head stays through all 90 frames, so a test can look at it before and after the pause,
  // which is placed on frame `at` alone.
  rt::ClassDef d;
  d.name = "pauseParent";
  d.frames = 90;
  d.placements.push_back({"head", "whiskyMc_head", 1, 90, {rt::Keyframe{}}, true});
  d.placements.push_back({"", pause, at, at, {rt::Keyframe{}}, true});
  lib.add(std::move(d));
}

TEST(DogPause, HoldsItsParentForTheDrawnCountPlusOneFrame) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 77u}) {
    Harness h(seed);
    addPauseParent(h.library(), "whiskyMc_2_422", 5);
    rt::Clip* parent = h.add("pauseParent");
    h.tick(4);
    ASSERT_EQ(parent->currentFrame(), 5);
    int still = 0;
    // The limit of 400 ticks makes a pause that never ends fail the checks below instead of
    // hanging the test.
    while (parent->currentFrame() == 5 && still < 400) {
      h.tick();
      ++still;
    }
    // A second generator with the harness's seed repeats the pause's draw, which agrees only while
    // that draw is the first one taken.
    rt::Random drawn(seed);
    // A draw of 0.25 gives 50 + 2, so 52 ticks pass before the parent is seen off frame 5.
    EXPECT_EQ(still, int(std::ceil(200 * drawn.r())) + 2) << "seed " << seed;
    EXPECT_GE(still, 2);
    EXPECT_LE(still, 202);
  }
}

struct TurnCase {
  double act;
  int at;  // the parent's frame when the pause comes
  bool mayTurn;
};

class DogHead : public ::testing::TestWithParam<TurnCase> {};

TEST_P(DogHead, TurnsNineTimesInTenWhileThePlayerPicksOutsideFrames36To79) {
  const TurnCase c = GetParam();
  int turned = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Harness h(seed);
    h.root().setNum("act", c.act);
    addPauseParent(h.library(), "whiskyMc_3_423", c.at);
    rt::Clip* parent = h.add("pauseParent");
    // The parent starts on frame 1, so this brings it exactly onto the pause's frame.
    h.tick(c.at - 1);
    rt::Random drawn(seed);
    // A draw of 0.89 turns the head and 0.90 does not; where turning is barred, the draw has no
    // say.
    const bool expect = c.mayTurn && drawn.r() * 100 < 90;
    EXPECT_EQ(parent->child("head")->currentFrame() == 3, expect) << "seed " << seed;
    turned += expect;
    for (int t = 0; t < 250 && parent->currentFrame() == c.at; ++t) h.tick();
    EXPECT_EQ(parent->currentFrame(), c.at + 1);
    EXPECT_EQ(parent->child("head")->currentFrame() == 3, expect) << "stays after the pause";
  }
  if (c.mayTurn) {
    // About 54 of the 60 seeds should turn, so 40 leaves room for chance yet shows that the turn
    // does happen.
    EXPECT_GT(turned, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(ActAndFrame, DogHead,
                         ::testing::Values(TurnCase{1, 20, true}, TurnCase{1, 85, true},
                                           TurnCase{1, 50, false}, TurnCase{2, 20, false}),
                         [](const auto& p) {
                           return "act" + std::to_string(int(p.param.act)) + "_frame" +
                                  std::to_string(p.param.at);
                         });

}  // namespace
}  // namespace qm::test
