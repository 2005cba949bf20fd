// Frames of a whole autoplay run drawn by the software renderer at 1280 x 720 and at a phone's
// 2400 x 1080: the time of each drawn frame (draw list and drawing) at its 50th and 99th
// percentile and its worst, and the cost of writing a screenshot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/autoplay/autoplay.h"
#include "platform/game.h"
#include "platform/headless/ports.h"
#include "platform/sdl/software_canvas.h"
#include "runtime/draw_list.h"
#include "runtime/memory_ports.h"

namespace rt = qm::rt;

namespace {

constexpr std::uint64_t kBudget = 60000;  // the whole run
constexpr std::uint64_t kEvery = 1;       // every tick is drawn

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Session {
  Session(int w, int h) : app(w, h) {}
  qm::headless::HeadlessApp app;
  qm::headless::HeadlessSound sound{nullptr};
  rt::MemoryStore store;
  rt::RecordingLinks links;
  rt::MemoryTrace trace{false};
  qm::Game game{rt::Ports{&sound, &store, &links, &app, &trace}};
};

double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const auto i = static_cast<std::size_t>(p * double(sorted.size() - 1) + 0.5);
  return sorted[std::min(i, sorted.size() - 1)];
}

// state.range(0): the quality to draw at, or -1 for the one the game sets, as screenshots do;
// range(1) x range(2): the screen.
void BM_DrawAutoplayFrames(benchmark::State& state) {
  const int kW = int(state.range(1)), kH = int(state.range(2));
  for (auto _ : state) {
    Session s(kW, kH);
    std::string error;
    if (!s.game.start(1, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    qm::autoplay::Autoplay player(s.game.stage());
    qm::sdl::SoftwareCanvas canvas(kW, kH, nullptr);
    if (!canvas.ok()) {
      state.SkipWithError("no software renderer");
      return;
    }
    rt::DrawList list;
    std::vector<double> ms;
    ms.reserve(kBudget / kEvery + 1);
    for (std::uint64_t t = 1; t <= kBudget; ++t) {
      player.beforeTick();
      s.game.tick();
      const qm::autoplay::Status status = player.afterTick();
      if (t % kEvery == 0) {
        const auto q = state.range(0) < 0 ? s.app.quality : rt::Quality(state.range(0));
        canvas.setQuality(q);
        const auto t0 = Clock::now();
        rt::buildDrawList(*s.game.root(), list);
        canvas.draw(list);
        ms.push_back(msSince(t0));
      }
      if (status != qm::autoplay::Status::Playing) break;
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const auto over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 5; });
    state.counters["frames"] = double(ms.size());
    state.counters["p50_ms"] = percentile(sorted, 0.5);
    state.counters["p99_ms"] = percentile(sorted, 0.99);
    state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back();
    state.counters["over_5ms_pct"] = ms.empty() ? 0 : 100.0 * double(over) / double(ms.size());
  }
}
BENCHMARK(BM_DrawAutoplayFrames)
    ->Args({-1, 1280, 720})
    ->Args({int(rt::Quality::Medium), 1280, 720})
    ->Args({int(rt::Quality::High), 1280, 720})
    ->Args({int(rt::Quality::High), 2400, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A screenshot of the main menu: the frame, then the PNG file; reports the file's own cost.
// range(0) x range(1): the screen.
void BM_Screenshot(benchmark::State& state) {
  const int kW = int(state.range(0)), kH = int(state.range(1));
  Session s(kW, kH);
  std::string error;
  if (!s.game.start(1, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 300; ++i) s.game.tick();
  qm::sdl::SoftwareCanvas canvas(kW, kH, nullptr);
  rt::DrawList list;
  const std::string file = "/tmp/qm_bench_screenshot.png";
  double frame = 1e9, png = 1e9;
  for (auto _ : state) {
    auto t0 = Clock::now();
    rt::buildDrawList(*s.game.root(), list);
    canvas.draw(list);
    frame = std::min(frame, msSince(t0));
    t0 = Clock::now();
    if (!canvas.savePng(file, error)) state.SkipWithError(error.c_str());
    png = std::min(png, msSince(t0));
  }
  std::remove(file.c_str());
  state.counters["frame_ms_min"] = frame;
  state.counters["png_ms_min"] = png;
}
BENCHMARK(BM_Screenshot)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
