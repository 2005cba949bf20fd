/*
 * Flies a fixed set of named child drops, one step per tick. After frame 1 each tick looks the
 * children up again if the tree has changed, gives a visible drop that has not started a random
 * speed from the parent emitter, and moves it in that same tick. `resett` and visibility decide
 * what happens to a drop, so hiding one ends its flight.
 */
#include "scenes/effects/drop_spray.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "scenes/effects/emitter.h"
#include "scenes/effects/out_of_sight.h"

namespace qm::effects {

namespace {
const rt::FieldTable<Drop> kDropFields{
    {"resett", &Drop::resett}, {"speedX", &Drop::speedX}, {"speedY", &Drop::speedY}};
}  // namespace

rt::FieldRef Drop::field(std::string_view name) {
  return kDropFields.find(*this, name);
}

// The tests run in sequence on the updated value, so one call can pass through all three: with the
// default rates -0.54 slows to -0.486, becomes 1 and leaves as 1.1.
double fallStep(double speedY, double rise, double fall) {
  if (speedY < -0.5) speedY *= rise;
  if (speedY >= -0.5 && speedY < 1) speedY = 1;
  if (speedY >= 1) speedY *= fall;
  return speedY;
}

double heading(double speedX, double speedY) {
  if (speedX == 0) return speedY < 0 ? -90 : 90;
  return std::atan(speedY / speedX) * (180 / std::numbers::pi);
}

void DropSpray::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || started_) return;
  started_ = true;
  stop();
  kept_.reserve(data_->drops.size());  // on the tick that builds it, not the first it flies
  startEveryFrame();
}

void DropSpray::keepDrops() {
  kept_.resize(data_->drops.size());
  for (std::size_t i = 0; i < kept_.size(); ++i) kept_[i] = childAs<Drop>(data_->drops[i]);
  keptVersion_ = stage().treeVersion();
}

void DropSpray::everyFrame() {
  const rt::Rect area = visibleArea(*this);
  // The size test forces the first lookup, and another after `leftTree` has emptied the list.
  if (keptVersion_ != stage().treeVersion() || kept_.size() != data_->drops.size()) keepDrops();
  for (Drop* d : kept_) {
    if (!d || !d->visible()) continue;  // retired or waiting hidden: skipped entirely
    if (!d->resett.isSet()) start(*d);
    fly(*d, area);
  }
}

void DropSpray::start(Drop& d) {
  rt::Random& r = stage().random();
  d.resett = 1;
  const StartSpeed s = drawStartSpeed(parent(), r);
  d.speedX = s.x;
  d.speedY = s.y;
  d.setX(data_->spread * r.r() - data_->spread / 2);
  d.setY(data_->spread * r.r() - data_->spread / 2);
  d.setScaleX(0.5 + r.r());
  d.setScaleY(0.5 + 0.5 * d.scaleX() * r.r());
}

void DropSpray::fly(Drop& d, const rt::Rect& area) {
  const double vx = d.speedX, vy = d.speedY;
  rt::Clip* shape = d.child("boxx");
  if (shape) shape->setScaleX(std::max(1.0, (std::abs(vx) + std::abs(vy)) / 2));
  d.setRotation(d.rotation() + (heading(vx, vy) - d.rotation()) * 0.2);
  d.setX(d.x() + vx);
  d.setY(d.y() + vy);
  d.speedX = vx * data_->drag;
  d.speedY = fallStep(vy);
  if (shape && d.speedY >= data_->fastFall) thin(d, *shape);
  // Drag makes the remaining drift a geometric series: at 0.98 a speed of 4 still covers 4 / 0.02
  // = 200 pixels. A rising drop is left alone, since it may fall back into view.
  if (d.visible() && d.speedY >= 1 && outOfSightForGood(d, d.speedX / (1 - data_->drag), area))
    d.setVisible(false);
}

// The length follows the speed on the next frame; the thickness keeps shrinking.
void DropSpray::thin(Drop& d, rt::Clip& shape) {
  shape.setScaleX(shape.scaleX() * data_->thinning);
  shape.setScaleY(shape.scaleY() * data_->thinning);
  if (shape.scaleY() <= data_->thinnest) d.setVisible(false);
}

// Only the address of `data` is kept, so it must outlive the factory and its sprays.
rt::ClipFactory dropSpray(const SprayData& data) {
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<DropSpray>(def, data);
  };
}

rt::ClipFactory drop() {
  return
      [](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef { return st.makeClip<Drop>(def); };
}

}  // namespace qm::effects
