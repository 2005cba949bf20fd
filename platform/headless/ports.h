/*
 * Stands in for the device by recording what the game asks of it in public fields. The runner
 * hands both ports to the game and reads fields back: quitRequested ends its loops, and quality is
 * applied to the screenshot canvas.
 */
#pragma once
// The ports of a headless run: no clock, no window, no audio device.
#include <cstdint>

#include "runtime/ports.h"

namespace qm::headless {

class HeadlessApp : public rt::AppPort {
 public:
  // This size stays fixed for the run; a scripted resize alters only the size of later
  // screenshots.
  HeadlessApp(double w, double h) : w_(w), h_(h) {}
  void quit() override { quitRequested = true; }
  void keepAwake(bool on) override { awake = on; }
  void setFullScreen(bool on) override { full = on; }
  bool fullScreen() const override { return full; }
  void setQuality(rt::Quality q) override { quality = q; }
  void hideSystemPointer(bool hide) override { pointerHidden = hide; }
  void setFrameRate(int fps) override { frameRate = fps; }
  double deviceWidth() const override { return w_; }
  double deviceHeight() const override { return h_; }

  bool quitRequested = false, awake = false, full = false, pointerHidden = false;
  rt::Quality quality = rt::Quality::High;
  int frameRate = 30;

 private:
  double w_, h_;
};

// Counts what would have been heard; with tracing on, names each sound.
class HeadlessSound : public rt::SoundPort {
 public:
  explicit HeadlessSound(rt::TracePort* trace) : trace_(trace) {}
  void play(std::string_view bank, int sound, double volume) override;
  void setBankVolume(std::string_view, double) override {}
  void playMusic(int track, double volume) override;
  void setMusicVolume(double) override {}
  void setGlobalVolume(double) override {}
  // With the track back at 0, starting the same one again is traced as a change.
  void stopAll() override { musicTrack = 0; }

  std::uint64_t plays = 0;
  int musicTrack = 0;

 private:
  rt::TracePort* trace_;
};

}  // namespace qm::headless
