#pragma once
// The bomb's read-out: each frame on stage it shows the shared countdown `bombTimerSaw` as
// hours:minutes:seconds at 30 counts a second in its text field `txx`, then counts one down.
#include <cstddef>
#include <string_view>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::pieces {

// n counts at 30 a second as "hh:mm:ss", each part with a leading 0 below 10; the text is
// written into `out` (at least 16 chars) and its length returned.
std::size_t timerSeqGo(double n, char* out, std::size_t size);

class BombReadout : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override;
  void leftTree() override {
    running_ = false;
    removeFromParent();
  }

 private:
  void show();
  bool running_ = false;
};

rt::ClipFactory bombReadout();

}  // namespace qm::pieces
