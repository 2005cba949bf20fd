// The saved game on disk: round trip, damaged files, a writer killed mid-flush, garbage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>

#include "platform/file_store.h"
#include "platform/store_json.h"
#include "runtime/utf8.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

// Writes a store in one scope and reads it through a second FileStore in another, so what is
// compared has gone through the file and not through memory.
TEST(FileStore, RoundTripKeepsNumbersTextsAndNull) {
  TempDir dir;
  {
    FileStore s(dir.path() + "/nested/data");  // folders are made as needed
    s.open("Quillmoor");
    auto rec = std::make_shared<rt::StoreRecord>();
    rec->set("kill_1_3", 2);
    rec->set("lvl", 0);
    // This and 1/3 are compared exactly further down, so the writer has to give enough digits for
    // the same double to come back.
    rec->set("tiny", 1e-300);
    rec->set("third", 1.0 / 3);
    // A quote, a backslash, a newline and the control byte 0x01 must be escaped in JSON, while é
    // is two bytes of plain UTF-8.
    rec->values["name"] = std::string("Lisa \"L\" \\ é\n\x01");
    s.set("userVars", rec);
    s.set("qual", 3.0);
    s.set("langue", rt::StoreValue{});
    // The entry is the live record: a change after set() is saved too.
    recordOf(s, "userVars")->set("tuto_4", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(s.path(), dir.path() + "/nested/data/Quillmoor.json");
    EXPECT_FALSE(fileExists(s.path() + ".tmp"));
  }
  FileStore back(dir.path() + "/nested/data");
  back.open("Quillmoor");
  rt::RecordRef rec = recordOf(back, "userVars");
  ASSERT_TRUE(rec);
  // Five members set before set(), and tuto_4 added through the live record.
  EXPECT_EQ(rec->values.size(), 6u);
  EXPECT_EQ(rec->num("kill_1_3"), 2);
  EXPECT_EQ(rec->num("tuto_4"), 2);
  EXPECT_EQ(rec->num("tiny"), 1e-300);
  EXPECT_EQ(rec->num("third"), 1.0 / 3);
  EXPECT_EQ(std::get<std::string>(rec->values["name"]), "Lisa \"L\" \\ é\n\x01");
  EXPECT_EQ(std::get<double>(back.get("qual")), 3);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back.get("langue")));
  // A missing key reads just like the stored null above, so get() alone cannot tell the two apart.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back.get("missing")));
  EXPECT_FALSE(fileExists(dir.file("nested/data/Quillmoor.json.bad.1")));
}

TEST(FileStore, ClearEmptiesAndFlushes) {
  TempDir dir;
  FileStore s(dir.path());
  s.open("Quillmoor");
  s.set("qual", 1.0);
  ASSERT_TRUE(s.flush());
  // No flush() follows: the second store sees only the disk, so clear() itself has to bring the
  // file up to date.
  s.clear();
  FileStore back(dir.path());
  back.open("Quillmoor");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back.get("qual")));
}

TEST(FileStore, MemoryOnlyAndUnsafeNamesWriteNothing) {
  TempDir dir;
  // An empty folder name means memory only: flush() reports success and the values stay readable
  // from this same object.
  FileStore memory("");
  memory.open("Quillmoor");
  memory.set("qual", 2.0);
  EXPECT_TRUE(memory.flush());
  EXPECT_EQ(std::get<double>(memory.get("qual")), 2);

  FileStore unsafe(dir.path() + "/sub");
  // From dir/sub this name would lead to dir/escape.json, the path checked below. flush() has to
  // report failure for such a name.
  unsafe.open("../escape");
  EXPECT_FALSE(unsafe.flush());
  EXPECT_FALSE(fileExists(dir.file("escape.json")));
}

