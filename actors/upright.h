#pragma once
// A clip that stands upright on the screen whatever its parents turn: the flames rising from a
// head that tilts.
#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

class Upright : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override { standUp(); }

 private:
  void standUp();
};

rt::ClipFactory upright();

}  // namespace qm::actors
