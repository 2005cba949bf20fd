// Sound dispatch: every clip asks for its sounds here.
#include <algorithm>

#include "content/root_places.h"
#include "core/game_root.h"
#include "core/sound_host.h"

namespace qm::core {

// Variants of a sound sit two frames apart, starting at n. With n = 10 and k = 3, a roll of v = 2
// gives frame 12. Raising k to at least 1 keeps the roll's span from going negative.
void GameRoot::sfxGo(int n, int k, int channel) {
  k = std::max(k, 1);
  const int v = rt::nearest(stage().random().r() * (k - 1) + 1);
  const int frame = n + 2 * (v - 1);
  const bool inLevel = inScene(content::root::kScene2);
  const bool rewinding = inLevel && rewindTimer >= 1 && rewindTimer <= 42;
  auto* host = dynamic_cast<SoundHost*>(muzsfx.get());
  if (!host) return;
  // A rewind silences both channels, while rewindSndOff and a missing chapter silence channel 1
  // alone.
  if (channel == 1) {
    if ((inLevel && rewindSndOff == 2) || rewinding || !chapter.isSet()) return;
    host->playLevel(frame);
  } else if (channel == 2) {
    if (rewinding) return;
    host->playInterface(frame);
  }
}

void GameRoot::sfxOnce(int n) {
  const std::uint64_t tick = stage().tickCount();
  // Only the last sound is remembered, so a different sound in the same tick still plays and takes
  // over the memory.
  if (tick == onceTick_ && n == onceSound_) return;
  onceTick_ = tick;
  onceSound_ = n;
  sfxGo(n);
}

void GameRoot::appActive(bool active) {
  if (auto* host = dynamic_cast<SoundHost*>(muzsfx.get())) host->appActive(active);
  // Going to the background may be the last chance to write, so the store is flushed here.
  if (!active) flushStore();
}

}  // namespace qm::core
