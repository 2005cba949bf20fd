// The intro and the two lead-ins, played headless from frame 1 to their hand-over with the
// stall detector: the intro's tutorial step and tap, the lead-ins' hand-over to `animAfter`.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

constexpr int kTapWait = 688;

int count(const std::vector<int>& sounds, int n) {
  return int(std::count(sounds.begin(), sounds.end(), n));
}

bool levelChildVisible(Harness& h, const char* name) {
  return h.level().child(name)->visible();
}

// The player taps `delay` ticks after the intro stood on its wait for the tap.
struct Tap {
  int delay;
};

class Intro : public ::testing::TestWithParam<Tap> {};

TEST_P(Intro, TheTapOnTheCageLetsTheDogOutAndHandsOverToTheHub) {
  for (std::uint64_t seed : {1u, 3u}) {
    Harness h(seed);
    rt::Clip* intro = h.startScene("anim_31", 31);
    ASSERT_NE(intro, nullptr);
    h.tick(2);
    EXPECT_FALSE(levelChildVisible(h, "chair"));
    EXPECT_FALSE(levelChildVisible(h, "cage"));
    int waited = 0;
    bool tapped = false;
    const std::string stall = h.playUntil(
        *intro, [&] { return intro->currentFrame() == 800; },
        [&] {
          if (tapped || intro->currentFrame() != kTapWait || intro->isPlaying()) return;
          if (waited == 0) {  // the tutorial step: hint 1, picking, only object 21
            EXPECT_EQ(h.hintFrame(), 11);
            EXPECT_EQ(h.root().num("act"), 1);
            for (int n = 1; n <= 35; ++n)
              EXPECT_EQ(h.root().ob.activateOf(n), n == 21 ? 1 : 2) << "object " << n;
          }
          if (waited++ == GetParam().delay) {
            h.tapCage();
            tapped = true;
          }
        });
    ASSERT_TRUE(stall.empty()) << "tap after " << GetParam().delay << ": " << stall;
    EXPECT_EQ(h.root().num("act"), 1);
    EXPECT_EQ(h.root().num("anim"), 32);
    EXPECT_EQ(h.ends(), 0);
    EXPECT_EQ(h.lostPlays(), 0u) << h.lastLostPlay();
    EXPECT_TRUE(levelChildVisible(h, "chair"));
    EXPECT_TRUE(levelChildVisible(h, "cage"));
    EXPECT_EQ(count(h.sounds(), 738), 1);  // her screams, once each
    EXPECT_EQ(count(h.sounds(), 740), 1);
    EXPECT_EQ(count(h.sounds(), 372), 1);  // the cage opens once
    for (const std::string& p : h.problems()) ADD_FAILURE() << p;
  }
}

// At once, before the caged dog plays the cage piece (some 30 ticks), while the piece runs to
// its rest (about 200 ticks), and after it rests there.
INSTANTIATE_TEST_SUITE_P(TapDelays, Intro,
                         ::testing::Values(Tap{0}, Tap{10}, Tap{60}, Tap{150}, Tap{260}),
                         [](const auto& p) { return "after_" + std::to_string(p.param.delay); });

// A tap from the hint on (frame 685) that comes before the scene stands on 688: its resume is
// lost, but the scene does not wait for a second tap.
TEST(IntroEarlyTap, ATapBeforeTheWaitDoesNotLeaveTheIntroStuck) {
  Harness h;
  rt::Clip* intro = h.startScene("anim_31", 31);
  bool tapped = false;
  const std::string stall = h.playUntil(
      *intro, [&] { return intro->currentFrame() == 800; },
      [&] {
        if (!tapped && intro->currentFrame() == 686) {
          h.tapCage();
          tapped = true;
        }
      });
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(h.lostPlays(), 1u);
  EXPECT_EQ(h.root().num("anim"), 32);
}

struct LeadIn {
  const char* scene;
  int anim, animAfter;
};

class LeadIns : public ::testing::TestWithParam<LeadIn> {};

TEST_P(LeadIns, HandOverToTheKillThatFollows) {
  const LeadIn l = GetParam();
  for (std::uint64_t seed : {1u, 8u, 21u}) {
    Harness h(seed);
    rt::Clip* s = h.startScene(l.scene, l.anim);
    ASSERT_NE(s, nullptr);
    h.root().setNum("animAfter", l.animAfter);
    const std::string stall =
        h.playUntil(*s, [&] { return s->currentFrame() == s->totalFrames(); });
    ASSERT_TRUE(stall.empty()) << l.scene << ": " << stall;
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(h.root().num("anim"), l.animAfter);
    EXPECT_EQ(h.ends(), 0);
    EXPECT_EQ(h.lostPlays(), 0u) << h.lastLostPlay();
    for (const std::string& p : h.problems()) ADD_FAILURE() << p;
  }
}

