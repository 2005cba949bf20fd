// The saved game when something goes wrong around it: the backup each write keeps, damaged
// files that fall back to it, values left out and kept aside, writes that fail and are retried.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "core/progress.h"
#include "platform/file_store.h"
#include "platform/store_json.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

// Each message ends in a newline, so this is the number of messages.
std::size_t lines(const std::ostringstream& s) {
  const std::string t = s.str();
  return std::size_t(std::count(t.begin(), t.end(), '\n'));
}

// A saved game as the game writes it, with the first `kills` kills of chapter 1 done.
void saveKills(FileStore& s, int kills) {
  // Starts from a fresh record each time, so a call replaces the kills saved before instead of
  // adding to them. A failed assertion leaves only this helper, not the test that called it.
  rt::RecordRef rec = core::freshProgress();
  for (int n = 1; n <= kills; ++n) rec->set(core::killKey(1, n), 2);
  s.set("userVars", rec);
  s.set("qual", 1.0);
  ASSERT_TRUE(s.flush());
}

// The kills of chapter 1 the game starts with, read as the game reads them.
std::vector<int> killsRead(FileStore& s) {
  std::vector<int> done;
  rt::RecordRef rec = recordOf(s, "userVars");
  if (!rec) return done;
  std::vector<std::string_view> dropped;
  // The check runs before any value is read, so one the game refuses is not counted as a done
  // kill.
  core::checkProgress(*rec, dropped);
  for (int n = 1; n <= core::kKillsPerChapter; ++n)
    if (rec->num(core::killKey(1, n)) == 2) done.push_back(n);
  return done;
}

std::vector<int> firstKills(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

TEST(FileStoreBackup, EachWriteKeepsTheFileBeforeItAsTheBackup) {
  TempDir dir;
  const std::string path = dir.file("Quillmoor.json");
  FileStore s(dir.path());
  s.open("Quillmoor");
  saveKills(s, 1);
  EXPECT_FALSE(fileExists(path + ".bak")) << "nothing stood before the first write";
  const std::string first = readText(path);
  saveKills(s, 2);
  EXPECT_EQ(readText(path + ".bak"), first);
  const std::string second = readText(path);
  saveKills(s, 3);
  // Only one step back is kept: the file now holds kills 1 to 3, the backup 1 and 2, and the very
  // first text is gone.
  EXPECT_EQ(readText(path + ".bak"), second);
  EXPECT_NE(readText(path), second);
  EXPECT_FALSE(fileExists(path + ".tmp"));
  EXPECT_FALSE(fileExists(path + ".bak.tmp"));
}

// The damage a file can take: cut anywhere, a byte changed anywhere, and the faults a hand
// edit or a broken disk leaves. 97 cases.
std::vector<std::pair<std::string, std::string>> damaged(const std::string& good) {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 0; i < 20; ++i) {
    // Cuts fall at every twentieth of the length, from 0, an empty file, up to 95 percent; the
    // whole text is never among them. For 400 bytes they are 0, 20, 40 and so on to 380.
    const std::size_t at = good.size() * std::size_t(i) / 20;
    out.push_back({"cut at " + std::to_string(at), good.substr(0, at)});
  }
  // The fixed seed gives the same damage on every run, so a failing case can be found again by its
  // name.
  std::mt19937 rng(26);
  for (int i = 0; i < 60; ++i) {
    std::string t = good;
    const std::size_t at = rng() % t.size();
    // The mask runs from 1 to 255, never 0, so the byte always changes. The result may still be
    // good JSON: '2' with mask 1 becomes '3'.
    t[at] = static_cast<char>(t[at] ^ (1 + rng() % 255));
    out.push_back({"byte " + std::to_string(at) + " changed", t});
  }
  const std::size_t end = good.rfind('}');
  // Three characters before the first value stands the closing quote of its key. Cutting from
  // there to the value takes the quote, the colon and the blank, so a text starting with "qual": 1
  // would go on as "qual1.
  const std::size_t firstValue = good.find(": ") + 2;
  // The searched text is 12 characters up to its digit, so `kill` is the index of the 2 itself.
  // The cases below replace that one character, or insert a bad key at kill - 14, two characters
  // before the key's opening quote.
  const std::size_t kill = good.find("\"kill_1_1\": 2") + 12;
  // Adds 17 cases to the 20 cuts and 60 changed bytes. The text of "missing" is only a filler,
  // since the test removes the file for that name.
  out.insert(
      out.end(),
      {
          {"trailing comma", good.substr(0, end - 1) + ",\n}\n"},
          {"trailing garbage", good + "garbage"},
          {"two objects", good + good},
          {"a comment", "// saved\n" + good},
          {"invalid UTF-8",
           good.substr(0, kill - 14) + "\"\xff\xfe\": 1, " + good.substr(kill - 14)},
          {"a lone surrogate",
           good.substr(0, kill - 14) + "\"\\ud800\": 1, " + good.substr(kill - 14)},
          {"a NUL byte", good.substr(0, kill) + std::string(1, '\0') + good.substr(kill + 1)},
          {"zeroed", std::string(good.size(), '\0')},
          {"empty", ""},
          {"a list", "[" + good + "]"},
          {"a number", "2"},
          {"a quote cut", good.substr(0, firstValue - 3) + good.substr(firstValue)},
          {"a brace lost", good.substr(1)},
          {"a number too large", good.substr(0, kill) + "1e999" + good.substr(kill + 1)},
          {"two byte order marks", "\xef\xbb\xbf\xef\xbb\xbf" + good},
          {"single quotes", "{'qual': 1}"},
          {"missing", ""},
      });
  return out;
}

