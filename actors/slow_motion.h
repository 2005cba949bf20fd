#pragma once
// A loop that a co-actor can slow to a fifth of its rate through `slowmotion` of its record
// `aa` (2 on, 1 off): each tick in slow motion `stade` moves on 0.2 frames, wrapping after
// the last frame, and the clip stands on the frame nearest to it. Made once, on the first
// arrival at frame 1: the killer's cleaning clip of the lug lead-in.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::actors {

class SlowMotionClip : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  struct Record {
    rt::Num slowmotion = 1;
    rt::Num stade = 1;
  };
  std::optional<Record> aa_;
};

rt::ClipFactory slowMotionClip();

}  // namespace qm::actors
