#pragma once
// A flicker of light: hidden, it waits a random start, shows from frame 9 and at frame 25 either
// flickers once more from a random frame 2..6 or stops. One or two flickers; a jump back to
// frame 1 draws them anew.
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::pieces {

class Flicker : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  rt::FieldRef field(std::string_view name) override;

 private:
  rt::Num counter_;
};

rt::ClipFactory flicker();

}  // namespace qm::pieces
