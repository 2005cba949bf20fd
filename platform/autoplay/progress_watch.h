#pragma once
// Whether the game still moves on: a fingerprint of where the flow stands, taken after every
// tick; the same fingerprint for too many ticks in a row is a stall.
#include <cstdint>
#include <string>

#include "core/game_root.h"
#include "platform/autoplay/done_kills.h"

namespace qm::autoplay {

class ProgressWatch {
 public:
  static constexpr int kStallTicks = 2400;  // a minute at 40 ticks a second

  // True once nothing has moved on for kStallTicks ticks.
  bool stalled(core::GameRoot& g);
  int stillFor() const { return still_; }

 private:
  struct Print {
    const void* screen = nullptr;
    const void* scene = nullptr;
    int rootFrame = 0, sceneFrame = 0, cutsceneFrame = 0;
    double act = 0, anim = 0, menuOn = 0, comboNb = 0, rewindTimer = 0;
    int killsDone = 0;
    double loading = 0, bannerTimer = 0;
    bool operator==(const Print&) const = default;
  };
  Print take(core::GameRoot& g);

  DoneKills kills_;
  Print last_;
  int still_ = 0;
};

// The place, screen and scene the game stands on, for a report.
std::string describeWhere(core::GameRoot& g);
// The screen open in the holder of the root's place, or null.
rt::Clip* openScreen(const core::GameRoot& g);

}  // namespace qm::autoplay
