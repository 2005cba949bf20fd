#pragma once
// A listener of a one-shot trigger of the root: each frame on stage, when the trigger holds its
// firing value, it sets it back to 1, runs its reaction and plays itself from frame 2 (first
// going back to frame 1, whose set-up runs again, when it restarts). The first listener that
// sees the trigger in a frame takes it, so only one reacts.
#include <span>
#include <string_view>

#include "core/prog_clip.h"
#include "runtime/class_def.h"
#include "runtime/cue.h"

namespace qm::pieces {

struct TriggerData {
  std::string_view field;                // the root's trigger
  double fires = 2;                      // the value that fires it
  std::span<const rt::CueRow> reaction;  // cues run on the clip when it fires
  bool backToFirst = false;              // to frame 1 before playing from frame 2
  bool untilStarted = false;             // listens only until it has fired once
};

class TriggerListener : public core::ProgClip {
 public:
  TriggerListener(rt::Stage& stage, const rt::ClassDef& def, const TriggerData& data)
      : core::ProgClip(stage, def), data_(&data) {}
  void frameScript(int frame) override;
  bool listening() const { return listening_; }

 protected:
  void step() override;
  void dropRecord() override { listening_ = false; }

 private:
  const TriggerData* data_;
  bool made_ = false;
  bool listening_ = false;
};

rt::ClipFactory triggerListener(const TriggerData& data);

}  // namespace qm::pieces
