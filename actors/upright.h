#pragma once
// Clips that hold their turn on the screen whatever their parents turn: the flames rising from
// a head that tilts, and the killer's tail, which hangs and never stands up off a body that
// lies.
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

// Hangs within `kMaxLean` degrees of straight down, its swinging child `boxx` included.
class Hanging : public rt::Clip {
 public:
  static constexpr double kMaxLean = 85;
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override { hang(); }

 private:
  void hang();
};

rt::ClipFactory upright();
rt::ClipFactory hanging();

}  // namespace qm::actors
