#pragma once
// A clip that waits for a one-shot trigger of the game root: when the field is 2 it writes
// the field back (taking the trigger) and goes to a frame and stops. The eye-pop and the
// burning heads.
#include <optional>
#include <string_view>

#include "core/prog_clip.h"
#include "runtime/class_def.h"

namespace qm::actors {

struct TriggerSetup {
  std::string_view field;
  double takenValue = 1;  // written back when the trigger is taken
  int frame = 1;          // frame shown, stopped, once taken
};

class TriggerWait : public core::ProgClip {
 public:
  TriggerWait(rt::Stage& stage, const rt::ClassDef& def, const TriggerSetup& setup)
      : core::ProgClip(stage, def), setup_(&setup) {}
  void frameScript(int frame) override;

 protected:
  void step() override;
  void dropRecord() override { aa_.reset(); }

 private:
  struct Record {};
  const TriggerSetup* setup_;
  std::optional<Record> aa_;
};

rt::ClipFactory triggerWait(const TriggerSetup& setup);

}  // namespace qm::actors