INSTANTIATE_TEST_SUITE_P(BeforeTheirKills, LeadIns,
                         ::testing::Values(LeadIn{"anim_33", 33, 2}, LeadIn{"anim_33", 33, 3},
                                           LeadIn{"anim_33", 33, 18}, LeadIn{"anim_34", 34, 6},
                                           LeadIn{"anim_34", 34, 20}),
                         [](const auto& p) {
                           return std::string(p.param.scene) + "_then_" +
                                  std::to_string(p.param.animAfter);
                         });

// The thrown debris waits unbuilt until the lug's blow, then flies from the tick of the blow.
TEST(LeadIn34, BuildsTheDebrisOnTheTickOfTheBlow) {
  Harness h;
  rt::Clip* s = h.startScene("anim_34", 34);
  h.root().setNum("animAfter", 9);
  rt::Clip* floorBlood = h.level().child("blood");
  ASSERT_NE(floorBlood, nullptr);
  ASSERT_TRUE(h.playUntil(*s, [&] { return s->child("debris") != nullptr; }).empty());
  rt::Clip* holder = s->child("debris");
  EXPECT_EQ(holder->child("debris"), nullptr) << "nothing flies before the blow";
  ASSERT_TRUE(h.playUntil(*s, [&] { return floorBlood->currentFrame() > 1; }).empty());
  rt::Clip* debris = holder->child("debris");
  ASSERT_NE(debris, nullptr) << "built by the blow";
  EXPECT_EQ(holder->currentFrame(), 2);
  EXPECT_EQ(debris->madeOnTick(), h.stage().tickCount());
  h.tick();
  EXPECT_TRUE(debris->visible()) << "flying";
  EXPECT_NE(debris->child("mc_1")->num("speedX"), 0);
}

TEST(LeadIn33, LeavesLisasHandEmpty) {
  Harness h;
  rt::Clip* s = h.startScene("anim_33", 33);
  h.root().setNum("animAfter", 3);
  ASSERT_TRUE(h.playUntil(*s, [&] { return s->currentFrame() == 243; }).empty());
  EXPECT_EQ(h.root().num("obHand"), 2);  // the sledgehammer taken
  EXPECT_FALSE(levelChildVisible(h, "sledgeHammer"));
  ASSERT_TRUE(h.playUntil(*s, [&] { return s->currentFrame() == 260; }).empty());
  EXPECT_EQ(h.root().num("obHand"), 1);
}

// The swing runs the killer in slow motion until just before the blow; then the time skip.
TEST(LeadIn34, SlowsTheKillerForTheSwingAndEndsInATimeSkip) {
  Harness h;
  rt::Clip* s = h.startScene("anim_34", 34);
  h.root().setNum("animAfter", 9);
  rt::Clip* killer = s->child("killer_1");
  ASSERT_TRUE(h.playUntil(*s, [&] { return killer->num("slowmotion") == 2; }).empty());
  EXPECT_EQ(s->currentFrame(), 55);  // Lisa's swing resumes the wait at 55
  EXPECT_EQ(h.level().child("shadow1")->num("slowmotion"), 2);
  h.tick(11);  // from frame 1, a fifth of a frame a tick: stade 3.2
  EXPECT_EQ(killer->currentFrame(), 3);
  EXPECT_FALSE(killer->isPlaying());
  ASSERT_TRUE(h.playUntil(*s, [&] { return killer->num("slowmotion") == 1; }).empty());
  EXPECT_EQ(h.level().child("shadow1")->num("slowmotion"), 1);
  EXPECT_EQ(s->currentFrame(), 61);  // the blow is still to come
  rt::Clip* floorBlood = h.level().child("blood");
  ASSERT_NE(floorBlood, nullptr);
  EXPECT_EQ(floorBlood->currentFrame(), 1) << "no blood on the floor yet";
  ASSERT_TRUE(h.playUntil(*s, [&] { return s->currentFrame() == 235; }).empty());
  EXPECT_GT(floorBlood->currentFrame(), 1) << "the blow bleeds on the floor";
  EXPECT_EQ(h.root().num("timePass"), 2);
  EXPECT_FALSE(levelChildVisible(h, "tortureTable"));
  EXPECT_FALSE(levelChildVisible(h, "lug"));
  EXPECT_EQ(h.root().num("anim"), 9);
}

}  // namespace
}  // namespace qm::test
