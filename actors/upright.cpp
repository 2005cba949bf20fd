#include "actors/upright.h"

#include <cmath>

#include "runtime/behaviour.h"

namespace qm::actors {

void Upright::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1) return;
  standUp();
  startEveryFrame();
}

// Turns against the parents' turn, read from where their y axis points; a mirrored parent
// turns the other way.
void Upright::standUp() {
  const rt::Clip* p = parent();
  if (!p) return;
  const rt::Affine m = p->worldMatrix();
  const double turn = std::atan2(-m.c, m.d) * 180 / 3.14159265358979323846;
  setRotation(m.a * m.d - m.b * m.c < 0 ? turn : -turn);
}

rt::ClipFactory upright() {
  return rt::behaviour<Upright>();
}

}  // namespace qm::actors
