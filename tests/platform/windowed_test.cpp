// The desktop loop under SDL's dummy video driver: input reaches the game, and closing the
// window and the game's own quit take the same orderly path with a store flush.
#include "platform/sdl/windowed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/platform/test_game.h"

namespace qm::test {
namespace {

// Pushes events once SDL runs, as the window system would.
class EventFeeder {
 public:
  explicit EventFeeder(std::vector<SDL_Event> events)
      : thread_([ev = std::move(events)]() mutable {
          for (int i = 0; i < 1000 && !SDL_WasInit(SDL_INIT_EVENTS); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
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
    // The button's centre, (700, 392) in design units, in the 1280 x 720 window.
    EventFeeder feed(
        {click(SDL_MOUSEBUTTONDOWN, 1120, 627), click(SDL_MOUSEBUTTONUP, 1120, 627), quit});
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
    EventFeeder feed({q});
    code = runWindow(dir.path());
  }
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fileExists(dir.file("Quillmoor.json")));
}

}  // namespace
}  // namespace qm::test
