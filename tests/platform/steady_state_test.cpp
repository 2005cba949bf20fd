// The shipped game idling allocates nothing per tick: the main menu and the hub in the
// basement, with the dog's idle pauses coming and going.
#include <gtest/gtest.h>

#include <string>

#include "content/root_places.h"
#include "core/game_root.h"
#include "core/progress.h"
#include "platform/autoplay/done_kills.h"
#include "platform/game.h"
#include "platform/headless/ports.h"
#include "runtime/memory_ports.h"
#include "support/alloc_counter.h"

namespace qm::test {
namespace {

struct Idle {
  headless::HeadlessApp app{1280, 720};
  headless::HeadlessSound sound{nullptr};
  rt::MemoryStore store;
  rt::RecordingLinks links;
  rt::MemoryTrace trace{false};
  Game game{rt::Ports{&sound, &store, &links, &app, &trace}};

  core::GameRoot& start() {
    std::string error;
    EXPECT_TRUE(game.start(3, error)) << error;
    core::GameRoot& root = core::gameRoot(*game.root());
    for (int i = 0; i < 400 && root.currentFrame() != content::root::kMainMenu; ++i) game.tick();
    return root;
  }
  std::uint64_t allocationsOver(int ticks) {
    const std::uint64_t before = bench::allocations();
    for (int i = 0; i < ticks; ++i) game.tick();
    return bench::allocations() - before;
  }
};

// The counter the figures below rest on sees a heap allocation.
TEST(SteadyState, TheCounterCountsEachAllocation) {
  const std::uint64_t before = bench::allocations();
  void* p = ::operator new(64);
  ::operator delete(p);
  EXPECT_EQ(bench::allocations() - before, 1u);
}

// A kill marked done again, as each save does, keeps its key; the done kills are read again
// only when the record has changed, and then without allocating.
TEST(SteadyState, MarkingAKillAgainAndReadingTheDoneKillsAllocateNothing) {
  rt::RecordRef progress = core::freshProgress();
  autoplay::DoneKills done;
  EXPECT_EQ(done.read(progress).count(), 0u);
  const std::uint64_t changes = progress->changes;
  const std::uint64_t before = bench::allocations();
  progress->set(core::killKey(1, 3), 2);
  const autoplay::KillSet read = done.read(progress);
  EXPECT_EQ(bench::allocations() - before, 0u);
  EXPECT_EQ(progress->changes, changes + 1);
  EXPECT_EQ(read.to_ulong(), 1ul << 3);
  progress->set(core::killKey(1, 3), 1);
  EXPECT_EQ(done.read(progress).count(), 0u);
}

TEST(SteadyState, TheIdleMainMenuAndHubAllocateNothing) {
  Idle idle;
  core::GameRoot& root = idle.start();
  idle.allocationsOver(300);
  EXPECT_EQ(idle.allocationsOver(2000), 0u) << "main menu";
  rt::RecordRef progress = core::freshProgress();
  progress->set(core::killKey(1, 1), 2);
  idle.store.entries["userVars"] = progress;
  root.loadGo();
  root.gotoLoadingGameplay();
  for (int i = 0; i < 400 && !root.inScene(content::root::kScene2); ++i) idle.game.tick();
  ASSERT_EQ(root.anim, 32);
  idle.allocationsOver(3000);  // every clip the hub makes has been made once
  EXPECT_EQ(idle.allocationsOver(6000), 0u) << "hub";
}

}  // namespace
}  // namespace qm::test
