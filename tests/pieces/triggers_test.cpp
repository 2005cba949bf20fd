// The listeners of one-shot triggers: the chainsaw, the rat and the fire blast; and the blast
// of an axe blow that sets the fire blast off.
#include <gtest/gtest.h>

#include <vector>

#include "core/trigger_listener.h"
#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

// The level's chainsaw listens first (its handler is the oldest); once started it listens no
// more, so the next trigger goes to the scene's.
TEST(Chainsaw, OneListenerTakesEachTriggerAndRunsUntilItLeaves) {
  PiecesGame g;
  rt::Clip* a = g.level().child("chainSaw");
  ASSERT_EQ(a->className(), "ob_chainsaw_321");
  // Placed after the level's own chainsaw, so b is second in line; both wait on frame 1 when the
  // trigger is set, and just one may take it.
  rt::Clip* b = g.place("ob_chainsaw_321", 100);
  g.tick();
  g.setRoot("chainSawGo", 2);
  g.tick();
  EXPECT_EQ(g.rootNum("chainSawGo"), 1) << "taken and set back";
  EXPECT_EQ(a->currentFrame(), 2) << "the first listener runs";
  EXPECT_EQ(b->currentFrame(), 1) << "the other never saw it";
  g.tick(30);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_GE(a->currentFrame(), 2) << "runs on frames 2..11";
  EXPECT_LE(a->currentFrame(), 11);
  g.setRoot("chainSawGo", 2);  // a started chainsaw listens no more: the second goes to b
  g.tick();
  EXPECT_EQ(b->currentFrame(), 2);
  EXPECT_EQ(g.rootNum("chainSawGo"), 1);
}

TEST(Rat, DrivesTheKillerThroughItsPartOnEachTrigger) {
  PiecesGame g;
  // A bare killer with the three labels the rat jumps to. Their frames are five apart, so the
  // killer's current frame alone tells which part it was sent to.
  g.library().add({.name = "ratTestKiller",
                   .frames = 30,
                   .labels = {{"part_7", 5}, {"part_8", 10}, {"part_9", 15}}});
  rt::Clip* killer = g.place("ratTestKiller", 0, 0, nullptr, "killer_1");
  // Stopped so that it can't drift onto a label's frame by playing on; a move to 5, 10 or 15 has
  // to come from the rat.
  killer->stop();
  rt::Clip* rat = g.place("Symbol139_965");
  g.tick(5);
  EXPECT_EQ(rat->currentFrame(), 1) << "waits";
  g.setRoot("bodyRatGo", 2);
  g.tick();
  EXPECT_EQ(rat->currentFrame(), 1) << "2 is no trigger of the rat";
  g.setRoot("bodyRatGo", 3);
  g.tick();
  EXPECT_EQ(g.rootNum("bodyRatGo"), 1);
  EXPECT_EQ(rat->currentFrame(), 2);
  // The trigger left the rat on frame 2, so these 2 ticks, then 71, then 4, bring it to frames 4,
  // 75 and 79.
  g.tick(2);
  EXPECT_EQ(killer->currentFrame(), 5) << "part 7 at the rat's frame 4";
  g.tick(71);
  EXPECT_EQ(killer->currentFrame(), 10) << "part 8 at 75";
  g.tick(4);
  EXPECT_EQ(killer->currentFrame(), 15) << "part 9 at 79";
  // The rat stops on 79, so the second trigger finds it there and not on frame 1: it has to go on
  // listening after its run is over.
  g.tick(20);
  EXPECT_EQ(rat->currentFrame(), 79);
  EXPECT_FALSE(rat->isPlaying());
  g.setRoot("bodyRatGo", 3);
  g.tick();
  EXPECT_EQ(rat->currentFrame(), 2) << "a second trigger replays it";
}

TEST(FireBlast, EachTriggerRestartsTheBlastWithItsSoundsAndShake) {
  PiecesGame g;
  rt::Clip* fire = g.place("Symbol283_219");
  g.tick();
  g.setRoot("fireBlastHotGo", 2);
  g.tick();
  EXPECT_EQ(fire->currentFrame(), 2);
  EXPECT_EQ(g.rootNum("shake"), 15);
  EXPECT_EQ(g.soundCount(332), 1);
  EXPECT_EQ(g.soundCount(152), 1);
  // Ten ticks take the blast from frame 2 to 12, well inside its run, so the second trigger must
  // send it back rather than be ignored or wait for the end.
  g.tick(10);
  EXPECT_EQ(fire->currentFrame(), 12);
  g.setRoot("fireBlastHotGo", 2);
  g.tick();
  EXPECT_EQ(fire->currentFrame(), 2) << "restarted mid-blast";
  EXPECT_EQ(g.soundCount(332), 2);
}

TEST(Blast, PlaysTheSegmentOfItsShotThenSetsTheFireBlastOff) {
  struct Case {
    double shots;
    int ends;  // the segment's last frame; 0: no segment
  };
  // Shots 1, 3 and 5 each pick a segment; 0 and 6 lie outside the blows and must leave the blast
  // hidden on frame 1 with the fire trigger untouched.
  for (const Case c : {Case{1, 13}, Case{3, 47}, Case{5, 80}, Case{0, 0}, Case{6, 0}}) {
    PiecesGame g;
    rt::Clip* fire = g.place("Symbol283_219");
    // Set before the blast is placed, since its frame 1 runs during placement and chooses the
    // segment there.
    g.setRoot("shots", c.shots);
    rt::Clip* blast = g.place("Symbol371_945");
    std::vector<int> frames{blast->currentFrame()};
    for (int t = 0; t < 120 && blast->isPlaying(); ++t) {
      g.tick();
      frames.push_back(blast->currentFrame());
    }
    if (c.ends == 0) {
      EXPECT_FALSE(blast->visible()) << c.shots;
      EXPECT_EQ(blast->currentFrame(), 1);
      EXPECT_EQ(g.rootNum("fireBlastHotGo"), 1) << "no blow, no fire";
      continue;
    }
    EXPECT_EQ(blast->currentFrame(), 100);
    ASSERT_GE(frames.size(), 2u);
    // The tick that would show the segment's last frame lands on 100 instead, so the record ends,
    // for one shot, with 12 then 100, and 13 is not seen.
    EXPECT_EQ(frames[frames.size() - 2], c.ends - 1) << "the segment ran to its end";
    EXPECT_EQ(g.rootNum("fireBlastHotGo"), 2);
    // The trigger still stands at 2 when the blast ends; the fire blast takes it and sets it back
    // to 1 on the following tick.
    g.tick();
    EXPECT_EQ(fire->currentFrame(), 2) << "the fire blast took it";
    EXPECT_EQ(g.rootNum("fireBlastHotGo"), 1);
  }
}

}  // namespace
}  // namespace qm::test
