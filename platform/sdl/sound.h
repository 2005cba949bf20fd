#pragma once
// Sound through SDL_mixer: placeholder voices by number, overlapping instances, a volume per
// bank (host clip) that reaches sounds already playing, a global volume and looping music.
// Without an audio device every call is silent.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/ports.h"

namespace qm::sdl {

class SdlSound : public rt::SoundPort {
 public:
  static constexpr int kChannels = 32;  // channel 0 is the music's

  explicit SdlSound(rt::TracePort* tracePort);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool audible() const { return open_; }
  int musicTrack() const { return track_; }

  // `volume` is the instance's own gain; the bank's and the global volume multiply it.
  void play(std::string_view bank, int sound, double volume) override;
  void setBankVolume(std::string_view bank, double volume) override;
  // Starts a track from its beginning; the track already playing only takes the volume.
  void playMusic(int track, double volume) override;
  void setMusicVolume(double volume) override;
  void setGlobalVolume(double volume) override;
  void stopAll() override;  // music included

 private:
  struct Bank {
    std::string name;
    double volume = 1;
  };
  struct Channel {
    int bank = -1;
    double gain = 0;
  };
  int bankIndex(std::string_view name);
  int freeChannel() const;
  void applyChannel(int ch);
  void applyMusic();
  void makeVoices();
  void trace(const std::string& line);

  rt::TracePort* trace_;
  bool open_ = false;
  std::vector<std::vector<std::int16_t>> soundPcm_, musicPcm_;
  std::vector<Mix_Chunk*> sounds_, music_;
  std::vector<Bank> banks_;
  Channel channels_[kChannels];
  double global_ = 1, musicVolume_ = 1;
  int track_ = 0;
};

}  // namespace qm::sdl
