#pragma once
// A clip that waits for a one-shot trigger of the game root: when the field is 2 it writes
// the field back (taking the trigger) and goes to a frame and stops. The eye-pop and the
// burning heads.
#include <optional>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

struct TriggerSetup {
  std::string_view field;
  double takenValue = 1;  // written back when the trigger is taken
  int frame = 1;          // frame shown, stopped, once taken
};

class TriggerWait : public rt::Clip {
 public:
  TriggerWait(rt::Stage& stage, const rt::ClassDef& def, const TriggerSetup& setup)
      : rt::Clip(stage, def), setup_(&setup) {}
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  struct Record {};
  const TriggerSetup* setup_;
  std::optional<Record> aa_;
};

rt::ClipFactory triggerWait(const TriggerSetup& setup);

}  // namespace qm::actors
