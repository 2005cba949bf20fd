// The saved game on disk: round trip, damaged files, a writer killed mid-flush, garbage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/file_store.h"
#include "platform/json.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

rt::RecordRef recordOf(FileStore& s, std::string_view key) {
  rt::StoreValue v = s.get(key);
  const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v);
  return r ? *r : nullptr;
}

TEST(FileStore, RoundTripKeepsNumbersTextsAndNull) {
  TempDir dir;
  {
    FileStore s(dir.path() + "/nested/data");  // folders are made as needed
    s.open("Quillmoor");
    auto rec = std::make_shared<rt::StoreRecord>();
    rec->set("kill_1_3", 2);
    rec->set("lvl", 0);
    rec->set("tiny", 1e-300);
    rec->set("third", 1.0 / 3);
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
  EXPECT_EQ(rec->values.size(), 6u);
  EXPECT_EQ(rec->num("kill_1_3"), 2);
  EXPECT_EQ(rec->num("tuto_4"), 2);
  EXPECT_EQ(rec->num("tiny"), 1e-300);
  EXPECT_EQ(rec->num("third"), 1.0 / 3);
  EXPECT_EQ(std::get<std::string>(rec->values["name"]), "Lisa \"L\" \\ é\n\x01");
  EXPECT_EQ(std::get<double>(back.get("qual")), 3);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back.get("langue")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back.get("missing")));
  EXPECT_FALSE(fileExists(dir.file("nested/data/Quillmoor.json.bad")));
}

TEST(FileStore, ClearEmptiesAndFlushes) {
  TempDir dir;
  FileStore s(dir.path());
  s.open("Quillmoor");
  s.set("qual", 1.0);
  ASSERT_TRUE(s.flush());
  s.clear();
  FileStore back(dir.path());
  back.open("Quillmoor");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back.get("qual")));
}

TEST(FileStore, MemoryOnlyAndUnsafeNamesWriteNothing) {
  TempDir dir;
  FileStore memory("");
  memory.open("Quillmoor");
  memory.set("qual", 2.0);
  EXPECT_TRUE(memory.flush());
  EXPECT_EQ(std::get<double>(memory.get("qual")), 2);

  FileStore unsafe(dir.path() + "/sub");
  unsafe.open("../escape");
  EXPECT_FALSE(unsafe.flush());
  EXPECT_FALSE(fileExists(dir.file("escape.json")));
}

TEST(FileStore, DamagedFileIsSetAsideAndTheGameStartsOnDefaults) {
  const std::string deep(200, '[');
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
      "{\"qual\": 1e999}",
      "{\"a\": \"\xff\xfe\"}",
      "{\"a\": \"\\ud800\"}",
      deep,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
    TempDir dir;
    const std::string path = dir.file("Quillmoor.json");
    writeText(path, text);
    FileStore s(dir.path());
    s.open("Quillmoor");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("qual")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("userVars")));
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(readText(path + ".bad"), text);
    s.set("qual", 2.0);
    ASSERT_TRUE(s.flush());  // the next save is a fresh, whole file
    FileStore back(dir.path());
    back.open("Quillmoor");
    EXPECT_EQ(std::get<double>(back.get("qual")), 2);
  }
}

TEST(FileStore, UnreadableFileIsSetAside) {
  TempDir dir;
  ::mkdir(dir.file("Quillmoor.json").c_str(), 0755);  // a folder where the file should be
  FileStore s(dir.path());
  s.open("Quillmoor");
  EXPECT_TRUE(fileExists(dir.file("Quillmoor.json.bad")));
  s.set("qual", 1.0);
  EXPECT_TRUE(s.flush());
}