TEST(FileStore, TextThatIsNotJsonIsSetAsideReportedAndTheGameStartsOnDefaults) {
  const std::string deep(200, '[');
  // Each text fails as a whole: empty, cut short, not an object at the top, a trailing comma or
  // trailing text, a zero byte, bytes that are not UTF-8, a lone surrogate raw or escaped, two
  // byte order marks. The length 12 is given because a string built from the bare literal would
  // stop at its \0.
  const std::string cases[] = {
      "",
      "{",
      "not json at all",
      "[1, 2, 3]",
      "\"userVars\"",
      "{\"qual\": 2,}",
      "{\"qual\": 2} trailing",
      "{\"userVars\": {\"kill_1_1\": 2, \"kill_1_2\"",
      std::string("{\"qual\": 2\0}", 12),
      "{\"a\": \"\xff\xfe\"}",
      "{\"a\": \"\xed\xa0\x80\"}",
      "{\"a\": \"\\ud800\"}",
      "\xef\xbb\xbf\xef\xbb\xbf{}",
      deep,
  };
  for (const std::string& text : cases) {
    // PrintToString escapes bytes that do not print, and the cut at 40 keeps the long bracket case
    // short in a failure message.
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
    TempDir dir;
    const std::string path = dir.file("Quillmoor.json");
    writeText(path, text);
    std::ostringstream errors;
    FileStore s(dir.path(), nullptr, &errors);
    s.open("Quillmoor");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("qual")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("userVars")));
    EXPECT_FALSE(fileExists(path));
    // The copy has to match byte for byte, so setting a file aside loses nothing of it.
    EXPECT_EQ(readText(path + ".bad.1"), text);
    EXPECT_NE(errors.str().find("kept as " + path + ".bad.1"), std::string::npos) << errors.str();
    s.set("qual", 2.0);
    ASSERT_TRUE(s.flush());  // the next save is a fresh, whole file
    FileStore back(dir.path());
    back.open("Quillmoor");
    EXPECT_EQ(std::get<double>(back.get("qual")), 2);
  }
}

TEST(FileStore, EachDamagedFileIsKeptNewestLastUpToTheBound) {
  TempDir dir;
  const std::string path = dir.file("Quillmoor.json");
  // Two more than the bound, so the oldest copy has to be dropped twice.
  constexpr int kDamaged = FileStore::kBadCopies + 2;
  for (int n = 1; n <= kDamaged; ++n) {
    writeText(path, "damaged " + std::to_string(n));
    std::ostringstream errors;
    FileStore s(dir.path(), nullptr, &errors);
    s.open("Quillmoor");
    // Until the bound is reached the newest copy takes number n and .bad.1 stays "damaged 1".
    // After that the copies move down by one: with n = kBadCopies + 1 the newest sits at
    // kBadCopies and .bad.1 holds "damaged 2".
    const int copies = std::min(n, FileStore::kBadCopies);
    EXPECT_EQ(readText(path + ".bad." + std::to_string(copies)), "damaged " + std::to_string(n));
    EXPECT_EQ(readText(path + ".bad.1"), "damaged " + std::to_string(n - copies + 1));
  }
  EXPECT_FALSE(fileExists(path + ".bad." + std::to_string(FileStore::kBadCopies + 1)));
}

