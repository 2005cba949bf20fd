// Each kill that has all its clips plays from its frame 1 to its end cue, for several seeds;
// a scene that stands on one frame too long is a stall, reported with what stood around it.
#include <gtest/gtest.h>

#include <string>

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
    if (atEnd && h.ends() > 0) {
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
    Kills1To4, Playthrough,
    ::testing::Combine(::testing::Values(Kill{"anim_1", 1, 910}, Kill{"anim_2", 2, 925},
                                         Kill{"anim_3", 3, 430}, Kill{"anim_4", 4, 399}),
                       ::testing::Values(1u, 2u, 7u, 42u, 1234u)),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).scene) + "_seed" +
             std::to_string(std::get<1>(p.param));
    });

// Kill 5 plays to its wait at 207, which Lisa's iron-maiden clip (a later piece of work) ends.
TEST(Playthrough5, PlaysToTheWaitLisasIronMaidenClipEnds) {
  for (std::uint64_t seed : {1u, 9u}) {
    Harness h(seed);
    ASSERT_NE(h.startScene("anim_5", 5), nullptr);
    const SceneRun run = play(h);
    ASSERT_FALSE(run.ended);
    rt::Clip* s = h.scene();
    EXPECT_EQ(s->currentFrame(), 207) << run.stall;
    EXPECT_FALSE(s->isPlaying());
    ASSERT_NE(s->child("lisa_1"), nullptr);
    EXPECT_EQ(s->child("lisa_1")->className(), "Clip");  // the missing clip stands in, empty
    EXPECT_EQ(h.root().num("obHand"), 3);                // the shovel taken at 90
    rt::Clip* inMaiden = rt::childPath(*s, "ironMaiden.boxx");
    ASSERT_NE(inMaiden, nullptr);
    EXPECT_FALSE(inMaiden->visible());
    for (const std::string& p : h.problems())
      if (p.find("lisa_ob_ironmaiden__589") == std::string::npos &&
          p.find("lisa_ob_shovel__591") == std::string::npos)
        ADD_FAILURE() << p;
  }
}

}  // namespace
}  // namespace qm::test
