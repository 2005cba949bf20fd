// The real game's tick on the idle main menu and in the idle hub: time per tick (median and
// 99th percentile) and heap allocations per tick (target: none); and the autoplay's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/root_places.h"
#include "core/game_root.h"
#include "core/progress.h"
#include "platform/autoplay/autoplay.h"
#include "platform/game.h"
#include "platform/headless/ports.h"
#include "runtime/memory_ports.h"
#include "support/alloc_counter.h"

namespace rt = qm::rt;

namespace {

// The game holds pointers to the members above it, so it must stay last: it is then built after
// them and destroyed before them.
struct Session {
  qm::headless::HeadlessApp app{1280, 720};
  qm::headless::HeadlessSound sound{nullptr};
  rt::MemoryStore store;
  rt::RecordingLinks links;
  rt::MemoryTrace trace{false};
  qm::Game game{rt::Ports{&sound, &store, &links, &app, &trace}};

  explicit Session(bool hub) {
    std::string error;
    game.start(1, error);
    auto& root = qm::core::gameRoot(*game.root());
    // The limit of 400 ticks keeps a start-up that never shows the menu from looping forever.
    for (int i = 0; i < 400 && root.currentFrame() != qm::content::root::kMainMenu; ++i)
      game.tick();
    if (hub) {
      // The progress goes into the store before loadGo() and gotoLoadingGameplay(), so it is
      // already there when the root is told to load.
      rt::RecordRef progress = qm::core::freshProgress();
      progress->set(qm::core::killKey(1, 1), 2);
      store.entries["userVars"] = progress;
      root.loadGo();
      root.gotoLoadingGameplay();
      for (int i = 0; i < 400 && !root.inScene(qm::content::root::kScene2); ++i) game.tick();
    }
    for (int i = 0; i < 300; ++i) game.tick();  // settle
  }
};

void runTicks(benchmark::State& state, bool hub) {
  Session s(hub);
  std::vector<double> us;
  // Room for 1,048,576 samples is taken before the allocation count is read, so the 20,000
  // push_backs of a run do not allocate and pass for the game's own allocations.
  us.reserve(1 << 20);
  std::uint64_t ticks = 0;
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    s.game.tick();
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    ++ticks;
  }
  // Taken before the sort and the counters, whose names and map entries may allocate.
  const std::uint64_t allocs = qm::bench::allocations() - before;
  std::sort(us.begin(), us.end());
  state.counters["allocs_per_tick"] = double(allocs) / double(ticks ? ticks : 1);
  if (!us.empty()) {
    // For 20,000 samples these are the sorted entries 10,000 and 19,800.
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
  }
}

void BM_MainMenuTick(benchmark::State& state) {
  runTicks(state, false);
}
void BM_HubTick(benchmark::State& state) {
  runTicks(state, true);
}
BENCHMARK(BM_MainMenuTick)->Iterations(20000);
BENCHMARK(BM_HubTick)->Iterations(20000);

// The whole autoplay, tick by tick: the heap allocations of the ticks that build no clip
// (target: none but those of events, such as a save or a text set) and of those that do.
void BM_AutoplayAllocations(benchmark::State& state) {
  // Each pass plays a new session from the start. The counters are set, not added up, so they
  // describe the last pass.
  for (auto _ : state) {
    Session s(false);
    qm::autoplay::Autoplay player(s.game.stage());
    std::uint64_t steady = 0, steadyAllocs = 0, allocating = 0, building = 0, buildingAllocs = 0;
    std::uint64_t worst = 0, worstTick = 0;
    for (std::uint64_t t = 1; t <= 60000; ++t) {
      // Both counts are read before beforeTick(), so a tick's figure includes the autoplay's own
      // work.
      const std::uint64_t a0 = qm::bench::allocations(), b0 = s.game.stage().clipsBuilt();
      player.beforeTick();
      s.game.tick();
      const qm::autoplay::Status status = player.afterTick();
      const std::uint64_t allocs = qm::bench::allocations() - a0;
      // An unchanged clip count marks a steady tick; any clip built puts the whole tick's
      // allocations in the other group.
      if (s.game.stage().clipsBuilt() == b0) {
        ++steady;
        steadyAllocs += allocs;
        // Counts ticks, not allocations: steady ticks with 3, 0 and 1 allocations add 4 to
        // steadyAllocs but 2 here.
        allocating += allocs != 0;
        // The strict comparison keeps the first of equally bad ticks. Both values stay 0 if no
        // steady tick allocates.
        if (allocs > worst) worst = allocs, worstTick = t;
      } else {
        ++building;
        buildingAllocs += allocs;
      }
      // Tested after the counting, so the tick that ends the play is included.
      if (status != qm::autoplay::Status::Playing) break;
    }
    state.counters["steady_ticks"] = double(steady);
    state.counters["steady_allocs"] = double(steadyAllocs);
    state.counters["steady_ticks_allocating"] = double(allocating);
    state.counters["steady_worst"] = double(worst);
    state.counters["steady_worst_tick"] = double(worstTick);
    state.counters["building_ticks"] = double(building);
    state.counters["building_allocs_per_tick"] =
        double(buildingAllocs) / double(building ? building : 1);
  }
}
BENCHMARK(BM_AutoplayAllocations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