TEST(FileStore, ABadValueIsLeftOutAloneAndTheRestIsKept) {
  // Balanced, so it is well-formed JSON, unlike the unclosed brackets in the test of damaged
  // texts. Only the member that holds it may be lost.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  struct Case {
    std::string text;
    std::optional<double> qual, kill;  // what reads back; nullopt: left out
  };
  // One leading byte order mark is accepted. Numbers beyond the range of a double are dropped, at
  // the top or inside the record. Of two members with the same name the last wins, so qual 1 and
  // then 3 reads 3. A true is no number, a null member of the record is not kept, and a 30-digit
  // integer reads as the nearest double.
  const Case cases[] = {
      {"\xef\xbb\xbf{\"qual\": 2, \"userVars\": {\"kill_1_1\": 2}}", 2, 2},
      {"{\"qual\": 1e999, \"userVars\": {\"kill_1_1\": 2}}", std::nullopt, 2},
      {"{\"qual\": 3, \"userVars\": {\"kill_1_1\": -1e400, \"kill_1_2\": 2}}", 3, std::nullopt},
      {"{\"qual\": 3, \"userVars\": {\"kill_1_1\": 2, \"x\": " + deep + "}, \"y\": " + deep + "}",
       3, 2},
      {"{\"qual\": 1, \"userVars\": {\"kill_1_1\": 1}, \"qual\": 3, \"userVars\": {\"kill_1_1\": "
       "2}}",
       3, 2},
      {"{\"qual\": true, \"userVars\": {\"kill_1_1\": null, \"kill_1_2\": 2}}", std::nullopt,
       std::nullopt},
      {"{\"qual\": 123456789012345678901234567890, \"userVars\": {\"kill_1_1\": 2e0}}",
       123456789012345678901234567890.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    TempDir dir;
    writeText(dir.file("Quillmoor.json"), c.text);
    std::ostringstream errors;
    FileStore s(dir.path(), nullptr, &errors);
    s.open("Quillmoor");
    // The file counts as good in spite of the dropped value: no copy is set aside and nothing is
    // reported.
    EXPECT_FALSE(fileExists(dir.file("Quillmoor.json.bad.1")));
    EXPECT_EQ(errors.str(), "");
    const rt::StoreValue q = s.get("qual");
    if (c.qual) {
      ASSERT_TRUE(std::holds_alternative<double>(q));
      EXPECT_EQ(std::get<double>(q), *c.qual);
    } else {
      EXPECT_FALSE(std::holds_alternative<double>(q));
    }
    rt::RecordRef rec = recordOf(s, "userVars");
    // The record has to exist even where its kill_1_1 was dropped, since its other members still
    // belong to the player.
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->has("kill_1_1"), c.kill.has_value());
    if (c.kill) {
      EXPECT_EQ(rec->num("kill_1_1"), *c.kill);
    }
  }
}

TEST(FileStore, ManyNumbersTooLargeAreEachLeftOut) {
  TempDir dir;
  std::string text = "{\"userVars\": {\"kill_1_1\": 2";
  // Forty bad members in one record: dropping one must not end the reading or spoil the count of
  // those that follow.
  for (int i = 0; i < 40; ++i) text += ",\"k" + std::to_string(i) + "\": 1e999";
  writeText(dir.file("Quillmoor.json"), text + "}}");
  FileStore s(dir.path());
  s.open("Quillmoor");
  rt::RecordRef rec = recordOf(s, "userVars");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->values.size(), 1u);
  EXPECT_EQ(rec->num("kill_1_1"), 2);
}

TEST(FileStore, UnreadableFileIsSetAside) {
  TempDir dir;
  ::mkdir(dir.file("Quillmoor.json").c_str(), 0755);  // a folder where the file should be
  std::ostringstream errors;
  FileStore s(dir.path(), nullptr, &errors);
  s.open("Quillmoor");
  // fileExists() is true for a folder too, so this sees the folder under its new name.
  EXPECT_TRUE(fileExists(dir.file("Quillmoor.json.bad.1")));
  EXPECT_NE(errors.str().find("cannot be read (it is a folder, not a file)"), std::string::npos)
      << errors.str();
  s.set("qual", 1.0);
  // With the folder moved away its name is free again, so a file can take its place.
  EXPECT_TRUE(s.flush());
}

