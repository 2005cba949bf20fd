#pragma once
// A clip with one per-frame handler, `prog`, and the lifecycle every such clip shares: the
// handler starts on the build frame; each tick on the display tree it does the clip's work;
// on the first tick off the tree it drops the record, unregisters and detaches the clip.
#include "runtime/clip.h"

namespace qm::core {

class ProgClip : public rt::Clip {
 public:
  using rt::Clip::Clip;

 protected:
  void startProg();  // registering twice does nothing
  virtual void step() = 0;
  virtual void dropRecord() = 0;

 private:
  void prog();
};

}  // namespace qm::core
