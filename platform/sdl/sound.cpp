#include "platform/sdl/sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/synth.h"

namespace qm::sdl {

namespace {

double unit(double v) {
  return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
int mixVolume(double v) {
  return static_cast<int>(std::lround(unit(v) * MIX_MAX_VOLUME));
}

Mix_Chunk* chunkOf(std::vector<std::int16_t>& pcm) {
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                           static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
}

}  // namespace

SdlSound::SdlSound(rt::TracePort* tracePort) : trace_(tracePort) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    trace(std::string("sound: no audio (") + SDL_GetError() + "); silent");
    return;
  }
  // No allowed changes: SDL converts to the device, so the voices are made in one format.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    trace(std::string("sound: no audio device (") + Mix_GetError() + "); silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  makeVoices();
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : sounds_) Mix_FreeChunk(c);
  for (Mix_Chunk* c : music_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::makeVoices() {
  soundPcm_.resize(kMaxSound + 1);
  sounds_.assign(kMaxSound + 1, nullptr);
  for (int n = 1; n <= kMaxSound; ++n) {
    soundPcm_[std::size_t(n)] = synthSound(n);
    sounds_[std::size_t(n)] = chunkOf(soundPcm_[std::size_t(n)]);
  }
  musicPcm_.resize(kMaxTrack + 1);
  music_.assign(kMaxTrack + 1, nullptr);
  for (int m = 1; m <= kMaxTrack; ++m) {
    musicPcm_[std::size_t(m)] = synthMusic(m);
    music_[std::size_t(m)] = chunkOf(musicPcm_[std::size_t(m)]);
  }
  banks_.reserve(8);
}

void SdlSound::trace(const std::string& line) {
  if (trace_ && trace_->enabled()) trace_->write(line);
}

int SdlSound::bankIndex(std::string_view name) {
  for (std::size_t i = 0; i < banks_.size(); ++i)
    if (banks_[i].name == name) return static_cast<int>(i);
  banks_.push_back({std::string(name), 1});
  return static_cast<int>(banks_.size()) - 1;
}

int SdlSound::freeChannel() const {
  for (int ch = 1; ch < kChannels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  const int oldest = Mix_GroupOldest(-1);  // all busy: the oldest effect gives way
  return oldest > 0 ? oldest : 1;
}

void SdlSound::applyChannel(int ch) {
  const Channel& c = channels_[ch];
  const double bank = c.bank >= 0 ? banks_[std::size_t(c.bank)].volume : 1;
  Mix_Volume(ch, mixVolume(global_ * bank * c.gain));
}

void SdlSound::applyMusic() {
  Mix_Volume(0, mixVolume(global_ * musicVolume_));
}

void SdlSound::play(std::string_view bank, int sound, double volume) {
  if (!open_) return;
  if (sound < 1 || sound > kMaxSound) {
    trace("sound: no sound " + std::to_string(sound) + " in " + std::string(bank));
    return;
  }
  const int ch = freeChannel();
  Mix_HaltChannel(ch);
  channels_[ch] = {bankIndex(bank), unit(volume)};
  applyChannel(ch);
  Mix_PlayChannel(ch, sounds_[std::size_t(sound)], 0);
}

void SdlSound::setBankVolume(std::string_view bank, double volume) {
  if (!open_) return;
  const int b = bankIndex(bank);
  banks_[std::size_t(b)].volume = unit(volume);
  for (int ch = 1; ch < kChannels; ++ch)
    if (channels_[ch].bank == b) applyChannel(ch);
}

void SdlSound::playMusic(int track, double volume) {
  if (!open_) return;
  musicVolume_ = unit(volume);
  if (track == track_ && track_ != 0 && Mix_Playing(0)) {
    applyMusic();
    return;
  }
  Mix_HaltChannel(0);
  track_ = 0;
  if (track <= 0) return;
  if (track > kMaxTrack) {
    trace("sound: no music track " + std::to_string(track));
    return;
  }
  track_ = track;
  applyMusic();
  Mix_PlayChannel(0, music_[std::size_t(track)], -1);
}

void SdlSound::setMusicVolume(double volume) {
  if (!open_) return;
  musicVolume_ = unit(volume);
  applyMusic();
}

void SdlSound::setGlobalVolume(double volume) {
  if (!open_) return;
  global_ = unit(volume);
  for (int ch = 1; ch < kChannels; ++ch) applyChannel(ch);
  applyMusic();
}

void SdlSound::stopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  track_ = 0;
}

}  // namespace qm::sdl
