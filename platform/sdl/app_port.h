/*
 * Serves the runtime's application requests for one SDL window. Quitting and the frame rate are
 * only recorded, for the code that runs the loop to read, while the other settings take effect
 * through SDL or the renderer at once.
 */
#pragma once
// The application services of the desktop window.
#include <SDL.h>

#include "platform/sdl/draw_renderer.h"
#include "runtime/ports.h"

namespace qm::sdl {

class SdlAppPort : public rt::AppPort {
 public:
  SdlAppPort(SDL_Window* window, DrawRenderer& renderer, double deviceW, double deviceH)
      : window_(window), renderer_(renderer), devW_(deviceW), devH_(deviceH) {}

  void quit() override { quitRequested_ = true; }
  void keepAwake(bool on) override;
  void setFullScreen(bool on) override;
  bool fullScreen() const override;
  void setQuality(rt::Quality q) override;
  void hideSystemPointer(bool hide) override;
  void setFrameRate(int fps) override;
  double deviceWidth() const override { return devW_; }
  double deviceHeight() const override { return devH_; }

  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }
  int frameRate() const { return fps_; }

 private:
  // Neither the window nor the renderer is owned; both must outlive this port.
  SDL_Window* window_;
  DrawRenderer& renderer_;
  double devW_, devH_;
  bool quitRequested_ = false;
  int fps_ = 30;
};

}  // namespace qm::sdl
