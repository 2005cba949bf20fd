#pragma once
// Placeholder sounds made at start-up until real ones exist: a distinct voice per sound
// number and a short loop per music track.
#include <cstdint>
#include <vector>

namespace qm::sdl {

inline constexpr int kSampleRate = 22050;
inline constexpr int kMaxSound = 1023;  // sound numbers 1..kMaxSound
inline constexpr int kMaxTrack = 32;    // music tracks 1..kMaxTrack

enum class Wave { Sine, Square, Saw, Noisy };
enum class Envelope { Click, Pluck, Swell, Hold };

struct Voice {
  int semitone = 0;  // above 220 Hz
  Wave wave = Wave::Sine;
  Envelope envelope = Envelope::Click;
  bool fallingPitch = false;

  bool operator==(const Voice&) const = default;
};

// Each number 0..kMaxSound gets its own voice.
Voice voiceOf(int number);
std::vector<std::int16_t> synthSound(int number);
// A seamless loop of a few seconds: a bass line and an arpeggio in the track's key.
std::vector<std::int16_t> synthMusic(int track);

}  // namespace qm::sdl
