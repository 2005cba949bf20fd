/*
 * Opens the game's window and plays in it until something asks to quit. runWindowed starts SDL,
 * makes the window and its renderer, then builds a Session, which creates the ports and hands them
 * to the Game. Session::run alternates between passing waiting events to handle and calling frame,
 * which ticks the game in fixed steps and draws once. The two share a clock of seconds not yet
 * spent on ticks, and app_ carries the quit request that ends both loops.
 */
#include "platform/sdl/windowed.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "platform/data_dir.h"
#include "platform/file_store.h"
#include "platform/guarded_links.h"
#include "platform/sdl/app_port.h"
#include "platform/sdl/draw_renderer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/pref_path.h"
#include "platform/sdl/sound.h"
#include "platform/stream_trace.h"
#include "runtime/clip.h"
#include "runtime/draw_list.h"

namespace qm::sdl {

namespace {

constexpr int kWindowW = 1280, kWindowH = 720;
constexpr int kMaxCatchUp = 5;  // ticks per drawn frame before the clock gives up

// Declared in runWindowed ahead of the window and renderer, so SDL_Quit runs after both are
// destroyed. It also runs when SDL_Init failed, which SDL allows.
struct SdlSession {
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlSession() { SDL_Quit(); }
};
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Null only when the software attempt fails as well; SDL_GetError then tells of that last attempt.
SDL_Renderer* makeRenderer(SDL_Window* w) {
  if (SDL_Renderer* r =
          SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return r;
  return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

// Asks what the renderer really got, since a request for vsync may not be met. A failed query
// counts as no vsync, so frame paces itself.
bool hasVsync(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// One window's game with everything it runs on, destroyed in reverse order.
class Session {
 public:
  // Members are built in the order they are declared, not the order of this list: trace_ must
  // precede the ports that take its address, and game_ must follow the ports it is given.
  Session(SDL_Window* window, SDL_Renderer* renderer, const LaunchOptions& o, double devW,
          double devH, std::span<const ClassRegistration> regs)
      : window_(window),
        trace_(std::cerr, o.trace),
        draw_(renderer, &trace_),
        app_(window, draw_, devW, devH),
        sound_(&trace_),
        store_(dataDirFor(o.dataDir, userDataDir()), &trace_),
        links_([](const std::string& a) { return SDL_OpenURL(a.c_str()) == 0; }, &trace_),
        game_({&sound_, &store_, &links_, &app_, &trace_}, regs),
        vsync_(hasVsync(renderer)),
        renderer_(renderer) {}

  bool start(std::uint64_t seed, std::string& error) { return game_.start(seed, error); }
  void run();

 private:
  void handle(const SDL_Event& e);
  void frame(double& clock);

  SDL_Window* window_;
  StreamTrace trace_;
  DrawRenderer draw_;
  SdlAppPort app_;
  SdlSound sound_;
  FileStore store_;
  GuardedLinks links_;
  Game game_;
  PointerInput pointer_;
  rt::DrawList list_;
  bool vsync_;
  SDL_Renderer* renderer_;
  bool shown_ = false;
};

void Session::handle(const SDL_Event& e) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The pointer input sees each event first, with the current window size, and an event it takes
  // goes no further.
  if (pointer_.handle(e, game_.stage(), w, h)) return;
  switch (e.type) {
    case SDL_QUIT:
      app_.requestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game_.appActive(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.appActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      game_.appActive(true);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      game_.appActive(false);
      break;
    case SDL_KEYDOWN:
      // Holding F11 switches only once: its repeats fail this test and go on to deviceKey like
      // other keys.
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        app_.setFullScreen(!app_.fullScreen());
      } else if (auto k = deviceKey(e.key)) {
        game_.stage().keyDown(*k);
      }
      break;
    case SDL_TEXTINPUT:
      typeText(e.text.text, game_.stage());
      break;
    default:
      break;
  }
}

// `clock` holds the seconds not yet ticked, and what is left carries over to the next frame. At 40
// frames a second a step is 0.025, so a clock of 0.06 gives two ticks and keeps 0.01.
void Session::frame(double& clock) {
  const double step = 1.0 / app_.frameRate();
  int ticks = 0;
  // The quit request is tested before each tick, so a tick that asks to quit is the last one.
  while (clock >= step && ticks < kMaxCatchUp && !app_.quitRequested()) {
    game_.tick();
    clock -= step;
    ++ticks;
  }
  // With a step of 0.025 and a clock of 0.5, five ticks leave 0.375, which is thrown away. Kept,
  // it would make the following frames run extra ticks too.
  if (clock >= step) clock = 0;  // far behind (a stall): drop the backlog
  rt::buildDrawList(*game_.root(), list_);
  draw_.draw(list_);
  SDL_RenderPresent(renderer_);
  if (!shown_) {
    shown_ = true;
    if (trace_.enabled()) trace_.write("first frame shown");  // timed by scripts/first-frame
    // Started after the first present, so that preparing the sound does not delay the first
    // picture.
    sound_.prepareInBackground();
  }
  // Without vsync the present does not wait, and the loop would spin. It sleeps until about the
  // next tick: a step of 0.025 with 0.01 on the clock gives some 15 ms, and never less than 1.
  if (!vsync_) {
    const double left = step - clock;
    SDL_Delay(static_cast<Uint32>(left > 0.001 ? left * 1000 : 1));
  }
}

void Session::run() {
  // Typed characters come as SDL_TEXTINPUT events, which handle needs, only while text input is
  // on.
  SDL_StartTextInput();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double clock = 0;
  while (!app_.quitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    const Uint64 now = SDL_GetPerformanceCounter();
    clock += static_cast<double>(now - last) / freq;
    // One counter reading ends this interval and starts the next, so no time is lost between them.
    last = now;
    frame(clock);
  }
  game_.shutdown();
}

}  // namespace

int runWindowed(const LaunchOptions& o, std::span<const ClassRegistration> registrations) {
  // The Android back button then comes as a key event instead of leaving the app. The next hint
  // stops mouse events from also producing touch events, which would report one click twice.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL's software renderer, the one the frame budget and the screenshots are made for, drawn
  // straight into the window: no GL context to make, which costs 300 ms on a display without
  // a GPU. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose another.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SdlSession sdl;
  if (!sdl.ok) {
    std::cerr << "quillmoor: cannot start SDL: " << SDL_GetError() << '\n';
    return 1;
  }
  // A width or height of 0 means not given, and each falls back on its own.
  const int w = o.width ? o.width : kWindowW, h = o.height ? o.height : kWindowH;
  // Start-up asks for full screen at once: the window is made so, not switched after (which
  // waits on the window manager). w x h is its size when the player leaves full screen.
  std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
      "Quillmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP));
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(window ? makeRenderer(window.get())
                                                                 : nullptr);
  if (!renderer) {
    std::cerr << "quillmoor: cannot open the window: " << SDL_GetError() << '\n';
    return 1;
  }
  double devW = o.width, devH = o.height;
  SDL_DisplayMode mode{};
  if (!o.width && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0) {
    devW = mode.w;
    devH = mode.h;
  }
  // Declared after the window and renderer it borrows, so it is destroyed before them on the early
  // return too.
  auto session =
      std::make_unique<Session>(window.get(), renderer.get(), o, devW, devH, registrations);
  std::string error;
  if (!session->start(o.seed.value_or(SDL_GetPerformanceCounter()), error)) {
    std::cerr << "quillmoor: " << error << '\n';
    return 1;
  }
  session->run();
  session.reset();
  return 0;
}

}  // namespace qm::sdl