TEST(FileStore, ANamedPipeInTheFilesPlaceIsSetAsideWithoutWaiting) {
  TempDir dir;
  // Pipes stand at all three names: the save, its backup and the temporary file of a flush.
  ASSERT_EQ(::mkfifo(dir.file("Quillmoor.json").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(dir.file("Quillmoor.json.bak").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(dir.file("Quillmoor.json.tmp").c_str(), 0644), 0);
  std::ostringstream errors;
  FileStore s(dir.path(), nullptr, &errors);
  const auto begin = std::chrono::steady_clock::now();
  s.open("Quillmoor");  // opening a pipe to read would wait for a writer for ever
  // The bound catches a slow open. One that waits on the pipe would hang the test here and never
  // reach this check.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 1.0);
  EXPECT_NE(errors.str().find("(it is a named pipe, not a file); it is kept as " +
                              dir.file("Quillmoor.json.bad.1")),
            std::string::npos)
      << errors.str();
  EXPECT_NE(errors.str().find("its backup " + dir.file("Quillmoor.json.bak") +
                              " cannot be read either (it is a named pipe, not a file); the game "
                              "starts from its defaults"),
            std::string::npos)
      << errors.str();
  s.set("qual", 1.0);
  ASSERT_TRUE(s.flush());  // nor is a pipe at the temporary file waited on
  FileStore back(dir.path());
  back.open("Quillmoor");
  EXPECT_EQ(std::get<double>(back.get("qual")), 1);
}

TEST(FileStore, MembersOfUnknownKindsAreIgnoredOneByOne) {
  TempDir dir;
  writeText(dir.file("Quillmoor.json"),
            "{\"qual\": 2, \"odd\": [1], \"flag\": true, \"langue\": null,"
            " \"userVars\": {\"kill_1_1\": 2, \"deep\": {\"x\": 1}, \"list\": [], \"t\": \"x\"}}");
  FileStore s(dir.path());
  s.open("Quillmoor");
  EXPECT_FALSE(fileExists(dir.file("Quillmoor.json.bad.1")));
  EXPECT_EQ(std::get<double>(s.get("qual")), 2);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("odd")));
  rt::RecordRef rec = recordOf(s, "userVars");
  ASSERT_TRUE(rec);
  // Only the number and the text are kept. The nested object and the list are dropped without
  // taking their neighbours along.
  EXPECT_EQ(rec->values.size(), 2u);
  EXPECT_EQ(rec->num("kill_1_1"), 2);
  EXPECT_TRUE(rec->has("t"));
}

// Every flush writes `keys` values all equal to the generation.
void saveGeneration(FileStore& s, int generation, int keys) {
  auto rec = std::make_shared<rt::StoreRecord>();
  // The keys run from "0_kill" to "19999_kill" when keys is 20000.
  for (int i = 0; i < keys; ++i) rec->set(std::to_string(i) + "_kill", generation);
  s.set("userVars", rec);
  // The same number outside the record lets a reader spot a file mixed from two generations.
  s.set("qual", double(generation));
}