TEST(FileStoreBackup, ADamagedFileGoesOnFromTheBackupOrKeepsEveryGoodValue) {
  std::string good;  // ten kills done; its backup holds nine
  {
    TempDir dir;
    FileStore s(dir.path());
    s.open("Quillmoor");
    saveKills(s, 10);
    good = readText(s.path());
  }
  const auto cases = damaged(good);
  ASSERT_EQ(cases.size(), 97u);
  int fellBack = 0;
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    TempDir dir;
    const std::string path = dir.file("Quillmoor.json");
    {
      // Two saves are needed: the second turns the nine-kill file into the backup. The different
      // counts tell later which of the two files was read. The block ends the store's life before
      // the file is damaged.
      FileStore s(dir.path());
      s.open("Quillmoor");
      saveKills(s, 9);
      saveKills(s, 10);
    }
    if (what == "missing")
      ::unlink(path.c_str());
    else
      writeText(path, text);
    // What any JSON reader makes of the damaged text: the values it holds.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::ostringstream errors;
    FileStore s(dir.path(), nullptr, &errors);
    s.open("Quillmoor");
    const std::vector<int> kills = killsRead(s);
    // Nothing has been written since the open, so the file being gone shows that the store moved
    // it aside, or that it was missing from the start.
    if (!fileExists(path)) {  // not a store: set aside, and the backup read
      ++fellBack;
      EXPECT_EQ(kills, firstKills(9));
      EXPECT_EQ(lines(errors), 1u) << errors.str();
      EXPECT_NE(errors.str().find("the game goes on from its backup " + path + ".bak"),
                std::string::npos)
          << errors.str();
      // The reason must be in the game's own words, not the text of a library exception.
      EXPECT_EQ(errors.str().find("exception"), std::string::npos) << errors.str();
      if (what != "missing") {
        EXPECT_EQ(readText(path + ".bad.1"), text);
        EXPECT_NE(errors.str().find("cannot be read ("), std::string::npos);
      }
      continue;
    }
    // The JSON library refuses 1e999 as well, so `parsed` cannot supply the expected kills here.
    // They are written out: kill 1 is left out and 2 to 10 stay.
    if (what == "a number too large") {  // JSON to the letter, only too large for a double
      EXPECT_EQ(kills, std::vector<int>({2, 3, 4, 5, 6, 7, 8, 9, 10}));
      continue;
    }
    // Still a store: every kill the text holds as 2 is done, and no other.
    ASSERT_TRUE(parsed.is_object()) << "read as a store, yet no JSON object";
    std::vector<int> expected;
    const auto rec = parsed.find("userVars");
    // Works out the expected kills with a second parser and not the store's own reading. Only a
    // number equal to 2 counts, so 2.0 would and the text "2" or `true` would not; a kill whose
    // key was damaged is simply not found.
    for (int n = 1; n <= core::kKillsPerChapter; ++n)
      if (rec != parsed.end() && rec->is_object()) {
        const auto v = rec->find(std::string(core::killKey(1, n)));
        if (v != rec->end() && v->is_number() && v->get<double>() == 2) expected.push_back(n);
      }
    EXPECT_EQ(kills, expected);
  }
  // Makes sure the backup branch is really used: if the store accepted nearly everything, the
  // checks there would hardly run.
  EXPECT_GT(fellBack, 60) << "most damage makes the text no store at all";
  RecordProperty("fell_back_to_the_backup", std::to_string(fellBack));
}

