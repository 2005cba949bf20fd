// Drawing a kill as the player sees it: the basement with its props, the killer, Lisa and the
// dog, played to the torture table by the autoplay. The draw list's build (time and heap
// allocations) and the software renderer's frame at 1280 x 720.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/autoplay/autoplay.h"
#include "platform/game.h"
#include "platform/headless/ports.h"
#include "platform/sdl/software_canvas.h"
#include "runtime/draw_list.h"
#include "runtime/memory_ports.h"
#include "support/alloc_counter.h"

namespace {

namespace rt = qm::rt;

constexpr int kTortureTableTick = 7380;  // seed 1: Lisa cranks, the killer lies on the table

struct Kill {
  qm::headless::HeadlessApp app{1280, 720};
  qm::headless::HeadlessSound sound{nullptr};
  rt::MemoryStore store;
  rt::RecordingLinks links;
  rt::MemoryTrace trace{false};
  qm::Game game{rt::Ports{&sound, &store, &links, &app, &trace}};
  bool ok = false;

  Kill() {
    std::string error;
    if (!game.start(1, error)) return;
    qm::autoplay::Autoplay player(game.stage());
    for (int t = 1; t <= kTortureTableTick; ++t) {
      player.beforeTick();
      game.tick();
      if (player.afterTick() != qm::autoplay::Status::Playing) return;
    }
    ok = true;
  }
};

void BM_BasementDrawList(benchmark::State& state) {
  Kill k;
  if (!k.ok) {
    state.SkipWithError("the autoplay did not reach the kill");
    return;
  }
  rt::DrawList list;
  rt::buildDrawList(*k.game.root(), list);
  std::uint64_t builds = 0;
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    rt::buildDrawList(*k.game.root(), list);
    benchmark::DoNotOptimize(list.items.data());
    ++builds;
  }
  state.counters["items"] = double(list.items.size());
  state.counters["allocs_per_build"] =
      double(qm::bench::allocations() - before) / double(builds ? builds : 1);
}
BENCHMARK(BM_BasementDrawList)->Unit(benchmark::kMicrosecond);

// range(0) x range(1): the screen, at high quality (smoothed edges).
void BM_BasementSoftwareFrame(benchmark::State& state) {
  Kill k;
  qm::sdl::SoftwareCanvas canvas(int(state.range(0)), int(state.range(1)), nullptr);
  if (!k.ok || !canvas.ok()) {
    state.SkipWithError("no kill or no software renderer");
    return;
  }
  rt::DrawList list;
  rt::buildDrawList(*k.game.root(), list);
  canvas.draw(list);  // warm the text cache
  for (auto _ : state) {
    rt::buildDrawList(*k.game.root(), list);
    canvas.draw(list);
  }
  state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_BasementSoftwareFrame)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Unit(benchmark::kMillisecond);

}  // namespace
