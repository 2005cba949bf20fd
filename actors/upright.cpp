#include "actors/upright.h"

#include <cmath>

#include "runtime/behaviour.h"

namespace qm::actors {

namespace {

// How far the parents, and the bone the clip may sit on, turn it on the screen, in the clip's
// own sense of rotation: its whole turn, read from where its y axis points (a mirrored clip
// turns the other way), less its own rotation.
double parentTurn(const rt::Clip& c) {
  const rt::Affine m = c.worldMatrix();
  const double turn = std::atan2(-m.c, m.d) * 180 / 3.14159265358979323846;
  return (m.a * m.d - m.b * m.c < 0 ? -turn : turn) - c.rotation();
}

// An angle in degrees brought to -180 .. 180.
double wrapped(double a) {
  return std::remainder(a, 360.0);
}

}  // namespace

void ScreenTurned::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1) return;
  hold();
  startEveryFrame();
}

void ScreenTurned::hold() {
  setRotation(rotationFor(parentTurn(*this)));
}

double Hanging::rotationFor(double parentTurn) const {
  const rt::Clip* swing = child("boxx");
  const double lean = wrapped(parentTurn + (swing ? swing->rotation() : 0));
  if (lean > kMaxLean) return kMaxLean - lean;
  if (lean < -kMaxLean) return -kMaxLean - lean;
  return 0;
}

rt::ClipFactory upright() {
  return rt::behaviour<Upright>();
}

rt::ClipFactory hanging() {
  return rt::behaviour<Hanging>();
}

}  // namespace qm::actors
