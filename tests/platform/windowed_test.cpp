// The desktop loop under SDL's dummy video driver: input reaches the game, and closing the
// window and the game's own quit take the same orderly path with a store flush.
#include "platform/sdl/windowed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/screen_fit.h"
#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

// Pushes events once SDL runs, as the window system would: those `events` makes then, and the
// last one.
class EventFeeder {
 public:
  EventFeeder(std::function<std::vector<SDL_Event>()> events, SDL_Event last)
      : thread_([events = std::move(events), last]() mutable {
          for (int i = 0; i < 1000 && !SDL_WasInit(SDL_INIT_EVENTS); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          std::vector<SDL_Event> ev = events();
          ev.push_back(last);
          for (SDL_Event& e : ev) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            SDL_PushEvent(&e);
          }
        }) {}
  ~EventFeeder() { thread_.join(); }

 private:
  std::thread thread_;
};

SDL_Event click(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A point of the design area in the window, once the window is up (it opens in full screen,
// the display's size).
SDL_Event clickAt(Uint32 type, double x, double y) {
  SDL_Window* w = nullptr;
  for (int i = 0; i < 1000 && !(w = SDL_GetWindowFromID(1)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  int ww = 1280, wh = 720;
  if (w) SDL_GetWindowSize(w, &ww, &wh);
  const rt::Viewport v = rt::fitViewport(ww, wh);
  return click(type, int(v.offsetX + x * v.scale), int(v.offsetY + y * v.scale));
}

int runWindow(const std::string& dataDir) {
  LaunchOptions o;
  o.dataDir = dataDir;
  o.seed = 1;
  return sdl::runWindowed(o, testRegistrations());
}

TEST(Windowed, AClickReachesTheGameAndClosingTheWindowSaves) {
  TempDir dir;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  int code = -1;
  {
    // The button's centre, (700, 392) in design units.
    EventFeeder feed(
        [] {
          return std::vector{clickAt(SDL_MOUSEBUTTONDOWN, 700, 392),
                             clickAt(SDL_MOUSEBUTTONUP, 700, 392)};
        },
        quit);
    code = runWindow(dir.path());
  }
  EXPECT_EQ(code, 0);
  EXPECT_NE(readText(dir.file("Quillmoor.json")).find("\"kill_1_1\": 2"), std::string::npos);
}

TEST(Windowed, TheGamesOwnQuitSavesToo) {
  TempDir dir;
  SDL_Event q{};
  q.type = SDL_TEXTINPUT;
  q.text.text[0] = 'q';
  int code = -1;
  {
    EventFeeder feed([] { return std::vector<SDL_Event>{}; }, q);
    code = runWindow(dir.path());
  }
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fileExists(dir.file("Quillmoor.json")));
}

}  // namespace
}  // namespace qm::test