TEST(FileStoreBackup, ADamagedBackupToo) {
  TempDir dir;
  const std::string path = dir.file("Quillmoor.json");
  writeText(path, "{\"qual\": ");
  // Column 12 in the message is the second comma, counting from 1: the brace is 1, the key 2 to 7,
  // the colon 8, the blank 9, the 2 is 10 and the first comma 11.
  writeText(path + ".bak", "{\"qual\": 2,,}");
  std::ostringstream errors;
  FileStore s(dir.path(), nullptr, &errors);
  s.open("Quillmoor");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("qual")));
  EXPECT_EQ(errors.str(),
            "quillmoor: the saved game " + path +
                " cannot be read (it ends too early, as if cut off); it is kept as " + path +
                ".bad.1; its backup " + path +
                ".bak cannot be read either (it is damaged at line 1, column 12); the game starts "
                "from its defaults\n");
  s.set("qual", 3.0);
  ASSERT_TRUE(s.flush());
  // Two writes are needed. At the first, no file stands at the path, since the damaged one was set
  // aside, so the old backup is not replaced; the second makes the file just written the backup.
  ASSERT_TRUE(s.flush());
  EXPECT_NE(readText(path + ".bak").find("\"qual\": 3"), std::string::npos)
      << "a good file replaces the damaged backup";
}

TEST(FileStoreDropped, ValuesLeftOutAreNamedAndTheFileKeptBeforeTheNextWrite) {
  TempDir dir;
  const std::string path = dir.file("Quillmoor.json");
  const std::string text =
      "{\"qual\": \"high\", \"langue\": 2, \"userVars\": {\"kill_1_1\": \"2\", \"kill_1_2\": "
      "true, \"kill_1_3\": 2}, \"other\": [1]}";
  writeText(path, text);
  std::ostringstream errors;
  FileStore s(dir.path(), nullptr, &errors);
  s.open("Quillmoor");
  EXPECT_EQ(errors.str(), "") << "said when the file is about to be replaced";
  // Noted after the store's own finds, so this key comes last in the message although it stands
  // before kill_1_2 in the file.
  s.noteDropped("userVars.kill_1_1");  // as the game does when it checks the record
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(errors.str(), "quillmoor: the saved game " + path +
                              " holds values the game cannot use, left out: qual, "
                              "userVars.kill_1_2, other and userVars.kill_1_1; the file as it "
                              "was is kept as " +
                              path + ".bad.1\n");
  EXPECT_EQ(readText(path + ".bad.1"), text);
  const std::string written = readText(path);
  EXPECT_NE(written.find("\"kill_1_3\": 2"), std::string::npos) << "the good values stay";
  EXPECT_NE(written.find("\"langue\": 2"), std::string::npos);
  // The first write has dealt with the dropped values, so a second one must neither keep another
  // copy nor say it again.
  ASSERT_TRUE(s.flush());
  EXPECT_FALSE(fileExists(path + ".bad.2")) << "kept once";
  EXPECT_EQ(lines(errors), 1u);

  // A list where the progress record stands: all of it left out, the file kept.
  writeText(path, "{\"userVars\": [2, 2, 2]}");
  std::ostringstream again;
  // A new store on the same folder. As .bad.1 is already taken, the file kept now gets the next
  // number and the earlier copy stays as it was.
  FileStore t(dir.path(), nullptr, &again);
  t.open("Quillmoor");
  ASSERT_TRUE(t.flush());
  EXPECT_NE(
      again.str().find("left out: userVars; the file as it was is kept as " + path + ".bad.2"),
      std::string::npos)
      << again.str();
  EXPECT_EQ(readText(path + ".bad.2"), "{\"userVars\": [2, 2, 2]}");
}

