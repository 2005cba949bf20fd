// The kills played in the real game: the game root, its level and gameplay loop and its cue
// operations, from the hub through the pick to the end cue.
#include "tests/scenes/real_game.h"

#include <gtest/gtest.h>

#include <string>

namespace qm::test {
namespace {

struct Kill {
  int scene, frames;
  int pauseAt;
};

class RealGameKills : public RealGame, public ::testing::WithParamInterface<Kill> {};

TEST_P(RealGameKills, PlayToTheirEndCueOnce) {
  const Kill k = GetParam();
  for (std::uint64_t seed : {1u, 5u, 23u}) {
    pick(seed, k.scene);
    const std::string stall = playToEnd(k.pauseAt);
    ASSERT_TRUE(stall.empty()) << "kill " << k.scene << " seed " << seed << ": " << stall;
    EXPECT_EQ(calls.done, 1);
    EXPECT_EQ(calls.doneFrame, k.frames);
    EXPECT_EQ(root().animFinished, 2);
    for (const std::string& p : problems()) ADD_FAILURE() << "kill " << k.scene << ": " << p;
    calls = {};
  }
}

INSTANTIATE_TEST_SUITE_P(Kills1To4, RealGameKills,
                         ::testing::Values(Kill{1, 910, -1}, Kill{2, 925, 400}, Kill{3, 430, -1},
                                           Kill{4, 399, 200}),
                         [](const auto& p) { return "kill_" + std::to_string(p.param.scene); });

}  // namespace
}  // namespace qm::test
