#pragma once
// The dog's pause clip: placed on a dog clip's timeline, it stops its parent for a random
// 0 to 200 frames and then plays it again on every tick while it stays on the display. The
// turning variant may first send the parent's head to its frame 3 while the player picks.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

struct PauseSetup {
  bool mayTurnHead = false;
};

class PauseClip : public rt::Clip {
 public:
  PauseClip(rt::Stage& stage, const rt::ClassDef& def, const PauseSetup& setup)
      : rt::Clip(stage, def), setup_(&setup) {}
  void frameScript(int frame) override;
  double timer() const { return allVars_ ? allVars_->timer : 0; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    allVars_.reset();
    removeFromParent();
  }

 private:
  struct Record {
    double timer = 0;
  };
  void maybeTurnHead();
  const PauseSetup* setup_;
  std::optional<Record> allVars_;
};

rt::ClipFactory pauseClip(const PauseSetup& setup);

}  // namespace qm::actors
