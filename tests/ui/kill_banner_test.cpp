// The kill banner's result sequence, skip and continue; the failure panel and its retry; the
// rewind overlay; the clip that opens the failure panel when a button is gone.
#include <gtest/gtest.h>

#include <map>

#include "content/root_places.h"
#include "core/gameplay/cue_operations.h"
#include "core/progress.h"
#include "tests/core/level_fixture.h"

namespace qm::test {
namespace {

namespace r = content::root;

// Kept apart from the gtest base so that a test can build a fresh Banner for each case, with its
// own store and sound counts; BannerTest below adds the base that TEST_F needs.
class Banner : public LevelGame {
 public:
  // Into the hub with `kills` done, then the pick of `object` up to its shown banner.
  void pickToBanner(std::initializer_list<int> kills, int object) {
    enter(kills);
    tapObject(object);
    // These assertions return from this helper only, so after a failure the calling test still
    // goes on and its own checks may fail too.
    ASSERT_TRUE(tickUntil([&] { return screenClass() == "panell_5"; }, 80));
    tick(2);
    ASSERT_TRUE(screen()->visible());
  }
  rt::Clip* button(std::string_view name) const { return screenButton(name); }
  rt::Clip* box() const { return screen()->child("boxx"); }
  rt::Clip* greeting() const { return box()->child("boxx")->child("txxBoxx_2"); }
  // 1 means not done and 2 done, as the checks before and after a banner show.
  double killKey(int n) const { return root().userVars->num(core::killKey(1, n)); }
  // The store's entry is the live record; what counts is whether it was flushed.
  int flushes() const { return ports.store.flushes; }
  // Any variant of the banner box's sound (14, 16, 18, 20).
  int boxSounds() const { return uiSounds(14) + uiSounds(16) + uiSounds(18) + uiSounds(20); }
};

class BannerTest : public ::testing::Test, public Banner {};

TEST_F(BannerTest, ResultSequenceForANewKillAndOneDoneBefore) {
  struct Case {
    const char* what;
    std::initializer_list<int> kills;
    int continueAt, soundAt, boxStopsAt;
    bool greeted;
  };
  const Case cases[] = {
      {"new kill", {1}, 99, 95, 101, true},
      {"done before", {1, 4}, 69, 64, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Banner f;
    // Scene 4 brings kill 4, so the second case, which starts with 4 in its list, meets a kill
    // already marked.
    f.pickToBanner(c.kills, 5);  // object 5: scene 4
    ASSERT_EQ(f.root().anim, 4);
    EXPECT_EQ(f.screen()->num("stade"), 1);
    EXPECT_TRUE(f.button("mc_2")->visible()) << "skip while the scene plays";
    EXPECT_FALSE(f.button("mc_1")->visible());
    EXPECT_FALSE(f.box()->visible());
    // Ending the scene moves stade from 1 to 2; from here the screen's timer counts one per tick,
    // which lets the loop compare it with t.
    f.call([&] { core::animDone(f.root()); });
    EXPECT_EQ(f.screen()->num("stade"), 2);
    const int flushed = f.flushes();
    std::map<int, int> firstTick;  // what -> timer
    // Keeps only the first tick at which a condition holds. An event that did not come reads as 0
    // below, which fails its check.
    auto mark = [&](int what, int t, bool now) {
      if (now && !firstTick.count(what)) firstTick[what] = t;
    };
    for (int t = 1; t <= 110; ++t) {
      const int sounds = f.boxSounds();
      f.tick();
      ASSERT_EQ(f.screen()->num("timer"), t);
      if (t == 1) {
        EXPECT_EQ(f.box()->currentFrame(), 2);
        EXPECT_TRUE(f.box()->visible());
      }
      if (t == 59) {
        EXPECT_EQ(f.killKey(4), c.greeted ? 1 : 2);
      }
      // A kill done before reads 2 from the first tick, so only a new one is marked here.
      mark(1, t, f.killKey(4) == 2 && c.greeted);
      mark(2, t, f.greeting()->visible());
      mark(3, t, f.button("mc_1")->visible());
      mark(4, t, !f.button("mc_2")->visible());
      mark(5, t, f.boxSounds() > sounds);
      // The box is on frame 2 at tick 1, so playing straight through it reaches 71 at tick 70, as
      // it does for the kill done before. With a new kill it arrives 31 ticks later, at 101, and
      // its sound is later by the same 31, 95 against 64.
      mark(6, t, !f.box()->isPlaying() && f.box()->currentFrame() == 71);
      mark(7, t, f.flushes() > flushed);
    }
    if (c.greeted) {
      EXPECT_EQ(*f.greeting()->text("txx_1"), f.root().tx(50, 2));
      EXPECT_EQ(f.greeting()->currentFrame(), 1);
      EXPECT_EQ(firstTick[1], 60) << "the kill key is written at 60";
      EXPECT_EQ(firstTick[2], 60) << "the greeting shows with it";
    } else {
      EXPECT_FALSE(firstTick.count(2)) << "no greeting";
    }
    EXPECT_EQ(firstTick[3], c.continueAt);
    EXPECT_EQ(firstTick[4], c.continueAt) << "continue replaces skip";
    EXPECT_EQ(firstTick[5], c.soundAt);
    EXPECT_EQ(firstTick[6], c.boxStopsAt);
    if (c.greeted) {
      EXPECT_EQ(firstTick[7], 60) << "a new kill is saved as it is marked";
      EXPECT_EQ(f.flushes(), flushed + 1);
    } else {
      EXPECT_EQ(f.flushes(), flushed) << "nothing new to save before continue";
    }
  }
}

TEST_F(BannerTest, SkipMarksTheKillAndReloadsWithoutARewind) {
  struct Case {
    const char* what;
    int timerAtSkip;  // -1: while the scene still plays
  };
  // The kill key is written at 60 and continue takes over at 99. A skip at 30 therefore has to
  // mark the kill itself, while 98 is the last tick at which skip is still there.
  for (const Case c : {Case{"during the scene", -1}, Case{"during the timer", 30},
                       Case{"just before continue", 98}}) {
    SCOPED_TRACE(c.what);
    Banner f;
    f.pickToBanner({1}, 5);
    if (c.timerAtSkip >= 0) {
      f.call([&] { core::animDone(f.root()); });
      f.tick(c.timerAtSkip);
    }
    ASSERT_TRUE(f.button("mc_2")->visible());
    ASSERT_TRUE(f.tapButton(f.button("mc_2")));
    f.tick();
    EXPECT_EQ(f.root().currentFrame(), r::kLoading);
    EXPECT_EQ(f.root().rewindTimer, 0) << "no rewind";
    EXPECT_EQ(f.killKey(4), 2);
  }
  // A separate game, skipped during the scene, so that the flush count covers this one skip.
  Banner f;
  f.pickToBanner({1}, 5);
  const int flushed = f.flushes();
  EXPECT_EQ(f.killKey(4), 1);
  f.tapButton(f.button("mc_2"));
  f.tick();
  EXPECT_EQ(f.killKey(4), 2) << "marked by animCompleted";
  EXPECT_EQ(f.flushes(), flushed + 1) << "and saved at once";
  ASSERT_TRUE(f.tickUntil([&] { return f.root().inScene(r::kScene2); }, 200));
  EXPECT_GT(f.flushes(), flushed + 1) << "stored again by the next level set-up";
}

TEST_F(BannerTest, ContinueStartsTheRewindAndTheLevelReloads) {
  setDevice(1024, 768);
  pickToBanner({1}, 5);
  call([&] { core::animDone(root()); });
  // 99 is the first tick at which a new kill's continue button shows.
  tick(99);
  ASSERT_TRUE(button("mc_1")->visible());
  const int flushSounds = uiSounds(444), flushed = flushes();
  ASSERT_TRUE(tapButton(button("mc_1")));
  tick();
  EXPECT_EQ(screenClass(), "panell_7");
  EXPECT_EQ(killKey(4), 2);
  EXPECT_EQ(flushes(), flushed + 1) << "saved by animFlush";
  EXPECT_EQ(root().rewindSndOff, 2);
  EXPECT_EQ(uiSounds(444), flushSounds + 1);
  EXPECT_GT(root().rewindTimer, 40);
  tick(2);
  const rt::ScreenFit& rd = root().rd;
  for (const char* name : {"bg_1", "bg_2"}) {
    const rt::Clip* bg = screen()->child(name);
    EXPECT_DOUBLE_EQ(bg->x(), rd.bgX) << name;
    EXPECT_DOUBLE_EQ(bg->y(), rd.bgY) << name;
    EXPECT_DOUBLE_EQ(bg->scaleX(), rd.bgScale) << name;
  }
  EXPECT_TRUE(screen()->visible());
  ASSERT_TRUE(tickUntil([&] { return root().currentFrame() == r::kLoading; }, 60));
  ASSERT_TRUE(tickUntil([&] { return root().inScene(r::kScene2) && root().anim == 32; }, 120));
  EXPECT_EQ(root().getKillsTotal(), 2);
}

TEST_F(BannerTest, NoSkipInTheLosingSceneAndTheFinale) {
  for (const int sceneNo : {4, 12, 21}) {
    SCOPED_TRACE(sceneNo);
    Banner f;
    f.enter({1});
    // Starts the scene by setting its number and a timer about to run out, so that no object has
    // to be tapped to reach scenes 12 and 21.
    f.root().act = 2;
    f.root().animGo = sceneNo;
    f.root().animGoTimer = 1;
    f.tick(3);
    ASSERT_EQ(f.screenClass(), "panell_5");
    // The skip button is moved off to x = -800 rather than hidden; scene 4 is the contrasting case
    // that keeps it in place.
    EXPECT_EQ(f.button("mc_2")->x() == -800, sceneNo != 4);
  }
}

TEST_F(BannerTest, TitleIsOneOfTenOrTheOwnTitleOfScene10) {
  enter({1});
  std::map<std::string, int> seen;
  std::map<std::string, int> idOf;
  // Maps each text back to its id; the final count of ten needs the ten texts to differ.
  for (int id = 81; id <= 90; ++id) idOf[root().tx(id, 2)] = id;
  for (int i = 0; i < 900; ++i) {
    root().animGo = i % 2 ? 10 : 4;
    // Opening the banner anew draws a new title. Odd rounds use scene 10 and even ones scene 4, so
    // 450 titles are drawn from the ten.
    call([&] { root().changeMenu(5); });
    tick();
    const std::string title =
        *screen()->child("boxx")->child("boxx")->child("txxBoxx_1")->text("txx_1");
    if (i % 2) {
      ASSERT_EQ(title, root().tx(95, 2));
    } else {
      ASSERT_TRUE(idOf.count(title)) << title;
      ++seen[title];
    }
  }
  ASSERT_EQ(seen.size(), 10u);
  // With the ends at half weight, 450 draws give about 25 for each end and 50 for each inner
  // title, so these sums are near 50 and 100.
  const int edge = seen[root().tx(81, 2)] + seen[root().tx(90, 2)];
  const int middle = seen[root().tx(85, 2)] + seen[root().tx(86, 2)];
  EXPECT_LT(edge, middle) << "81 and 90 come half as often";
}

TEST_F(BannerTest, FailurePanelTitlesAndRetry) {
  struct Case {
    int fromFailCombo;
    int title;
    int sceneAfterRetry;
  };
  // After a retry, 1 leads back to the hub, scene 32 with act 1, and 2 goes straight into scene 21
  // with act 2.
  for (const Case c : {Case{1, 109, 32}, Case{2, 105, 21}}) {
    SCOPED_TRACE(c.fromFailCombo);
    Banner f;
    f.enter({1});
    // A non-zero start value, so that the 0 checked below must come from opening the panel.
    f.root().music = 3;
    f.root().fromFailCombo = c.fromFailCombo;
    f.call([&] { f.root().changeMenu(6); });
    f.tick(2);
    EXPECT_EQ(*f.screen()->child("title_1")->text("txx_1"), f.root().tx(c.title, 2));
    EXPECT_EQ(f.root().music, 0);
    EXPECT_EQ(f.root().pausedd, 2);
    ASSERT_TRUE(f.tapButton(f.button("mc_1")));
    f.tick();
    EXPECT_EQ(f.root().currentFrame(), r::kLoading);
    ASSERT_TRUE(f.tickUntil([&] { return f.root().inScene(r::kScene2); }, 200));
    f.tick();
    EXPECT_EQ(f.root().anim, c.sceneAfterRetry);
    EXPECT_EQ(f.root().act, c.fromFailCombo == 2 ? 2 : 1);
  }
  Banner f;
  f.enter({1});
  f.root().fromFailCombo = 2;
  f.call([&] { f.root().changeMenu(6); });
  f.tick(2);
  f.tapButton(f.button("mc_2"));
  f.tick();
  EXPECT_EQ(f.root().currentFrame(), r::kChapterScreens);
  EXPECT_EQ(f.root().fromFailCombo, 1);
}

TEST_F(BannerTest, TriggerOpensTheFailurePanelOnlyWhenTheButtonIsGone) {
  pickToBanner({1}, 5);
  rt::ClipRef kept = stage().make("Symbol378_1344");
  rt::ClipRef gone = stage().make("Symbol378_1344");
  call([&] {
    screen()->addChild(kept);                 // beside the banner's continue button
    core::levelClip(root())->addChild(gone);  // beside no mc_1 at all
  });
  tick(13);
  EXPECT_EQ(screenClass(), "panell_5");
  EXPECT_EQ(kept->currentFrame(), 14);
  // With kept off the stage, only gone is left to open the panel on the next tick.
  call([&] { kept->removeFromParent(); });
  tick();
  EXPECT_EQ(screenClass(), "panell_6");
  EXPECT_EQ(gone->currentFrame(), 15);
  EXPECT_FALSE(gone->isPlaying());
}

}  // namespace
}  // namespace qm::test
