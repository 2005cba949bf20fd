#pragma once
// Clips that hold their turn on the screen whatever their parents turn: the flames rising from
// a head that tilts, and the killer's tail, which hangs and never stands up off a body that
// lies.
#include "runtime/class_def.h"
#include "runtime/clip.h"

namespace qm::actors {

// Sets its own rotation every frame from how far its parents turn it on the screen.
class ScreenTurned : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;

 protected:
  void everyFrame() override { hold(); }
  // Its own rotation for a turn of its parents (in its own sense of rotation).
  virtual double rotationFor(double parentTurn) const = 0;

 private:
  void hold();
};

// Stands upright on the screen.
class Upright : public ScreenTurned {
 public:
  using ScreenTurned::ScreenTurned;

 protected:
  double rotationFor(double parentTurn) const override { return -parentTurn; }
};

// Hangs within `kMaxLean` degrees of straight down, its swinging child `boxx` included.
class Hanging : public ScreenTurned {
 public:
  static constexpr double kMaxLean = 85;
  using ScreenTurned::ScreenTurned;

 protected:
  double rotationFor(double parentTurn) const override;
};

rt::ClipFactory upright();
rt::ClipFactory hanging();

}  // namespace qm::actors
