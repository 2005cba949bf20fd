/*
 * Floats a clip about its rest position, reading x from one curve clip and y from another nested
 * inside it. The first step makes the curves and records the rest position, and each step then
 * advances both playheads and adds the scaled offsets to that rest position, so errors do not
 * build up.
 */
#include "ui/drift.h"

#include "runtime/stage.h"

namespace qm::ui {

namespace {
constexpr double kCurveFrames = 240;
constexpr double kRotationEase = 0.1;

// Frames run from 1 to 240, so 241 becomes 1; one subtraction is enough for steps of up to a whole
// loop.
double wrap(double stade) {
  return stade > kCurveFrames ? stade - kCurveFrames : stade;
}
}  // namespace

void Drift::start(rt::Clip& floated, const DriftRow& row) {
  moveBoxx = floated.stage().make("moveBoxx");
  if (!moveBoxx) return;
  moveBoxx->setName("moveBoxx");
  moveBoxx->setVisible(false);
  floated.addChild(moveBoxx);
  sX = floated.x();
  sY = floated.y();
  sR = floated.rotation();
  stadeX = row.stadeX;
  stadeY = row.stadeY;
  speedX = speedY = 1;
  powerX = row.powerX;
  powerY = row.powerY;
  powerR = row.powerR;
}

void Drift::step(rt::Clip& floated, const DriftRow& row, int txType) {
  if (!moveBoxx) start(floated, row);
  if (!moveBoxx) return;
  stadeX = wrap(stadeX + speedX);
  moveBoxx->gotoAndStop(rt::nearest(stadeX));
  rt::Clip* curveX = moveBoxx->child("boxx");
  if (!curveX) return;
  stadeY = wrap(stadeY + speedY);
  curveX->gotoAndStop(rt::nearest(stadeY));
  rt::Clip* curveY = curveX->child("boxx");
  const double dx = curveX->x(), dy = curveY ? curveY->y() : 0;
  floated.setX(sX + dx * powerX);
  floated.setY(sY + dy * powerY);
  if (txType != 1) return;
  const double target = sR + (dx + dy) * powerR;
  // With dx 10, dy 6 and powerR 0.1 the target is sR + 1.6; easing covers a tenth of the gap, 0.16
  // on a first step from rest.
  floated.setRotation(row.easeRotation
                          ? floated.rotation() + (target - floated.rotation()) * kRotationEase
                          : target);
}

}  // namespace qm::ui
