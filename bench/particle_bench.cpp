// One particle system of the game with the rising flames' rules and N particles: the tick's
// cost (a particle system's work should grow linearly with its particles) and its heap
// allocations per tick.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/game.h"
#include "runtime/clip.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"
#include "scenes/pieces/particles.h"
#include "support/alloc_counter.h"

namespace rt = qm::rt;

namespace {

void BM_ParticleSystem(benchmark::State& state) {
  const auto n = std::size_t(state.range(0));
  std::vector<std::string> names;
  for (std::size_t i = 1; i <= n; ++i) names.push_back("mc_" + std::to_string(i));
  const std::vector<std::string_view> views(names.begin(), names.end());
  const qm::pieces::ParticleData data = qm::pieces::risingFlames(views);

  rt::ClassLibrary lib;
  for (const qm::ClassRegistration add : qm::gameClassRegistrations()) add(lib);
  rt::ClassDef root;
  root.name = "benchRoot";
  lib.add(root);
  rt::ClassDef fire;
  fire.name = "benchFire";
  fire.make = qm::pieces::particleSystem(data);
  lib.add(fire);
  rt::MemoryPorts ports;
  ports.trace.on = false;
  rt::Stage stage(lib, ports.ports());
  stage.setRoot("benchRoot");
  rt::ClipRef system = stage.make("benchFire");
  system->setX(400);
  system->setY(300);
  stage.root()->addChild(system);
  for (int i = 0; i < 60; ++i) stage.tick();  // made and started
  if (system->numChildren() != int(n)) state.SkipWithError("the particles were not made");

  std::uint64_t ticks = 0;
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    stage.tick();
    ++ticks;
  }
  state.counters["allocs_per_tick"] =
      double(qm::bench::allocations() - before) / double(ticks ? ticks : 1);
}
BENCHMARK(BM_ParticleSystem)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
