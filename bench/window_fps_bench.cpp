// The shipped game in a 1280 x 720 window, played by the autoplay through every kill that
// exists, each tick drawn and presented as the windowed game does (its renderer and hints).
// Reports the frames a second it can hold: the median frame, the 99th percentile and the
// slowest, over the whole play. Run it on a display (under Xvfb on a server).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/autoplay/autoplay.h"
#include "platform/game.h"
#include "platform/headless/ports.h"
#include "platform/sdl/draw_renderer.h"
#include "runtime/draw_list.h"
#include "runtime/memory_ports.h"

namespace rt = qm::rt;

int main() {
  // As the windowed game: SDL's software renderer drawn straight into the window.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Quillmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  {
    qm::headless::HeadlessApp app{1280, 720};
    qm::headless::HeadlessSound sound{nullptr};
    rt::MemoryStore store;
    rt::RecordingLinks links;
    rt::MemoryTrace trace{false};
    qm::Game game{rt::Ports{&sound, &store, &links, &app, &trace}};
    qm::sdl::DrawRenderer draw(renderer, nullptr);
    std::string error;
    if (!game.start(1, error)) return 1;
    qm::autoplay::Autoplay player(game.stage());
    rt::DrawList list;
    std::vector<double> ms;
    for (int t = 1; t <= 20000; ++t) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      const auto t0 = std::chrono::steady_clock::now();
      player.beforeTick();
      game.tick();
      const qm::autoplay::Status s = player.afterTick();
      rt::buildDrawList(*game.root(), list);
      draw.draw(list);
      SDL_RenderPresent(renderer);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      if (s != qm::autoplay::Status::Playing) break;
    }
    std::sort(ms.begin(), ms.end());
    const auto fps = [](double frameMs) { return frameMs > 0 ? 1000.0 / frameMs : 0.0; };
    const auto late = std::count_if(ms.begin(), ms.end(), [](double m) { return m > 25; });
    std::printf(
        "renderer %s, %zu frames: median %.2f ms (%.0f fps), 99th %.2f ms (%.0f fps), "
        "slowest %.2f ms, %td over the 25 ms of a frame at 40 a second\n",
        info.name, ms.size(), ms[ms.size() / 2], fps(ms[ms.size() / 2]), ms[ms.size() * 99 / 100],
        fps(ms[ms.size() * 99 / 100]), ms.back(), late);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
