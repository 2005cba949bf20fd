#pragma once
// A text field that shows its parent's current frame number (the face-number read-out).
#include <optional>

#include "core/prog_clip.h"
#include "runtime/class_def.h"

namespace qm::actors {

class FrameReadout : public core::ProgClip {
 public:
  using ProgClip::ProgClip;
  void frameScript(int frame) override;

 protected:
  void step() override;
  void dropRecord() override { aa_.reset(); }

 private:
  struct Record {
    int shown = -1;
  };
  void write();
  std::optional<Record> aa_;
};

rt::ClipFactory frameReadout();

}  // namespace qm::actors
