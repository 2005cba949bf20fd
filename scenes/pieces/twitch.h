#pragma once
// The brawl's twitch: every 7 to 11 frames it jerks the running scene's killer to a random
// brawl frame, 97..112, and plays him on from there.
#include <optional>

#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::pieces {

class Twitch : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  const double* timer() const { return timer_ ? &*timer_ : nullptr; }

 protected:
  void everyFrame() override;
  void leftTree() override {
    timer_.reset();
    removeFromParent();
  }

 private:
  std::optional<double> timer_;  // the record: frames until the next jerk, a real
};

rt::ClipFactory twitch();

}  // namespace qm::pieces
