// The cue ops the props and pieces brought: random places and sizes, a floor for a root number
// and the level's children by path.
#include <gtest/gtest.h>

#include <vector>

#include "content/cue_vocabulary.h"
#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

using namespace qm::cues;

// A clip whose frame 1 runs one row of cues.
rt::Clip* runRow(PiecesGame& g, const std::vector<rt::CueRow>& rows) {
  // The class name is fixed, so each caller starts a fresh game and calls this once.
  g.library().add({.name = "cueOpsTest", .frames = 2, .cues = rows});
  return g.place("cueOpsTest");
}

TEST(CueOps, TheLevelsChildrenByPath) {
  PiecesGame g;
  rt::Clip& lvl = g.level();
  // Read before the row runs: levelMove shifts the chair by 500 from where it stands.
  const double chairX = lvl.child("chair")->x();
  // The last cue names a path that leads to no clip, and the row has to get through it.
  static const std::vector<rt::CueRow> rows{
      {1,
       {levelTo("surgeryTools", 2), levelHide("shelf.whip"),
        levelPlayFrom("shelf.toyBox", "part_3"), levelMove("chair", 500), levelTo("electricBox", 3),
        levelTo("nothing.here", 2)}}};
  runRow(g, rows);
  EXPECT_EQ(lvl.child("surgeryTools")->currentFrame(), 2);
  EXPECT_FALSE(lvl.child("surgeryTools")->isPlaying());
  EXPECT_FALSE(rt::childPath(lvl, "shelf.whip")->visible());
  rt::Clip* toys = rt::childPath(lvl, "shelf.toyBox");
  // No tick has passed since the row ran, so the toys are still on the label's own frame.
  EXPECT_EQ(toys->currentFrame(), toys->labelFrame("part_3"));
  EXPECT_TRUE(toys->isPlaying());
  EXPECT_EQ(lvl.child("chair")->x(), chairX + 500);
  EXPECT_EQ(lvl.child("electricBox")->currentFrame(), 3);
}

TEST(CueOps, RandomPlacesStayInTheirRanges) {
  // Each seed gives its own draws, so thirty of them probe the ranges; lower ends are included and
  // upper ends aren't.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    PiecesGame g(seed);
    rt::Clip* cloud = g.place("fightCloud_1_817");
    while (cloud->currentFrame() < 17) g.tick();
    EXPECT_GE(cloud->x(), -75);
    EXPECT_LT(cloud->x(), 75);
    EXPECT_GE(cloud->y(), -75);
    EXPECT_LT(cloud->y(), 75);
    EXPECT_GE(cloud->scaleX(), 0.75);
    EXPECT_LT(cloud->scaleX(), 1.25);
    EXPECT_EQ(cloud->scaleX(), cloud->scaleY()) << "a uniform scale";
    EXPECT_LE(cloud->currentFrame(), 29) << "skipped to 17..29";
    rt::Clip* tar = g.place("tarDropsMc_2_654");
    rt::Clip* inner = rt::childPath(*tar, "boxx.boxx");
    // The outer x scale may be mirrored, so only its size is checked; the inner y scale must be
    // positive.
    EXPECT_GE(std::abs(tar->scaleX()), 0.5);
    EXPECT_LT(std::abs(tar->scaleX()), 1.5);
    EXPECT_GE(inner->scaleY(), 0.5);
    EXPECT_LT(inner->scaleY(), 1.5);
  }
}

TEST(CueOps, ARootNumberRaisedOnlyWhenLower) {
  // Below, at and above the floor: 0 is raised to 7, while 7 and 30 stay.
  for (double shake : {0.0, 7.0, 30.0}) {
    PiecesGame g;
    g.setRoot("shake", shake);
    static const std::vector<rt::CueRow> rows{{1, {atLeast("shake", 7)}}};
    runRow(g, rows);
    EXPECT_EQ(g.rootNum("shake"), std::max(shake, 7.0));
  }
}

TEST(CueOps, TheBrawlsCloudPunchesWithThePunchFamily) {
  PiecesGame g(4);
  rt::Clip* cloud = g.place("fightCloud_1_817");
  while (cloud->currentFrame() != 3) g.tick();
  const std::vector<int> heard = g.sounds();
  // Ends the test here if the count is wrong, since heard[1] could then read past the end.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_GE(heard[0], 22);
  EXPECT_LE(heard[0], 28) << "one of 4 variants, not 28";
  EXPECT_GE(heard[1], 524);
  EXPECT_LE(heard[1], 530);
}

}  // namespace
}  // namespace qm::test
