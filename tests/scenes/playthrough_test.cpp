// Each kill that has all its clips plays from its frame 1 to its end cue, for several seeds;
// a scene that stands on one frame too long is a stall, reported with what stood around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/cue.h"
#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

// The longest a scene waits on one frame in these kills is about 300 ticks (Lisa setting the
// three bear traps); a resume that never comes waits for ever.
constexpr int kStallTicks = 600;
constexpr int kTickBudget = 6000;
constexpr int kAfterEnd = 400;  // ticks played on after the end: nothing may end it again

struct SceneRun {
  bool ended = false;
  int ticks = 0;
  int longestWait = 0;
  std::string stall;  // empty unless the scene stalled
};

SceneRun play(Harness& h) {
  SceneRun run;
  int same = 0, last = 0;
  while (run.ticks < kTickBudget) {
    h.tick();
    ++run.ticks;
    rt::Clip* s = h.scene();
    same = s->currentFrame() == last ? same + 1 : 0;
    last = s->currentFrame();
    const bool atEnd = last == s->totalFrames();
    if (!atEnd) run.longestWait = std::max(run.longestWait, same);
    if (atEnd && (h.ends() > 0 || h.failurePanels() > 0)) {
      run.ended = true;
      h.tick(kAfterEnd);
      return run;
    }
    if (same > kStallTicks) {
      run.stall = "stall: " + h.describeScene();
      return run;
    }
  }
  run.stall = "tick budget spent: " + h.describeScene();
  return run;
}

struct Kill {
  const char* scene;
  int anim;
  int frames;
};

class Playthrough : public ::testing::TestWithParam<std::tuple<Kill, std::uint64_t>> {};

TEST_P(Playthrough, KillPlaysToItsEndCueOnce) {
  const auto [kill, seed] = GetParam();
  Harness h(seed);
  ASSERT_NE(h.startScene(kill.scene, kill.anim), nullptr);
  const SceneRun run = play(h);
  ASSERT_TRUE(run.ended) << kill.scene << " seed " << seed << ": " << run.stall;
  EXPECT_EQ(h.ends(), 1) << kill.scene;
  EXPECT_EQ(h.endFrame(), kill.frames) << kill.scene;
  EXPECT_EQ(h.scene()->currentFrame(), kill.frames);
  EXPECT_FALSE(h.scene()->isPlaying());
  for (const std::string& p : h.problems()) ADD_FAILURE() << kill.scene << ": " << p;
  RecordProperty("ticks", run.ticks);
  RecordProperty("longestWait", run.longestWait);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, Playthrough,
    ::testing::Combine(::testing::Values(Kill{"anim_1", 1, 910}, Kill{"anim_2", 2, 925},
                                         Kill{"anim_3", 3, 430}, Kill{"anim_4", 4, 399},
                                         Kill{"anim_5", 5, 952}, Kill{"anim_7", 7, 1228},
                                         Kill{"anim_8", 8, 391}, Kill{"anim_9", 9, 295},
                                         Kill{"anim_10", 10, 1166}, Kill{"anim_16", 16, 752},
                                         Kill{"anim_17", 17, 855}, Kill{"anim_18", 18, 1277},
                                         Kill{"anim_19", 19, 409}, Kill{"anim_20", 20, 1345}),
                       ::testing::Values(1u, 2u, 7u, 42u, 1234u)),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).scene) + "_seed" +
             std::to_string(std::get<1>(p.param));
    });

// The surgery never ends: it loops through its passes. Its tools pass after the first cut
// completes the kill once; it then plays on with no stall and no second completion.
class SurgeryLoop : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SurgeryLoop, CompletesOnceAndLoopsOn) {
  constexpr int kLoopTicks = 2000;
  Harness h(GetParam());
  ASSERT_NE(h.startScene("anim_6", 6), nullptr);
  const std::string stall = h.playUntil(
      *h.scene(), [&] { return h.root().num("animFinished") == 2; }, {}, kStallTicks, kTickBudget);
  ASSERT_TRUE(stall.empty()) << stall;
  EXPECT_EQ(h.root().num("shots"), 1);  // reported after the first cut, before the second
  const std::string after = h.playUntil(
      *h.scene(), [] { return false; }, {}, kStallTicks, kLoopTicks);
  EXPECT_TRUE(after.starts_with("tick budget spent")) << after;
  EXPECT_EQ(h.ends(), 1);  // the next tools pass after a cut reports again; the guard holds
  EXPECT_GT(h.root().num("shots"), 1);  // the passes went on cutting
  for (const std::string& p : h.problems()) ADD_FAILURE() << "anim_6: " << p;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SurgeryLoop, ::testing::Values(1u, 2u, 7u, 42u, 1234u));

