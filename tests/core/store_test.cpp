// The progress store and the stored settings, with the checks on what is read back.
#include <gtest/gtest.h>

#include "core/progress.h"
#include "tests/core/game_fixture.h"

namespace qm::test {
namespace {

TEST_F(GameTest, FirstRunKeepsTheDefaults) {
  runToMainMenu();
  core::GameRoot& g = root();
  EXPECT_EQ(g.st_qual, 2);
  EXPECT_EQ(g.langue, 1);
  ASSERT_TRUE(g.userVars);
  // Held by reference so that the check after loadGo can tell the same record from an equal new
  // one.
  const rt::RecordRef fresh = g.userVars;
  g.loadGo();
  EXPECT_EQ(g.userVars, fresh) << "nothing stored: the fresh record stays";
  EXPECT_EQ(fresh->num("room"), 1);
  EXPECT_EQ(fresh->num("lvl"), 0);
  for (int c = 1; c <= core::kChapters; ++c)
    for (int n = 1; n <= core::kKillsPerChapter; ++n)
      ASSERT_EQ(fresh->num(core::killKey(c, n)), 1) << c << " " << n;
  for (int n = 1; n <= core::kTutos; ++n) ASSERT_EQ(fresh->num(core::tutoKey(n)), 1);
  EXPECT_FALSE(fresh->has("lastStage"));
}

TEST_F(GameTest, StoredSettingsAreCheckedOneByOne) {
  struct Case {
    rt::StoreValue qual, langue;
    double stQual, language;
  };
  // A rejected value leaves the field as it was, so the expected 2 and 1 are the values set before
  // each load. Quality 0 is valid while language 0 is not. The last row stores a record, and then
  // a null record reference, where a number belongs.
  const Case cases[] = {
      {0.0, 4.0, 0, 4},  // a stored 0 is low quality; a language is taken
      {3.0, 10.0, 3, 10},
      {1.0, 0.0, 1, 1},   // a stored 0 language is ignored
      {7.0, 11.0, 2, 1},  // out of range
      {1.5, 2.5, 2, 1},   // not whole
      {-1.0, -3.0, 2, 1},
      {std::monostate{}, std::monostate{}, 2, 1},  // missing
      {rt::RecordRef{std::make_shared<rt::StoreRecord>()}, rt::RecordRef{}, 2, 1},
  };
  start();
  for (const Case& c : cases) {
    ports.store.entries["qual"] = c.qual;
    ports.store.entries["langue"] = c.langue;
    // Reset for each row, or a value accepted in one row would still be there when the next one is
    // rejected.
    root().st_qual = 2;
    root().langue = 1;
    root().loadQual();
    root().loadLangue();
    EXPECT_EQ(root().st_qual, c.stQual);
    EXPECT_EQ(root().langue, c.language);
  }
}

TEST_F(GameTest, TheMainMenuFrameReadsLanguageThenQuality) {
  ports.store.entries["qual"] = 3.0;
  ports.store.entries["langue"] = 6.0;
  runToMainMenu();
  EXPECT_EQ(root().st_qual, 3);
  EXPECT_EQ(root().langue, 6);
}

TEST_F(GameTest, LoadGoTakesTheStoredRecordItselfAndChecksIt) {
  auto stored = std::make_shared<rt::StoreRecord>();
  stored->set(core::killKey(1, 3), 2);
  stored->set(core::killKey(1, 4), 5);                                  // not a flag
  stored->values[std::string(core::killKey(1, 6))] = std::string("2");  // a text
  stored->set(core::tutoKey(1), 2);
  stored->set("extra", 42);
  stored->values["room"] = std::string("one");  // a text where a number stands
  ports.store.entries["userVars"] = stored;
  runToMainMenu();
  core::GameRoot& g = root();
  g.loadGo();
  ASSERT_EQ(g.userVars, stored) << "the live record is the entry";
  EXPECT_EQ(stored->num(core::killKey(1, 3)), 2);
  EXPECT_EQ(stored->num(core::killKey(1, 4)), 1);
  EXPECT_EQ(stored->num(core::killKey(1, 6)), 1);
  EXPECT_EQ(stored->num(core::killKey(2, 40)), 1) << "a missing key takes its default";
  EXPECT_EQ(stored->num(core::tutoKey(1)), 2);
  EXPECT_EQ(stored->num(core::tutoKey(2)), 1);
  // The load fills in lastStage, a key that a fresh record does not have.
  EXPECT_EQ(stored->num("lastStage"), 1);
  EXPECT_EQ(stored->num("room"), 1);
  EXPECT_EQ(stored->num("extra"), 42);
  // The store is told of each stored value replaced, and of no key that was only missing.
  EXPECT_EQ(ports.store.dropped,
            (std::vector<std::string>{"userVars.kill_1_4", "userVars.kill_1_6", "userVars.room"}));
  // Only kill 3 still holds 2: the 5 and the text "2" were replaced by 1 and do not count.
  EXPECT_EQ(g.getKillsTotal(), 1);
  EXPECT_EQ(g.killsTotal, 1);
  // Changes reach the entry without a save, and a later load in the run sees them.
  g.userVars->set(core::killKey(1, 7), 2);
  // Going through the sub menu back to the main menu leaves the game with a different record, so
  // the next loadGo has to fetch the entry again. It then finds kills 3 and 7 of chapter 1.
  g.gotoSubMenu();
  g.gotoMainMenu();
  EXPECT_NE(g.userVars, stored);
  g.loadGo();
  EXPECT_EQ(g.getKillsTotal(1), 2);
  EXPECT_EQ(ports.store.dropped.size(), 3u) << "a checked record drops nothing more";
}

TEST_F(GameTest, AKillMarkedDoneIsSavedAtOnceOnlyWhenItIsNew) {
  runToMainMenu();
  core::GameRoot& g = root();
  // Later flushes are measured from this count, so the test does not depend on how many start-up
  // made.
  const int flushes = ports.store.flushes;
  g.markKillDone(core::killKey(1, 5));
  EXPECT_EQ(g.userVars->num(core::killKey(1, 5)), 2);
  EXPECT_EQ(ports.store.flushes, flushes + 1);
  // get_if gives null when the entry holds something other than a record, so the ASSERT has to
  // come before the dereference.
  const rt::RecordRef* saved = std::get_if<rt::RecordRef>(&ports.store.entries["userVars"]);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, g.userVars) << "the record is the store's entry when it is flushed";
  g.markKillDone(core::killKey(1, 5));
  EXPECT_EQ(ports.store.flushes, flushes + 1) << "done already: nothing new to save";
}

TEST_F(GameTest, SaveClearAndCount) {
  runToMainMenu();
  core::GameRoot& g = root();
  g.userVars->set(core::killKey(1, 2), 2);
  g.userVars->set(core::killKey(1, 9), 2);
  g.userVars->set(core::killKey(1, 10), 3);  // only 2 counts
  g.userVars->set(core::killKey(2, 1), 2);
  // Chapter 1 is current and has kills 2 and 9 done; the 3 in kill 10 is not counted, and chapter
  // 2's kill stays out.
  EXPECT_EQ(g.getKillsTotal(), 2) << "0 counts the current chapter";
  EXPECT_EQ(g.getKillsTotal(2), 1);
  const int flushes = ports.store.flushes;
  g.saveGo();
  EXPECT_EQ(ports.store.flushes, flushes + 1);
  const rt::RecordRef* saved = std::get_if<rt::RecordRef>(&ports.store.entries["userVars"]);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, g.userVars);
  g.userVars->set(core::tutoKey(3), 2);
  g.resetTutos();
  EXPECT_EQ(g.userVars->num(core::tutoKey(3)), 1);
  EXPECT_EQ(ports.store.flushes, flushes + 1) << "hints are not saved here";
  // Clears and saves one chapter: chapter 2 still counts 1, and the flushes come to two since the
  // baseline, one from saveGo and one from here.
  g.clearChapter(1);
  EXPECT_EQ(g.getKillsTotal(1), 0);
  EXPECT_EQ(g.getKillsTotal(2), 1);
  EXPECT_EQ(ports.store.flushes, flushes + 2);
  g.st_qual = 3;
  g.saveQual();
  // std::get throws if the entry is not a double, so this also checks that the quality is stored
  // as a number.
  EXPECT_EQ(std::get<double>(ports.store.entries["qual"]), 3);
  EXPECT_EQ(ports.store.flushes, flushes + 3);
}

TEST_F(GameTest, GoingToTheBackgroundFlushesAndSilences) {
  runToMainMenu();
  const int flushes = ports.store.flushes;
  // Losing the foreground is enough to flush the store and mute the sound, with no saveGo call.
  // Returning restores the volume and leaves the app awake.
  stage().appActive(false);
  EXPECT_EQ(ports.sound.globalVolume, 0);
  EXPECT_EQ(ports.store.flushes, flushes + 1);
  stage().appActive(true);
  EXPECT_EQ(ports.sound.globalVolume, 1);
  EXPECT_TRUE(ports.app.awake);
}

}  // namespace
}  // namespace qm::test
