#pragma once
// Mouse and touch as one pointer, and the device keys, from SDL events to the stage.
#include <SDL.h>

#include <optional>

#include "runtime/stage.h"

namespace qm::sdl {

// Back = Escape or the Android back key, menu = F1 or the menu key, search = F3.
std::optional<rt::KeyEvent> deviceKey(const SDL_KeyboardEvent& e);

class PointerInput {
 public:
  // Feeds one event; `windowW` x `windowH` is the window in the units of mouse events.
  // Returns true when the event was a pointer event (taken or deliberately dropped).
  bool handle(const SDL_Event& e, rt::Stage& stage, int windowW, int windowH);

 private:
  static rt::Vec2 toDesign(double x, double y, int windowW, int windowH);

  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  bool mouseDown_ = false;
};

// Sends each character of typed text (UTF-8) as a text key.
void typeText(const char* utf8, rt::Stage& stage);

}  // namespace qm::sdl
