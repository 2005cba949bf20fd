// The shipped game and its saved game on disk: a kill shown done is on disk at once, values
// the game cannot use are kept aside, a save that cannot be written is said and play goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "core/game_root.h"
#include "core/progress.h"
#include "platform/autoplay/autoplay.h"
#include "platform/autoplay/done_kills.h"
#include "platform/file_store.h"
#include "platform/game.h"
#include "platform/guarded_links.h"
#include "platform/headless/ports.h"
#include "platform/headless/runner.h"
#include "platform/stream_trace.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

// The kills of chapter 1 done in a saved game's text.
autoplay::KillSet killsInFile(const std::string& path) {
  // A file that does not read as a store gives the empty set, so a half-written save fails the
  // caller's check for the shown kills instead of stopping the test here.
  store_json::Reading r;
  if (!store_json::read(readText(path), r)) return {};
  // get_if gives null when the entry is absent or holds something other than a record; the read
  // below then gets nullptr.
  const rt::RecordRef* rec = std::get_if<rt::RecordRef>(&r.entries["userVars"]);
  autoplay::DoneKills kills;
  return kills.read(rec ? *rec : nullptr);
}

// The shipped game played by the autoplay on a store in `dir`; `watch` runs after each tick.
template <typename Watch>
autoplay::Status play(const std::string& dir, std::ostream& errors, std::uint64_t ticks,
                      Watch&& watch) {
  StreamTrace trace(errors, false);
  headless::HeadlessApp app(1280, 720);
  headless::HeadlessSound sound(&trace);
  FileStore store(dir, &trace, &errors);
  GuardedLinks links(nullptr, &trace);
  Game game({&sound, &store, &links, &app, &trace});
  std::string error;
  EXPECT_TRUE(game.start(1, error)) << error;
  autoplay::Autoplay player(game.stage());
  autoplay::DoneKills done;
  autoplay::Status status = autoplay::Status::Playing;
  // Ends at the tick limit or as soon as the autoplay leaves Playing. A short run may therefore
  // return Playing, which is why only Failed is refused here and callers check for Finished
  // themselves.
  for (std::uint64_t t = 1; t <= ticks && status == autoplay::Status::Playing; ++t) {
    player.beforeTick();
    game.tick();
    status = player.afterTick();
    // The kills come from the store's record in memory, while the path lets the watcher read the
    // file itself within the same tick; a save put off to a later tick would show as a difference.
    watch(done.read(recordOf(store, "userVars")), store.path());
  }
  EXPECT_NE(status, autoplay::Status::Failed) << player.problem();
  game.shutdown();
  return status;
}

TEST(SavedGame, EveryKillShownDoneIsOnDiskOnTheSameTick) {
  TempDir dir;
  std::ostringstream errors;
  autoplay::KillSet shown;
  int checked = 0;
  const autoplay::Status status =
      play(dir.path(), errors, 1'000'000, [&](autoplay::KillSet now, const std::string& path) {
        // Skips the ticks on which nothing changed, so the file is read and parsed only when the
        // set of kills does.
        if (now == shown) return;
        // The mask lets the disk be ahead but not behind: with 1 and 2 shown, a file holding 1, 2
        // and 3 passes and one holding only 1 fails.
        EXPECT_EQ(killsInFile(path) & now, now)
            << "kills " << now << " shown, on disk " << killsInFile(path);
        shown = now;
        ++checked;
      });
  EXPECT_EQ(status, autoplay::Status::Finished);
  // Counts changes of the set, so 20 also means that no two kills first appeared on the same tick.
  EXPECT_EQ(checked, 20) << "every kill of the chapter";
  EXPECT_EQ(errors.str(), "");
}

TEST(SavedGame, ValuesTheGameCannotUseAreNamedAndTheFileKeptAside) {
  TempDir dir;
  const std::string path = dir.file("Quillmoor.json");
  const std::string text =
      "{\"qual\": \"high\", \"userVars\": {\"kill_1_1\": \"2\", \"kill_1_2\": true, \"kill_1_3\": "
      "-2, \"kill_1_4\": 3, \"kill_1_5\": 2, \"tuto_1\": 2, \"room\": \"one\"}}";
  writeText(path, text);
  std::ostringstream errors;
  play(dir.path(), errors, 1500, [](autoplay::KillSet, const std::string&) {});
  // kill_1_2 is named before kill_1_1 because the store drops `true` while it reads the file,
  // whereas the text "2" and the numbers -2 and 3 are refused later, when the game checks the
  // record.
  EXPECT_EQ(errors.str(), "quillmoor: the saved game " + path +
                              " holds values the game cannot use, left out: qual, "
                              "userVars.kill_1_2, userVars.kill_1_1, userVars.kill_1_3, "
                              "userVars.kill_1_4 and userVars.room; the file as it was is kept "
                              "as " +
                              path + ".bad.1\n");
  EXPECT_EQ(readText(path + ".bad.1"), text);
  const autoplay::KillSet kept = killsInFile(path);
  EXPECT_TRUE(kept.test(5)) << "the good kill stays";
  EXPECT_EQ(kept.count(), 1u);
}

TEST(SavedGame, ASaveThatCannotBeWrittenIsSaidOnceAndPlayGoesOn) {
  TempDir dir;
  // A folder under the temporary file's name stops it being opened for writing even when the tests
  // run as root, which removing write permission would not do.
  ASSERT_EQ(::mkdir(dir.file("Quillmoor.json.tmp").c_str(), 0755), 0);
  std::ostringstream errors;
  autoplay::KillSet last;
  const autoplay::Status status =
      play(dir.path(), errors, 1'000'000,
           [&](autoplay::KillSet now, const std::string&) { last = now; });
  EXPECT_EQ(status, autoplay::Status::Finished);
  EXPECT_EQ(last.count(), 20u) << "kept in memory";
  // The whole output is compared, so a second message from any later failed save would fail the
  // test.
  EXPECT_EQ(errors.str(), "quillmoor: cannot save the game to " + dir.file("Quillmoor.json") +
                              ": the temporary file " + dir.file("Quillmoor.json.tmp") +
                              " is a folder; your progress is kept while the game runs, and "
                              "saving is tried again at the next save\n");
}

}  // namespace
}  // namespace qm::test