TEST(FileStore, WriterKilledInTheMiddleOfAFlushLeavesThePreviousSaveWhole) {
  // Many keys make each write long enough for a kill to land inside it.
  constexpr int kKeys = 20000;
  TempDir dir;
  {
    // Generation 0 gives the first round a whole save to find, even if its writer dies before
    // finishing one flush.
    FileStore first(dir.path());
    first.open("Quillmoor");
    saveGeneration(first, 0, kKeys);
    ASSERT_TRUE(first.flush());
  }
  // The seed fixes the delays, each from 5000 to 44999 microseconds, but not where in a flush they
  // fall.
  std::mt19937 rng(7);
  bool sawLeftover = false;
  for (int round = 0; round < 6; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child writes for ever and never returns into the test runner; only the signal ends it.
    if (pid == 0) {
      FileStore s(dir.path());
      s.open("Quillmoor");
      for (int g = 1;; ++g) {
        saveGeneration(s, g, kKeys);
        s.flush();
      }
    }
    ::usleep(5000 + rng() % 40000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Confirms that the writer ended by a signal and did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Recorded and not asserted, because a leftover needs a kill between the start and the end of
    // a write.
    sawLeftover |= fileExists(dir.file("Quillmoor.json.tmp"));

    FileStore back(dir.path());
    back.open("Quillmoor");
    ASSERT_FALSE(fileExists(dir.file("Quillmoor.json.bad.1"))) << "round " << round;
    rt::RecordRef rec = recordOf(back, "userVars");
    ASSERT_TRUE(rec) << "round " << round;
    ASSERT_EQ(rec->values.size(), std::size_t(kKeys));
    const double g = std::get<double>(back.get("qual"));
    // A writer killed during generation 8 may leave 7 or a finished 8, but each value has to agree
    // with qual. The generation may be lower than in the round before, as each writer starts again
    // from 1.
    for (const auto& [k, v] : rec->values) ASSERT_EQ(std::get<double>(v), g) << k;
  }
  // The kill points are random; most rounds stop the writer mid-file.
  RecordProperty("leftover_temp_seen", sawLeftover ? "yes" : "no");
}

TEST(StoreJson, GarbageNeverCrashesAndWhatReadsWritesBackTheSame) {
  const std::string valid =
      "{\"userVars\": {\"kill_1_1\": 2, \"t\": \"a\\u00e9\\ud83d\\ude00\\n\"}, \"qual\": -1.5e3,"
      " \"x\": [true, false, null, {}], \"langue\": null}";
  store_json::Reading first;
  ASSERT_TRUE(store_json::read(valid, first)) << first.error;
  const rt::RecordRef* rec = std::get_if<rt::RecordRef>(&first.entries["userVars"]);
  ASSERT_TRUE(rec && *rec);
  // The escaped pair d83d, de00 is one character, U+1F600, and has to come out as four UTF-8
  // bytes, not as two halves.
  EXPECT_EQ(std::get<std::string>((*rec)->values["t"]), "a\xc3\xa9\xf0\x9f\x98\x80\n");
  EXPECT_EQ(std::get<double>(first.entries["qual"]), -1500);
  // An array is no store value, so its member is absent altogether.
  EXPECT_EQ(first.entries.count("x"), 0u);

  // A fixed seed gives the same 3000 damaged texts in each run, so a failure can be repeated.
  std::mt19937 rng(42);
  for (int i = 0; i < 3000; ++i) {
    std::string t = valid;
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = rng() % t.size();
      switch (rng() % 3) {
        case 0:
          t[at] = char(rng() % 256);
          break;
        case 1:
          // erase() stops at the end of the text, so a count reaching past it is fine.
          t.erase(at, 1 + rng() % 8);
          break;
        default:
          // The literal has 11 characters, so index 11 picks its closing zero byte, and that gets
          // inserted as well.
          t.insert(at, 1, "{}[],:\"\\0e-"[rng() % 12]);
          break;
      }
      // Keeps at least one character, since the next edit takes a remainder by t.size().
      if (t.empty()) t.assign(1, 'x');
    }
    store_json::Reading r;
    if (!store_json::read(t, r)) {
      // A refusal has to come with a reason.
      EXPECT_FALSE(r.error.empty());
      continue;
    }
    const std::string written = store_json::write(r.entries);
    store_json::Reading again;
    ASSERT_TRUE(store_json::read(written, again)) << written;
    // The damaged text may differ from what is written, as values are dropped and the layout
    // changes. Once written, though, reading and writing again must change nothing.
    EXPECT_EQ(store_json::write(again.entries), written);
  }
}

TEST(StoreJson, EveryTextIsWrittenReadably) {
  // Among the bad ones are bytes that never start a character, an encoded surrogate, a code above
  // U+10FFFF and a sequence cut after two of its three bytes.
  const std::string texts[] = {"plain",
                               "quote \" back \\ slash",
                               "tab\tcr\r\x1f",
                               "bad utf8 \xff\xc0\x80 end",
                               "surrogate \xed\xa0\x80 and above \xf4\x90\x80\x80",
                               "truncated \xe2\x82",
                               "é€😀"};
  for (const std::string& t : texts) {
    auto rec = std::make_shared<rt::StoreRecord>();
    rec->values["t"] = t;
    // JSON has no form for NaN, so it has to read back as null and leave the document valid.
    const std::string doc = store_json::write({{"userVars", rec}, {"nan", std::nan("")}});
    store_json::Reading r;
    ASSERT_TRUE(store_json::read(doc, r)) << doc << ": " << r.error;
    const auto& back = std::get<rt::RecordRef>(r.entries["userVars"])->values["t"];
    EXPECT_EQ(std::get<std::string>(back), rt::utf8::repaired(t)) << "the one UTF-8 rule";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.entries["nan"]));
  }
  // Fixes the exact layout: two spaces, a newline at the end, whole numbers without a decimal
  // point, and minus zero without its sign.
  EXPECT_EQ(store_json::write({{"a", 2.0}, {"b", -0.0}, {"c", 0.25}}),
            "{\n  \"a\": 2,\n  \"b\": 0,\n  \"c\": 0.25\n}\n");
}

}  // namespace
}  // namespace qm::test
