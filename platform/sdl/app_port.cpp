/*
 * Passes the runtime's window, pointer and quality requests on to SDL and the renderer.
 */
#include "platform/sdl/app_port.h"

#include <algorithm>

namespace qm::sdl {

void SdlAppPort::keepAwake(bool on) {
  on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlAppPort::setFullScreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlAppPort::fullScreen() const {
  // The desktop flag includes the plain full-screen bit, so either mode counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlAppPort::setQuality(rt::Quality q) {
  const char* hint = q == rt::Quality::Low ? "nearest" : q == rt::Quality::Best ? "best" : "linear";
  // SDL applies this hint to textures created later; existing ones keep their scaling.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, hint);
  renderer_.setQuality(q);
}

void SdlAppPort::hideSystemPointer(bool hide) {
  SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

void SdlAppPort::setFrameRate(int fps) {
  fps_ = std::clamp(fps, 1, 240);
}

}  // namespace qm::sdl
