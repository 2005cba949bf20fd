#pragma once
// Placeholder sounds until real ones exist: a distinct voice per bank and sound number, and a
// short loop per music track.
#include <cstdint>
#include <vector>

namespace qm::sdl {

inline constexpr int kSampleRate = 22050;
inline constexpr int kMaxSound = 1023;  // sound numbers 1..kMaxSound
inline constexpr int kMaxTrack = 32;    // music tracks 1..kMaxTrack
inline constexpr int kVoiceSets = 2;    // 0: the level's sounds, 1: the interface's (bell-like)

enum class Wave { Sine, Square, Saw, Noisy };
enum class Envelope { Click, Pluck, Swell, Hold };

struct Voice {
  int semitone = 0;  // above 220 Hz
  Wave wave = Wave::Sine;
  Envelope envelope = Envelope::Click;
  bool fallingPitch = false;
  bool bell = false;  // an overtone an octave and a fifth up

  bool operator==(const Voice&) const = default;
};

// Each number 0..kMaxSound of each set gets its own voice.
Voice voiceOf(int number, int set = 0);
std::vector<std::int16_t> synthSound(int number, int set = 0);
// A seamless loop of a few seconds: a bass line and an arpeggio in the track's key.
std::vector<std::int16_t> synthMusic(int track);

}  // namespace qm::sdl