// Its passes leave the switch at 405 for the head first, then the chest, in turn; the kill is
// reported on the tools pass after the first chest pass; each return to the table after the
// first in a level load moans (sound 608).
TEST(SurgeryPasses, AlternateFromTheHead) {
  constexpr int kChest = 406, kHead = 694;
  Harness h;
  ASSERT_NE(h.startScene("anim_6", 6), nullptr);
  std::string order;
  int last = 1, passesAtReport = -1;
  for (int t = 0; t < 9000 && order.size() < 6; ++t) {
    h.tick();
    const int f = h.scene()->currentFrame();
    const bool jumped = f != last + 1;  // the switch's jump: 405 itself is never seen
    if (jumped && (f == kChest || f == kHead)) order += f == kHead ? 'H' : 'C';
    if (passesAtReport < 0 && h.root().num("animFinished") == 2) passesAtReport = int(order.size());
    last = f;
  }
  EXPECT_EQ(order, "HCHCHC");
  EXPECT_EQ(passesAtReport, 2);  // after the first head and the first chest pass
  const std::vector<int> sounds = h.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 608), 5);  // six passes, the first silent
  EXPECT_EQ(h.level().child("anims")->num("alreadyCame"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kills11To15, Playthrough,
    ::testing::Combine(::testing::Values(Kill{"anim_11", 11, 1095}, Kill{"anim_13", 13, 541},
                                         Kill{"anim_14", 14, 776}, Kill{"anim_15", 15, 429}),
                       ::testing::Values(1u, 2u, 7u, 42u, 1234u)),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).scene) + "_seed" +
             std::to_string(std::get<1>(p.param));
    });

// Two settings of the chainsaw trigger in kill 14, each with one taker: the killer's at his
// frame 205 starts the level's chainsaw, which he takes from the wall; Lisa's at her frame 18
// starts the body she saws, which came with her; neither lingers for a clip placed later.
TEST(ChainsawKill, EachTriggerHasOneTaker) {
  Harness h;
  ASSERT_NE(h.startScene("anim_14", 14), nullptr);
  rt::Clip* saw = h.level().child("chainSaw");
  ASSERT_NE(saw, nullptr);
  bool sawStarted = false, bodyStarted = false;
  const std::string stall = h.playUntil(
      *h.scene(), [&] { return bodyStarted; },
      [&] {
        rt::Clip* killer = h.scene()->child("killer_1");
        if (killer && killer->className() == "killer_machete_850" &&
            killer->currentFrame() == 206) {
          EXPECT_EQ(h.root().num("chainSawGo"), 1);
          EXPECT_GE(saw->currentFrame(), 2);
          EXPECT_FALSE(saw->visible());
          sawStarted = true;
        }
        rt::Clip* lisa = h.scene()->child("lisa_2");
        if (lisa && lisa->currentFrame() == 19) {
          EXPECT_EQ(h.root().num("chainSawGo"), 1);
          for (const rt::ClipRef& c : h.scene()->children())
            if (c->className() == "killer_corps1copy9_865") bodyStarted = c->currentFrame() >= 2;
        }
      });
  EXPECT_TRUE(stall.empty()) << stall;
  EXPECT_TRUE(sawStarted);
  EXPECT_TRUE(bodyStarted);
  EXPECT_GE(saw->currentFrame(), 2);  // still running its loop, untouched by Lisa's setting
}

// The losing scene plays to its last frame and opens the failure panel there, once; it ends
// no kill, and nothing opens the panel again while it stands there.
TEST(LosingScene, OpensTheFailurePanelOnItsLastFrame) {
  constexpr int kFrames = 264, kFailurePanel = 6, kStrikeSound = 675;
  for (std::uint64_t seed : {1u, 2u, 7u, 42u, 1234u}) {
    Harness h(seed);
    ASSERT_NE(h.startScene("anim_12", 12), nullptr);
    const SceneRun run = play(h);
    ASSERT_TRUE(run.ended) << "seed " << seed << ": " << run.stall;
    EXPECT_EQ(h.scene()->currentFrame(), kFrames);
    EXPECT_FALSE(h.scene()->isPlaying());
    EXPECT_EQ(h.failurePanels(), 1);
    EXPECT_EQ(h.root().menuOn, kFailurePanel);
    EXPECT_EQ(h.ends(), 0);
    const std::vector<int> sounds = h.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kStrikeSound), 1);  // one strike
    for (const std::string& p : h.problems()) ADD_FAILURE() << "anim_12: " << p;
  }
}

}  // namespace
}  // namespace qm::test
