#pragma once
// A clip that shows a random frame of its own on every tick while it is on the display: the
// killer shaking under the chainsaw. Frame 1 holds and starts the handler.
#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

class JitterClip : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override { removeFromParent(); }
};

rt::ClipFactory jitterClip();

}  // namespace qm::actors