TEST(FileStore, MembersOfUnknownKindsAreIgnoredOneByOne) {
  TempDir dir;
  writeText(dir.file("Quillmoor.json"),
            "{\"qual\": 2, \"odd\": [1], \"flag\": true, \"langue\": null,"
            " \"userVars\": {\"kill_1_1\": 2, \"deep\": {\"x\": 1}, \"list\": [], \"t\": \"x\"}}");
  FileStore s(dir.path());
  s.open("Quillmoor");
  EXPECT_FALSE(fileExists(dir.file("Quillmoor.json.bad")));
  EXPECT_EQ(std::get<double>(s.get("qual")), 2);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(s.get("odd")));
  rt::RecordRef rec = recordOf(s, "userVars");
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->values.size(), 2u);
  EXPECT_EQ(rec->num("kill_1_1"), 2);
  EXPECT_TRUE(rec->has("t"));
}

// Every flush writes `keys` values all equal to the generation.
void saveGeneration(FileStore& s, int generation, int keys) {
  auto rec = std::make_shared<rt::StoreRecord>();
  for (int i = 0; i < keys; ++i) rec->set(std::to_string(i) + "_kill", generation);
  s.set("userVars", rec);
  s.set("qual", double(generation));
}

TEST(FileStore, WriterKilledInTheMiddleOfAFlushLeavesThePreviousSaveWhole) {
  constexpr int kKeys = 20000;
  TempDir dir;
  {
    FileStore first(dir.path());
    first.open("Quillmoor");
    saveGeneration(first, 0, kKeys);
    ASSERT_TRUE(first.flush());
  }
  std::mt19937 rng(7);
  bool sawLeftover = false;
  for (int round = 0; round < 6; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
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
    ASSERT_TRUE(WIFSIGNALED(status));
    sawLeftover |= fileExists(dir.file("Quillmoor.json.tmp"));

    FileStore back(dir.path());
    back.open("Quillmoor");
    ASSERT_FALSE(fileExists(dir.file("Quillmoor.json.bad"))) << "round " << round;
    rt::RecordRef rec = recordOf(back, "userVars");
    ASSERT_TRUE(rec) << "round " << round;
    ASSERT_EQ(rec->values.size(), std::size_t(kKeys));
    const double g = std::get<double>(back.get("qual"));
    for (const auto& [k, v] : rec->values) ASSERT_EQ(std::get<double>(v), g) << k;
  }
  // The kill points are random; most rounds stop the writer mid-file.
  RecordProperty("leftover_temp_seen", sawLeftover ? "yes" : "no");
}

TEST(Json, GarbageNeverCrashesAndValidTextReadsBack) {
  const std::string valid =
      "{\"userVars\": {\"kill_1_1\": 2, \"t\": \"a\\u00e9\\ud83d\\ude00\\n\"}, \"qual\": -1.5e3,"
      " \"x\": [true, false, null, {}], \"langue\": null}";
  json::Value v;
  std::string error;
  ASSERT_TRUE(json::parse(valid, v, error)) << error;
  ASSERT_EQ(v.members.size(), 4u);
  EXPECT_EQ(v.members[0].second.members[1].second.text, "a\xc3\xa9\xf0\x9f\x98\x80\n");
  EXPECT_EQ(v.members[1].second.number, -1500);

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
          t.erase(at, 1 + rng() % 8);
          break;
        default:
          t.insert(at, 1, "{}[],:\"\\0e-"[rng() % 12]);
          break;
      }
      if (t.empty()) t.assign(1, 'x');
    }
    json::Value out;
    std::string err;
    if (!json::parse(t, out, err)) {
      EXPECT_FALSE(err.empty());
    }
  }
}

TEST(Json, WriterKeepsEveryTextReadable) {
  const std::string texts[] = {"plain",
                               "quote \" back \\ slash",
                               "tab\tcr\r\x1f",
                               "bad utf8 \xff\xc0\x80 end",
                               "truncated \xe2\x82",
                               "é€😀"};
  for (const std::string& t : texts) {
    std::string doc;
    json::appendString(doc, t);
    json::Value v;
    std::string error;
    ASSERT_TRUE(json::parse(doc, v, error)) << doc << ": " << error;
    if (t.find('\xff') == std::string::npos && t.find("\xe2\x82") == std::string::npos) {
      EXPECT_EQ(v.text, t);
    }
  }
  std::string n;
  json::appendNumber(n, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(n, "null");
}

}  // namespace
}  // namespace qm::test
