#pragma once
// Sound through SDL_mixer: placeholder voices by bank and number, overlapping instances, a
// volume per bank (host clip) that reaches sounds already playing, a global volume and looping
// music. A voice is made when first played (a sound takes well under a millisecond); the music
// tracks, a few milliseconds each, are made on a worker once `prepareInBackground` is called,
// and a track asked for before the worker has reached it is made on the spot. Without an audio
// device every call is silent.
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
  // Starts making the music tracks on a worker; the desktop loop calls it after its first frame.
  void prepareInBackground();
  // The samples of a voice made so far; null when it has not been played (or prepared) yet.
  const std::vector<std::int16_t>* madeSound(std::string_view bank, int sound) const;
  const std::vector<std::int16_t>* madeTrack(int track) const;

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
  struct Made {  // a voice: its samples made once, by whichever thread asks first
    std::once_flag once;
    std::vector<std::int16_t> pcm;
    std::atomic<bool> done{false};
    Mix_Chunk* chunk = nullptr;  // made and freed by the main thread only
  };
  Mix_Chunk* soundChunk(std::string_view bank, int sound);
  Mix_Chunk* trackChunk(int track);
  int bankIndex(std::string_view name);
  int freeChannel() const;
  void applyChannel(int ch);
  void applyMusic();
  void trace(const std::string& line);

  rt::TracePort* trace_;
  bool open_ = false;
  std::unique_ptr<Made[]> sounds_;  // kVoiceSets sets of kMaxSound + 1
  std::unique_ptr<Made[]> music_;   // kMaxTrack + 1
  std::vector<Bank> banks_;
  Channel channels_[kChannels];
  double global_ = 1, musicVolume_ = 1;
  int track_ = 0;
  std::jthread worker_;  // last: stopped and joined before the voices go
};

}  // namespace qm::sdl