TEST(FileStoreDropped, ALongListOfKeysIsCounted) {
  TempDir dir;
  std::string text = "{\"userVars\": {";
  // The comma goes before each key but the first, giving "k0": true, "k1": true and so on; `true`
  // is a value the store leaves out.
  for (int i = 0; i < 1000; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": true";
  writeText(dir.file("Quillmoor.json"), text + "}}");
  std::ostringstream errors;
  FileStore s(dir.path(), nullptr, &errors);
  s.open("Quillmoor");
  ASSERT_TRUE(s.flush());
  // Eight keys are named, k0 to k7, and the other 1000 - 8 = 992 are only counted, which keeps the
  // message short however many are dropped.
  EXPECT_NE(errors.str().find("userVars.k7 and 992 more;"), std::string::npos) << errors.str();
  EXPECT_LT(errors.str().size(), 400u);
}

// Stands in the way of a write; `clear` takes it away again.
struct Obstacle {
  const char* what;
  // Plain function pointers: the lambdas below capture nothing and get the folder as an argument,
  // because it is made anew for each obstacle.
  void (*put)(const std::string& dir);
  void (*clear)(const std::string& dir);
  std::string reason;  // with "DIR" for the folder
};

TEST(FileStoreFailure, AFailedWriteIsSaidOnceTheGameKeepsItAndTheNextWriteSavesAll) {
  const Obstacle obstacles[] = {
      {"a folder at the temporary file",
       [](const std::string& d) { ::mkdir((d + "/Quillmoor.json.tmp").c_str(), 0755); },
       [](const std::string& d) { ::rmdir((d + "/Quillmoor.json.tmp").c_str()); },
       "the temporary file DIR/Quillmoor.json.tmp is a folder"},
      {"a folder at the file",
       [](const std::string& d) {
         ::unlink((d + "/Quillmoor.json").c_str());
         ::mkdir((d + "/Quillmoor.json").c_str(), 0755);
       },
       [](const std::string& d) { ::rmdir((d + "/Quillmoor.json").c_str()); },
       "DIR/Quillmoor.json is a folder"},
      {"a file at the folder",
       [](const std::string& d) {
         ::rename(d.c_str(), (d + ".away").c_str());
         // The folder was renamed, not removed, so that `clear` can bring it back together with
         // the save already in it.
         writeText(d, "not a folder");
       },
       [](const std::string& d) {
         ::unlink(d.c_str());
         ::rename((d + ".away").c_str(), d.c_str());
       },
       "DIR is a file, not a folder"},
  };
  for (const Obstacle& o : obstacles) {
    SCOPED_TRACE(o.what);
    TempDir top;
    // A folder inside the temporary one, since the last obstacle renames the save folder itself;
    // the renamed copy then still lies within `top` and not beside it.
    const std::string dir = top.file("data");
    const std::string path = dir + "/Quillmoor.json";
    std::ostringstream errors;
    FileStore s(dir, nullptr, &errors);
    s.open("Quillmoor");
    saveKills(s, 3);
    o.put(dir);
    // Changes the record the store already holds, without calling set on the store, so the next
    // flush has to write what the record contains at that moment.
    recordOf(s, "userVars")->set(core::killKey(1, 4), 2);
    EXPECT_FALSE(s.flush());
    recordOf(s, "userVars")->set(core::killKey(1, 5), 2);
    EXPECT_FALSE(s.flush());
    // Three failed writes in a row, yet the exact comparison below leaves room for one message
    // only.
    EXPECT_FALSE(s.flush());
    std::string reason = o.reason;
    // Only the first DIR is replaced, so each reason may hold it once.
    reason.replace(reason.find("DIR"), 3, dir);
    EXPECT_EQ(errors.str(), "quillmoor: cannot save the game to " + path + ": " + reason +
                                "; your progress is kept while the game runs, and saving is "
                                "tried again at the next save\n");
    EXPECT_EQ(killsRead(s), firstKills(5)) << "kept in memory";
    o.clear(dir);
    // Nothing is set again before this write: kills 4 and 5 must come from what the failed writes
    // left in memory. For the obstacle that deleted the file, kills 1 to 3 must too.
    ASSERT_TRUE(s.flush());
    EXPECT_NE(errors.str().find("quillmoor: the game is saved again to " + path + "\n"),
              std::string::npos)
        << errors.str();
    // A second store that knows only the disk; asking `s` would merely show its memory again.
    FileStore back(dir);
    back.open("Quillmoor");
    EXPECT_EQ(killsRead(back), firstKills(5));
    EXPECT_FALSE(fileExists(path + ".tmp"));
  }
}

TEST(FileStoreWriter, EightyThousandKeysAreWrittenInATenthOfASecond) {
  TempDir dir;
  FileStore s(dir.path());
  s.open("Quillmoor");
  const auto fill = [&](int keys) {
    auto rec = std::make_shared<rt::StoreRecord>();
    for (int i = 0; i < keys; ++i) rec->set("kill_" + std::to_string(i), i % 2 + 1);
    s.set("userVars", rec);
  };
  // Takes the fastest of several rounds, as other work on the machine can only make a round
  // slower.
  const auto best = [&](int rounds, auto&& what) {
    double b = 1e9;
    for (int r = 0; r < rounds; ++r) {
      const auto begin = std::chrono::steady_clock::now();
      what();
      b = std::min(b,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return b;
  };
  fill(8000);
  const double small = best(5, [&] { EXPECT_FALSE(s.serialise().empty()); });
  fill(80000);
  const double large = best(5, [&] { EXPECT_FALSE(s.serialise().empty()); });
  // Compares two sizes, so it holds on slow machines and in debug builds too. Ten times the keys
  // should cost about 10 times as much, and a quadratic writer about 100 times; 25 leaves room for
  // noise between them.
  EXPECT_LT(large, 25 * small) << "ten times the keys: " << small << " s, then " << large << " s";
  const double flush = best(3, [&] { EXPECT_TRUE(s.flush()); });
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // The limit in seconds counts only for an optimised build without the address sanitizer, since
  // either would slow the write for reasons that have nothing to do with the writer.
  EXPECT_LT(flush, 0.1) << "a whole save of 80,000 keys, synced";
#endif
  RecordProperty("flush_80000_keys_ms", std::to_string(flush * 1000));
  FileStore back(dir.path());
  back.open("Quillmoor");
  // Reads the file back in a new store, so a fast write that lost keys would not pass.
  EXPECT_EQ(recordOf(back, "userVars")->values.size(), 80000u);
}

}  // namespace
}  // namespace qm::test
