#include "platform/sdl/input.h"

#include "runtime/screen_fit.h"

namespace qm::sdl {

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

rt::Vec2 PointerInput::toDesign(double x, double y, int windowW, int windowH) {
  const rt::Viewport vp = rt::fitViewport(windowW, windowH);
  return {(x - vp.offsetX) / vp.scale, (y - vp.offsetY) / vp.scale};
}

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
      if (down == mouseDown_) return true;
      mouseDown_ = down;
      down ? stage.pointerDown(p) : stage.pointerUp(p);
      return true;
    }
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) return true;  // one pointer: the first finger leads
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      stage.pointerDown(toDesign(e.tfinger.x * windowW, e.tfinger.y * windowH, windowW, windowH));
      return true;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        stage.pointerMove(toDesign(e.tfinger.x * windowW, e.tfinger.y * windowH, windowW, windowH));
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) return true;
      fingerDown_ = false;
      stage.pointerUp(toDesign(e.tfinger.x * windowW, e.tfinger.y * windowH, windowW, windowH));
      return true;
    default:
      return false;
  }
}

void typeText(const char* utf8, rt::Stage& stage) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    char32_t cp = *s;
    int extra = 0;
    if (cp >= 0xF0) {
      cp &= 0x07;
      extra = 3;
    } else if (cp >= 0xE0) {
      cp &= 0x0F;
      extra = 2;
    } else if (cp >= 0xC0) {
      cp &= 0x1F;
      extra = 1;
    } else if (cp >= 0x80) {  // a stray continuation byte
      ++s;
      continue;
    }
    ++s;
    for (; extra > 0 && (*s & 0xC0) == 0x80; --extra, ++s) cp = (cp << 6) | (*s & 0x3F);
    if (extra == 0 && cp >= 0x20) stage.keyDown({rt::Key::Text, cp});
  }
}

}  // namespace qm::sdl
