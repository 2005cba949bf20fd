/*
 * Turns the game's sound requests into a count, a current track and trace lines.
 */
#include "platform/headless/ports.h"

#include <cstdio>

namespace qm::headless {

void HeadlessSound::play(std::string_view bank, int sound, double volume) {
  ++plays;
  if (!trace_ || !trace_->enabled()) return;
  char buf[96];
  std::snprintf(buf, sizeof buf, "sound: %.*s %d at %g", static_cast<int>(bank.size()), bank.data(),
                sound, volume);
  trace_->write(buf);
}

void HeadlessSound::playMusic(int track, double volume) {
  // Only a change of track is traced; asking again for the current one adds no line, whatever its
  // volume.
  if (track != musicTrack && trace_ && trace_->enabled()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "music: track %d at %g", track, volume);
    trace_->write(buf);
  }
  musicTrack = track > 0 ? track : 0;
}

}  // namespace qm::headless
