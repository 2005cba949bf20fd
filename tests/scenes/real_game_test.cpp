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

std::string killName(const ::testing::TestParamInfo<Kill>& p) {
  return "kill_" + std::to_string(p.param.scene);
}

INSTANTIATE_TEST_SUITE_P(Kills, RealGameKills,
                         ::testing::Values(Kill{1, 910, -1}, Kill{2, 925, 400}, Kill{3, 430, -1},
                                           Kill{4, 399, 200}, Kill{5, 952, 300}, Kill{7, 1228, -1},
                                           Kill{8, 391, -1}, Kill{9, 295, 150}, Kill{10, 1166, -1}),
                         killName);

INSTANTIATE_TEST_SUITE_P(Kills16To20, RealGameKills,
                         ::testing::Values(Kill{16, 752, -1}, Kill{17, 855, 300},
                                           Kill{18, 1277, -1}, Kill{19, 409, 150},
                                           Kill{20, 1345, -1}),
                         killName);
// The surgery loops: its tools pass after the first cut completes the kill once, on its wait at
// 371; it then loops on with no stall and no walk-off, the kill banner over it.
TEST_F(RealGame, SurgeryCompletesOnceOverItsLoop) {
  for (std::uint64_t seed : {1u, 5u}) {
    pick(seed, 6);
    std::string stall = playUntil([&] { return root().animFinished == 2; });
    ASSERT_TRUE(stall.empty()) << "seed " << seed << ": " << stall;
    EXPECT_EQ(calls.doneFrame, 371);
    stall = playUntil([] { return false; }, {}, 2000);
    EXPECT_TRUE(stall.starts_with("tick budget spent")) << stall;
    EXPECT_NE(root().lisaEndGo, 2);
    for (const std::string& p : problems()) ADD_FAILURE() << "kill 6: " << p;
    calls = {};
  }
}
INSTANTIATE_TEST_SUITE_P(Kills11To15, RealGameKills,
                         ::testing::Values(Kill{11, 1095, 600}, Kill{13, 541, 300},
                                           Kill{14, 776, 250}, Kill{15, 429, -1}),
                         killName);

}  // namespace
}  // namespace qm::test
