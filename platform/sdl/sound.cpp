/*
 * Plays effects and looped music on mixer channels from samples synthesised on first use and then
 * kept. Channel 0 carries the music and the rest the effects; channels_ and banks_ remember what
 * each volume was built from, so a new global, bank or music volume also reaches sounds already
 * playing. A background thread may make the music early, sharing the samples with the calling
 * thread through make. When no audio device opens, open_ stays false and the playing and volume
 * calls return at once.
 */
#include "platform/sdl/sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "content/sound_banks.h"
#include "platform/sdl/synth.h"

namespace qm::sdl {

namespace {

// NaN and infinities become silence instead of reaching lround.
double unit(double v) {
  return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
int mixVolume(double v) {
  return static_cast<int>(std::lround(unit(v) * MIX_MAX_VOLUME));
}

// The chunk points into pcm without copying, so the vector must keep its storage and outlive the
// chunk.
Mix_Chunk* chunkOf(std::vector<std::int16_t>& pcm) {
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                           static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
}

int voiceSet(std::string_view bank) {
  return bank == content::sound::kInterfaceBank ? 1 : 0;
}

template <class Synth>
void make(std::once_flag& once, std::vector<std::int16_t>& pcm, std::atomic<bool>& done,
          Synth synth) {
  // Whichever thread comes first synthesises; another asking for the same entry waits here. done
  // is set last, with release, so a reader that sees it with acquire also sees the finished
  // samples.
  std::call_once(once, [&] {
    pcm = synth();
    done.store(true, std::memory_order_release);
  });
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
  // One extra slot per set lets the numbers, which start at 1, index directly.
  sounds_ = std::make_unique<Made[]>(std::size_t(kVoiceSets) * (kMaxSound + 1));
  music_ = std::make_unique<Made[]>(kMaxTrack + 1);
  banks_.reserve(8);
}

SdlSound::~SdlSound() {
  // The worker writes into music_, so it is joined before anything is freed; it checks for a stop
  // only between tracks, so a track under way is finished first.
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (std::size_t i = 0; i < std::size_t(kVoiceSets) * (kMaxSound + 1); ++i)
    if (sounds_[i].chunk) Mix_FreeChunk(sounds_[i].chunk);
  for (int m = 0; m <= kMaxTrack; ++m)
    if (music_[m].chunk) Mix_FreeChunk(music_[m].chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::prepareInBackground() {
  // A finished thread stays joinable until joined, so a second call does nothing.
  if (!open_ || worker_.joinable()) return;
  worker_ = std::jthread([this](std::stop_token stop) {
    for (int m = 1; m <= kMaxTrack && !stop.stop_requested(); ++m) {
      Made& t = music_[m];
      make(t.once, t.pcm, t.done, [m] { return synthMusic(m); });
    }
  });
}

// The caller must have checked the range of sound. Chunks are made on the calling thread; the
// worker fills only samples.
Mix_Chunk* SdlSound::soundChunk(std::string_view bank, int sound) {
  const int set = voiceSet(bank);
  Made& v = sounds_[std::size_t(set) * (kMaxSound + 1) + std::size_t(sound)];
  make(v.once, v.pcm, v.done, [set, sound] { return synthSound(sound, set); });
  if (!v.chunk) v.chunk = chunkOf(v.pcm);
  return v.chunk;
}

Mix_Chunk* SdlSound::trackChunk(int track) {
  Made& t = music_[track];
  make(t.once, t.pcm, t.done, [track] { return synthMusic(track); });
  if (!t.chunk) t.chunk = chunkOf(t.pcm);
  return t.chunk;
}

const std::vector<std::int16_t>* SdlSound::madeSound(std::string_view bank, int sound) const {
  if (!open_ || sound < 1 || sound > kMaxSound) return nullptr;
  const Made& v = sounds_[std::size_t(voiceSet(bank)) * (kMaxSound + 1) + std::size_t(sound)];
  return v.done.load(std::memory_order_acquire) ? &v.pcm : nullptr;
}

const std::vector<std::int16_t>* SdlSound::madeTrack(int track) const {
  if (!open_ || track < 1 || track > kMaxTrack) return nullptr;
  const Made& t = music_[track];
  return t.done.load(std::memory_order_acquire) ? &t.pcm : nullptr;
}

void SdlSound::trace(const std::string& line) {
  if (trace_ && trace_->enabled()) trace_->write(line);
}

// An unknown bank is added at full volume, so a volume set before its first sound is kept; banks
// are never removed, so an index held by a channel stays valid.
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
  // The three factors multiply: global 0.5, bank 0.5 and gain 1 give 0.25 * 128 = 32.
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
  // Stopped before the volume changes, so an effect that gives way does not jump in loudness.
  Mix_HaltChannel(ch);
  channels_[ch] = {bankIndex(bank), unit(volume)};
  applyChannel(ch);
  Mix_PlayChannel(ch, soundChunk(bank, sound), 0);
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
  // The same track still playing only takes the new volume and does not start over.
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
  // The -1 repeats the track without end; one the worker has not finished is made or waited for
  // here, which can hold up the caller.
  Mix_PlayChannel(0, trackChunk(track), -1);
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
