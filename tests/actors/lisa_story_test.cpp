// Lisa's clips of the intro and the story, and her idle loop: the chair clip's once-only
// screams and its sight of the dog, the scared clip's skipped frames, the idle faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/scenes/harness.h"

namespace qm::test {
namespace {

int count(const std::vector<int>& sounds, int n) {
  return int(std::count(sounds.begin(), sounds.end(), n));
}

// Plays the chair clip from a label as the intro does, for `ticks` ticks; true when it came
// to its frame 300, where it plays its parent on.
bool runChair(Harness& h, rt::Clip& chair, const char* label, int ticks) {
  chair.gotoAndPlay(label);
  bool reached300 = false;
  for (int t = 0; t < ticks; ++t) {
    h.tick();
    reached300 = reached300 || chair.currentFrame() == 300;
  }
  return reached300;
}

TEST(ChairClip, ScreamsOnlyOnItsFirstStruggleAndLoopsOnceItHasSeenTheDog) {
  Harness h;
  rt::Clip* chair = h.add("lisa_sit_1110");
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->num("alreadySawDog"), 1);
  EXPECT_FALSE(chair->field("lisaForceLiberate_1").num()->isSet());
  EXPECT_TRUE(runChair(h, *chair, "part_3", 120));
  EXPECT_EQ(chair->currentFrame(), 300);  // holds there
  EXPECT_EQ(count(h.sounds(), 738), 1);
  EXPECT_EQ(count(h.sounds(), 740), 1);
  EXPECT_EQ(chair->num("lisaForceLiberate_1"), 2);
  EXPECT_EQ(chair->num("lisaForceLiberate_2"), 2);

  // She sees the dog; from then on every pass of part 3 turns into part 32 before frame 300.
  EXPECT_FALSE(runChair(h, *chair, "part_4", 700));
  EXPECT_EQ(chair->num("alreadySawDog"), 2);
  EXPECT_EQ(count(h.sounds(), 742), 4);  // the loop came round again and again
  EXPECT_EQ(count(h.sounds(), 738), 1);
  EXPECT_EQ(count(h.sounds(), 740), 1);
}

TEST(ChairClip, ANewInstanceStartsFreshAndScreamsAgain) {
  Harness h;
  rt::Clip* first = h.add("lisa_sit_1110");
  runChair(h, *first, "part_4", 300);  // she has seen the dog and screamed
  h.root().removeChild(first);
  rt::Clip* second = h.add("lisa_sit_1110");
  EXPECT_EQ(second->num("alreadySawDog"), 1);
  EXPECT_FALSE(second->field("lisaForceLiberate_1").num()->isSet());
  EXPECT_FALSE(second->field("lisaForceLiberate_2").num()->isSet());
  EXPECT_TRUE(runChair(h, *second, "part_3", 120));
  EXPECT_EQ(count(h.sounds(), 738), 2);
  EXPECT_EQ(count(h.sounds(), 740), 2);
}

// Lisa's face on the screams' second frame: 21 on every pass.
TEST(ChairClip, ShowsFace21OnEveryPassOfFrame253) {
  Harness h;
  rt::Clip* chair = h.add("lisa_sit_1110");
  chair->gotoAndPlay("part_4");
  int passes = 0;
  for (int t = 0; t < 700; ++t) {
    h.tick();
    if (chair->currentFrame() != 253) continue;
    ++passes;
    EXPECT_EQ(h.root().num("faceLisa"), 21);
  }
  EXPECT_GE(passes, 3);
}

// Freed, she resumes the intro and stands on her last frame however long the hub is kept
// waiting (a pause): her frame 1 never runs again.
TEST(ChairClip, HoldsOnItsLastFrameAfterItsResume) {
  Harness h;
  rt::Clip* chair = h.add("lisa_sit_1110");
  runChair(h, *chair, "part_4", 60);  // she has seen the dog
  ASSERT_EQ(chair->num("alreadySawDog"), 2);
  chair->gotoAndPlay("part_7");
  h.tick(chair->totalFrames() + 100);
  EXPECT_EQ(chair->currentFrame(), chair->totalFrames());
  EXPECT_FALSE(chair->isPlaying());
  EXPECT_EQ(chair->num("alreadySawDog"), 2);
}

TEST(ScaredClip, SkipsFrames6To23AndPlaysItsGrandparentTwice) {
  Harness h;
  rt::Clip* grand = h.add("testHolder");
  rt::Clip* holder = h.add("testHolder", grand);
  rt::Clip* lisa = h.add("lisa_standscared_intro__1201", holder);
  int plays = 0;
  for (int t = 0; t < 125; ++t) {  // her frame 139 comes on tick 119
    grand->stop();
    h.tick();
    EXPECT_FALSE(lisa->currentFrame() >= 6 && lisa->currentFrame() <= 23) << lisa->currentFrame();
    if (grand->isPlaying()) ++plays;
  }
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(h.root().num("faceLisa"), 18);
}

TEST(IdleClip, ShowsOnlyFaces5_8Or16AndSometimesJumpsWithoutASound) {
  std::set<double> faces;
  int jumps = 0, sighs = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Harness h(seed);
    rt::Clip* lisa = h.add("lisa_standidle_1112");
    int last = lisa->currentFrame();
    for (int t = 0; t < 600; ++t) {
      h.tick();
      const int f = lisa->currentFrame();
      if (last == 39 || last == 83) {
        faces.insert(h.root().num("faceLisa"));
        jumps += f == lisa->labelFrame("part_1") || f == lisa->labelFrame("part_2");
      }
      last = f;
    }
    for (int s : h.sounds()) sighs += s >= 652 && s <= 658;
  }
  EXPECT_EQ(faces, (std::set<double>{5, 8, 16}));
  EXPECT_GT(jumps, 0);
  EXPECT_GT(sighs, jumps);  // two thirds of the checks sigh
}

}  // namespace
}  // namespace qm::test
