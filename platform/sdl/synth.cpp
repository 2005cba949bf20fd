/*
 * Makes 16-bit samples, one value per time step at kSampleRate, by arithmetic alone, so a number
 * gives the same sound each time. synthSound decodes its number through voiceOf and shapes an
 * oscillator with an envelope, while synthMusic adds an enveloped lead to a bass sine, note by
 * note. Both end in sample(), which clips and scales. The noise state belongs to the caller, so
 * concurrent calls share nothing that changes.
 */
#include "platform/sdl/synth.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The phase counts cycles, not radians, and only its fraction matters. Only Noisy advances
// `noise`.
double wave(Wave w, double phase, std::uint32_t& noise) {
  const double t = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * t);
    case Wave::Square:
      return t < 0.5 ? 0.6 : -0.6;
    case Wave::Saw:
      return 0.8 * (2 * t - 1);
    case Wave::Noisy:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits, 0..16777215, map to -1 up to just under 1.
      return 0.5 * std::sin(2 * kPi * t) + 0.5 * (static_cast<double>(noise >> 8) / 8388608.0 - 1);
  }
  return 0;
}

double seconds(Envelope e) {
  switch (e) {
    case Envelope::Click:
      return 0.09;
    case Envelope::Pluck:
      return 0.22;
    case Envelope::Swell:
      return 0.35;
    case Envelope::Hold:
      return 0.5;
  }
  return 0.2;
}

// Gain at time t of a sound lasting d seconds.
double envelope(Envelope e, double t, double d) {
  const double u = t / d;
  switch (e) {
    case Envelope::Click:
      return std::exp(-u * 6);
    case Envelope::Pluck:
      // The attack reaches full gain after 2.5 ms, so the sound does not start with a jump.
      return std::min(1.0, t * 400) * std::exp(-u * 4);
    case Envelope::Swell:
      return std::sin(kPi * u);
    case Envelope::Hold:
      // Rises over the first 5 ms and falls over the last 50 ms.
      return std::min({1.0, t * 200, (d - t) * 20});
  }
  return 0;
}

// Clamping comes first so that the cast cannot overflow.
std::int16_t sample(double v) {
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
}

}  // namespace

Voice voiceOf(int number, int set) {
  const int n = std::clamp(number, 0, kMaxSound);
  Voice v;
  v.bell = set == 1;
  // The number is read as mixed digits: 677 = 512 + 128 + 32 + 5 gives semitone 5, Square, Pluck
  // and a falling pitch.
  v.semitone = n % 32;
  v.wave = static_cast<Wave>((n / 32) % 4);
  v.envelope = static_cast<Envelope>((n / 128) % 4);
  v.fallingPitch = (n / 512) % 2 == 1;
  return v;
}

std::vector<std::int16_t> synthSound(int number, int set) {
  const Voice v = voiceOf(number, set);
  const double d = seconds(v.envelope);
  const int count = static_cast<int>(d * kSampleRate);
  const double base = 220 * std::pow(2.0, v.semitone / 12.0);
  std::vector<std::int16_t> out(static_cast<std::size_t>(count));
  std::uint32_t noise = static_cast<std::uint32_t>(number) * 2654435761u + 1;
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = v.fallingPitch ? base * (1.0 - 0.5 * t / d) : base;
    // Summing the phase keeps the wave continuous while the frequency falls.
    phase += f / kSampleRate;
    double level = wave(v.wave, phase, noise);
    if (v.bell) level = 0.65 * level + 0.35 * std::sin(2 * kPi * phase * 3);
    out[static_cast<std::size_t>(i)] = sample(0.5 * envelope(v.envelope, t, d) * level);
  }
  return out;
}

// `track` must not be negative, as it indexes kArp.
std::vector<std::int16_t> synthMusic(int track) {
  const int key = (track * 5) % 12;               // a key per track
  const double step = 0.16 + 0.02 * (track % 5);  // seconds per note
  constexpr int kSteps = 24;                      // whole notes, so the loop is seamless
  const int perStep = static_cast<int>(step * kSampleRate);
  static constexpr int kArp[8] = {0, 3, 7, 12, 7, 3, 10, 5};
  std::vector<std::int16_t> out(static_cast<std::size_t>(perStep) * kSteps);
  std::uint32_t noise = 1;
  for (int s = 0; s < kSteps; ++s) {
    // The middle eight steps lie five semitones higher.
    const double bass = 55 * std::pow(2.0, (key + (s / 8 == 1 ? 5 : 0)) / 12.0);
    const double lead = bass * 4 * std::pow(2.0, kArp[(s + track) % 8] / 12.0);
    const Wave leadWave = static_cast<Wave>(track % 3);
    for (int i = 0; i < perStep; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double e = std::min(1.0, t * 300) * std::exp(-t / step * 3);
      const double v =
          0.25 * std::sin(2 * kPi * bass * t) + 0.12 * e * wave(leadWave, lead * t, noise);
      // The bass has no envelope, so the last 64 samples of a note fade out before the next
      // restarts at phase zero.
      out[static_cast<std::size_t>(s * perStep + i)] =
          sample(v * std::min(1.0, (perStep - i) / 64.0));
    }
  }
  return out;
}

}  // namespace qm::sdl
