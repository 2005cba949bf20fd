/*
 * Translates SDL events into the stage's pointer and key events. Mouse and touch are merged into
 * one pointer: whichever presses first holds it until its release, so the stage gets presses and
 * releases in pairs. Positions are converted from the window to the design area on the way.
 */
#include "platform/sdl/input.h"

#include "runtime/screen_fit.h"
#include "runtime/utf8.h"

namespace qm::sdl {

// A held key counts once. Backspace and Enter have to come from here, because typeText drops
// characters below 0x20.
std::optional<rt::KeyEvent> deviceKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return std::nullopt;
  switch (e.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return rt::KeyEvent{rt::Key::Back};
    case SDLK_F1:
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return rt::KeyEvent{rt::Key::Menu};
    case SDLK_F3:
    case SDLK_AC_SEARCH:
      return rt::KeyEvent{rt::Key::Search};
    case SDLK_BACKSPACE:
      return rt::KeyEvent{rt::Key::Text, U'\b'};  // editing in the tool
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return rt::KeyEvent{rt::Key::Text, U'\n'};
    default:
      return std::nullopt;
  }
}

// Undoes the fit used for drawing: in a 1600 by 900 window the scale is 2 with no margins, so
// (800, 450) becomes (400, 225).
rt::Vec2 PointerInput::toDesign(double x, double y, int windowW, int windowH) {
  const rt::Viewport vp = rt::fitViewport(windowW, windowH);
  return {(x - vp.offsetX) / vp.scale, (y - vp.offsetY) / vp.scale};
}

// Returns true for mouse and finger events it handles, even those it ignores, and false for other
// types.
bool PointerInput::handle(const SDL_Event& e, rt::Stage& stage, int windowW, int windowH) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // the touch itself counts
      if (!fingerDown_) stage.pointerMove(toDesign(e.motion.x, e.motion.y, windowW, windowH));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (fingerDown_) return true;
      const rt::Vec2 p = toDesign(e.button.x, e.button.y, windowW, windowH);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Drops a release whose press was not taken, such as one made while a finger was down.
      if (down == mouseDown_) return true;
      mouseDown_ = down;
      down ? stage.pointerDown(p) : stage.pointerUp(p);
      return true;
    }
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) return true;  // one pointer: the first finger leads
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as 0 to 1 across the window, hence the multiplication.
      stage.pointerDown(toDesign(e.tfinger.x * windowW, e.tfinger.y * windowH, windowW, windowH));
      return true;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        stage.pointerMove(toDesign(e.tfinger.x * windowW, e.tfinger.y * windowH, windowW, windowH));
      return true;
    case SDL_FINGERUP:
      // Lifting a second finger must not end the first one's press.
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return true;
      fingerDown_ = false;
      stage.pointerUp(toDesign(e.tfinger.x * windowW, e.tfinger.y * windowH, windowW, windowH));
      return true;
    default:
      return false;
  }
}

void typeText(const char* utf8, rt::Stage& stage) {
  const std::string_view s(utf8);
  char32_t cp = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = rt::utf8::sequence(s.substr(i), cp);
    i += n ? n : 1;  // an invalid byte is dropped
    if (n && cp >= 0x20) stage.keyDown({rt::Key::Text, cp});
  }
}

}  // namespace qm::sdl
