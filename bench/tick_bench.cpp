// One tick over trees of playing clips with handlers, placements and scripts; and the
// draw-list build. Each reports heap allocations per tick.
#include <benchmark/benchmark.h>

#include <array>

#include "runtime/clip.h"
#include "runtime/cue.h"
#include "runtime/draw_list.h"
#include "runtime/stage.h"
#include "support/alloc_counter.h"

namespace {

using namespace qm::rt;

// A clip with a per-frame handler that follows a root field, like the game's body parts.
class Follower : public Clip {
 public:
  using Clip::Clip;
  void frameScript(int frame) override {
    if (frame == 1) addHandler("prog", [this] { prog(); });
    Clip::frameScript(frame);
  }
  void prog() {
    if (!inTree()) return;
    setRotation(rotation() + 1);
  }
};

const std::array<Shape, 2> kArt{
    Shape{.kind = ShapeKind::Rect, .box = {-10, -10, 20, 20}, .fill = {200, 40, 40, 255}},
    Shape{.kind = ShapeKind::Ellipse, .box = {-4, -4, 8, 8}, .fill = {20, 20, 20, 255}}};

const std::vector<CueRow> kCues = {{5, {cue::gotoPlay(6)}}, {20, {cue::gotoPlay(1)}}};

struct Tree {
  ClassLibrary lib;
  std::unique_ptr<Stage> stage;

  explicit Tree(int clips) {
    ClassDef part;  // 30 frames, a follower with art
    part.name = "Part";
    part.frames = 30;
    part.art.shapes = kArt;
    part.make = [](Stage& s, const ClassDef& d) { return s.makeClip<Follower>(d); };
    lib.add(part);
    ClassDef body;  // 9 placed parts spanning the whole timeline, cue rows on two frames
    body.name = "Body";
    body.frames = 20;
    body.cues = kCues;
    body.art.shapes = kArt;
    for (int i = 0; i < 9; ++i) {
      std::string name(1, 'p');
      name += std::to_string(i);
      body.placements.push_back(
          {name, "Part", 1, 20, {Keyframe{1, i * 5.0}, Keyframe{20, i * 5.0 + 40}}, true});
    }
    lib.add(body);
    ClassDef root;
    root.name = "Root";
    root.frames = 1;
    lib.add(root);
    stage = std::make_unique<Stage>(lib);
    Clip& r = stage->setRoot("Root");
    for (int i = 0; i < clips / 10; ++i) {
      ClipRef b = stage->make("Body");
      b->setX(i % 40 * 20.0);
      b->setY(i / 40 * 20.0);
      r.addChild(b);
    }
    stage->flushNew();
    for (int i = 0; i < 60; ++i) stage->tick();  // settle: every record and handler made
  }
};

void BM_Tick(benchmark::State& state) {
  Tree t(static_cast<int>(state.range(0)));
  std::uint64_t ticks = 0;
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    t.stage->tick();
    ++ticks;
  }
  state.counters["allocs_per_tick"] =
      double(qm::bench::allocations() - before) / double(ticks ? ticks : 1);
  state.counters["ns_per_clip"] =
      benchmark::Counter(double(ticks) * double(state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tick)->Arg(300)->Arg(3000);

void BM_DrawList(benchmark::State& state) {
  Tree t(static_cast<int>(state.range(0)));
  DrawList list;
  buildDrawList(*t.stage->root(), list);
  std::uint64_t builds = 0;
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    buildDrawList(*t.stage->root(), list);
    benchmark::DoNotOptimize(list.items.data());
    ++builds;
  }
  state.counters["allocs_per_tick"] =
      double(qm::bench::allocations() - before) / double(builds ? builds : 1);
  state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_DrawList)->Arg(300)->Arg(3000);

}  // namespace
