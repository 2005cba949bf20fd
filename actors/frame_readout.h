#pragma once
// A text field that shows its parent's current frame number (the face-number read-out).
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

class FrameReadout : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    aa_.reset();
    removeFromParent();
  }

 private:
  struct Record {
    int shown = -1;
  };
  void write();
  std::optional<Record> aa_;
};

rt::ClipFactory frameReadout();

}  // namespace qm::actors
