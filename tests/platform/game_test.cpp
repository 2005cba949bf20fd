// qm::Game: start-up, focus changes and the flushes on leaving.
#include <gtest/gtest.h>

#include "platform/file_store.h"
#include "runtime/memory_ports.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

TEST(Game, FocusChangesReachTheRootOnceEachAndLeavingFlushesTheStore) {
  TempDir dir;
  rt::MemoryPorts mem;
  FileStore store(dir.path());
  rt::Ports ports = mem.ports();
  // Only the store is replaced by one that writes to disk, so the test can read the file back.
  ports.store = &store;
  Game game(ports, testRegistrations());
  std::string error;
  ASSERT_TRUE(game.start(1, error)) << error;
  auto& root = dynamic_cast<TestRoot&>(*game.root());
  game.appActive(true);
  game.appActive(true);  // no change: not sent again
  EXPECT_EQ(root.activations, 1);
  EXPECT_EQ(root.active, 2);
  root.markKill();
  // The kill is in no file yet, so what is read below was written on the loss of focus.
  EXPECT_FALSE(fileExists(dir.file("Quillmoor.json")));
  game.appActive(false);
  EXPECT_EQ(root.active, 1);
  EXPECT_EQ(root.activations, 2);
  EXPECT_NE(readText(dir.file("Quillmoor.json")).find("\"kill_1_1\": 2"), std::string::npos);
  // This second kill comes after that flush, so its key in the file shows that shutdown flushes
  // too.
  root.markKill();
  game.shutdown();
  EXPECT_NE(readText(dir.file("Quillmoor.json")).find("\"kill_1_2\": 2"), std::string::npos);
}

TEST(Game, NoRootClassIsAClearFailure) {
  rt::MemoryPorts mem;
  // The empty registration list leaves the game without a class for its root.
  Game game(mem.ports(), {});
  std::string error;
  EXPECT_FALSE(game.start(1, error));
  EXPECT_FALSE(game.started());
  EXPECT_NE(error.find("gameRoot"), std::string::npos);
  game.appActive(false);  // harmless before a start
  game.shutdown();
  // The count stays at zero: neither call flushes the store of a game that never started.
  EXPECT_EQ(mem.store.flushes, 0);
}

}  // namespace
}  // namespace qm::test
