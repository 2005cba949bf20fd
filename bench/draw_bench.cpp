// Drawing a full 1280 x 720 screen with SDL's software renderer: a screen of placeholder art
// (backdrop, props, actors, labels), and the shipped game once it has a root.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/game.h"
#include "platform/sdl/software_canvas.h"
#include "runtime/clip.h"
#include "runtime/draw_list.h"
#include "runtime/draw_triangles.h"
#include "runtime/memory_ports.h"
#include "runtime/stage.h"
#include "support/alloc_counter.h"

namespace {

using namespace qm::rt;

// Points are relative to the prop's own origin. The blade reaches from -30 to 40 down, past the
// body's -20 to 20.
constexpr Vec2 kBlade[] = {{0, -30}, {12, 0}, {0, 40}, {-12, 0}};
constexpr Vec2 kCrack[] = {{-20, 0}, {-5, 6}, {5, -4}, {20, 3}};

// The first rectangle runs from -200 to 1000 across and -120 to 570 down, past every edge of the
// 800 x 450 area that a 1280 x 720 screen shows at scale 1.6.
constexpr std::array<Shape, 2> kBackdrop{
    Shape{.kind = ShapeKind::Rect, .box = {-200, -120, 1200, 690}, .fill = {24, 20, 28, 255}},
    Shape{.kind = ShapeKind::Rect, .box = {0, 330, 800, 120}, .fill = {50, 40, 36, 255}}};

// A prop as placeholder art draws it: body, outline, detail and a short label.
constexpr std::array<Shape, 5> kProp{
    Shape{.kind = ShapeKind::Rect,
          .box = {-30, -20, 60, 40},
          .fill = {120, 90, 60, 230},
          .stroke = {20, 10, 10, 255},
          .strokeWidth = 2},
    Shape{.kind = ShapeKind::Ellipse, .box = {-12, -12, 24, 24}, .fill = {180, 40, 40, 200}},
    Shape{.kind = ShapeKind::Polygon, .fill = {200, 200, 210, 255}, .points = kBlade},
    Shape{.kind = ShapeKind::Line, .stroke = {10, 10, 10, 255}, .strokeWidth = 2, .points = kCrack},
    Shape{.kind = ShapeKind::Text,
          .box = {-40, 22, 80, 16},
          .fill = {240, 230, 210, 255},
          .text = "prop",
          .fontSize = 12,
          .align = Align::Centre}};

// The stage is built from the library and the ports, so they are declared before it and destroyed
// after it.
struct Screen {
  ClassLibrary lib;
  MemoryPorts ports;
  std::unique_ptr<Stage> stage;

  explicit Screen(int props) {
    ClassDef root{.name = "Root"};
    root.art.shapes = kBackdrop;
    lib.add(root);
    ClassDef prop{.name = "Prop"};
    prop.art.shapes = kProp;
    lib.add(prop);
    stage = std::make_unique<Stage>(lib, ports.ports());
    Clip& r = stage->setRoot("Root");
    for (int i = 0; i < props; ++i) {
      ClipRef p = stage->make("Prop");
      // Twelve props to a row: prop 30 has column 6 and row 2, so it lands at x 430, y 180. With
      // 72 props the sixth and last row is at y 390.
      p->setX(40 + (i % 12) * 65);
      p->setY(40 + (i / 12) * 70);
      p->setRotation(i * 17.0);
      // Every third prop is mirrored and a fifth wider, so the renderer meets flips as well as
      // turns.
      p->setScaleX(i % 3 == 0 ? -1.2 : 1.0);
      r.addChild(p);
    }
    stage->flushNew();
  }
};

// Times a picture that stands still: nothing ticks here, so each pass rebuilds the same list and
// draws it again.
void drawLoop(benchmark::State& state, Clip& root) {
  qm::sdl::SoftwareCanvas canvas(1280, 720, nullptr);
  if (!canvas.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  DrawList list;
  buildDrawList(root, list);
  canvas.draw(list);  // warm the text cache
  std::uint64_t frames = 0;
  // Read only after the first list and frame, so what they allocate is not charged to the measured
  // frames.
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    buildDrawList(root, list);
    canvas.draw(list);
    ++frames;
  }
  state.counters["items"] = double(list.items.size());
  state.counters["allocs_per_frame"] =
      double(qm::bench::allocations() - before) / double(frames ? frames : 1);
  state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// The triangles of the screen's draw list at 1280 x 720, edges sharp or smoothed (range(1)).
void BM_DrawTriangles(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  DrawList list;
  buildDrawList(*s.stage->root(), list);
  DrawTriangles triangles;
  // 1280 / 800 and 720 / 450 are both 1.6, so the stage fills the screen without distortion.
  const Affine view{1.6, 0, 0, 1.6, 0, 0};
  const bool smooth = state.range(1) != 0;
  // An untimed first build takes the one-off allocations, leaving the count to show what repeated
  // builds cost.
  triangles.build(list, view, smooth);
  std::uint64_t builds = 0;
  const std::uint64_t before = qm::bench::allocations();
  for (auto _ : state) {
    triangles.build(list, view, smooth);
    // Nothing else in the loop reads the vertices; this keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(triangles.vertices().data());
    ++builds;
  }
  state.counters["allocs_per_build"] =
      double(qm::bench::allocations() - before) / double(builds ? builds : 1);
  // Three indices make one triangle.
  state.counters["triangles"] = double(triangles.indices().size() / 3);
}
BENCHMARK(BM_DrawTriangles)->Args({72, 0})->Args({72, 1});

void BM_DrawFullScreen(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  drawLoop(state, *s.stage->root());
}
// No props (the backdrop alone), two full rows and six full rows.
BENCHMARK(BM_DrawFullScreen)->Arg(0)->Arg(24)->Arg(72)->Unit(benchmark::kMillisecond);

// The shipped game's screen after start-up; skipped while the game core has no root.
void BM_DrawGame(benchmark::State& state) {
  // The game is given these ports, so they must outlive it and are declared first.
  MemoryPorts ports;
  qm::Game game(ports.ports());
  std::string error;
  if (!game.start(1, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < state.range(0); ++i) game.tick();
  drawLoop(state, *game.root());
}
// The argument is the number of ticks played before drawing, not a number of props.
BENCHMARK(BM_DrawGame)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
