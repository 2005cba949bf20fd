#pragma once
// A listener of a one-shot trigger of the root: each frame on stage, when the trigger holds its
// firing value, it writes the taken value back, runs its reaction and goes to its frame, playing
// on from there (the chainsaw, the rat, the fire blast) or stopping there (the killer's eye pop
// and burning head). The first listener that sees the trigger in a frame takes it, so only one
// reacts.
#include <span>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/cue.h"
#include "runtime/field_link.h"

namespace qm::core {

struct TriggerData {
  std::string_view field;                // the root's trigger
  double fires = 2;                      // the value that fires it
  double takenValue = 1;                 // written back when it is taken
  std::span<const rt::CueRow> reaction;  // cues run on the clip when it fires
  int frame = 2;                         // where it goes when it fires
  bool plays = true;                     // plays on from there, else stops there
  bool waitsStopped = true;              // stops on its frame 1 while it waits
  bool backToFirst = false;              // to frame 1 (its set-up runs again) first
  bool untilStarted = false;             // listens only until it has fired once
};

class TriggerListener : public rt::Clip {
 public:
  TriggerListener(rt::Stage& stage, const rt::ClassDef& def, const TriggerData& data)
      : rt::Clip(stage, def), data_(&data), field_(data.field) {}
  void frameScript(int frame) override;
  bool listening() const { return listening_; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    listening_ = false;
    removeFromParent();
  }

 private:
  const TriggerData* data_;
  rt::FieldLink field_;  // the root's field it listens to
  bool made_ = false;
  bool listening_ = false;
};

rt::ClipFactory triggerListener(const TriggerData& data);

}  // namespace qm::core
