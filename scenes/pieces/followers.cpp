/*
 * Turns a number into a shown frame, or a clip's own rotation into that of other clips. Both kinds
 * start from frameScript, once per stay in the tree, and carry on in everyFrame. Factories and
 * clips only point at their data, which must outlive them.
 */
#include "scenes/pieces/followers.h"

#include <cmath>
#include <memory>

#include "runtime/clip.h"
#include "runtime/num.h"
#include "scenes/pieces/reach.h"

namespace qm::pieces {

void FrameFollower::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != data_->startFrame || started_) return;
  started_ = true;
  show();
  if (!data_->once) startEveryFrame();
}

rt::Clip* FrameFollower::source() {
  return data_->ofParent ? parent() : &root();
}

void FrameFollower::everyFrame() {
  rt::Clip* from = source();
  if (!from) return;
  const double v = from->num(data_->field);
  // Both bounds are exclusive: with 0 and 5, a value of 1 climbs to 5 and rests, while 0 stays
  // put. The equal defaults never step.
  if (v > data_->runsAbove && v < data_->runsBelow) from->setNum(data_->field, v + 1);
  show();
}

void FrameFollower::show() {
  rt::Clip* from = source();
  if (!from) return;
  const int frame = rt::toInt(from->num(data_->field)) + data_->offset;
  if (data_->targets.empty()) return gotoAndStop(frame);
  for (std::string_view name : data_->targets)
    if (rt::Clip* c = child(name)) c->gotoAndStop(frame);
}

rt::ClipFactory frameFollower(const FollowData& data) {
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<FrameFollower>(def, data);
  };
}

void RotationFollower::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || rotMem_) return;
  // Zero rather than the present rotation, so the first change is the whole angle: a crank placed
  // at 30 first turns its wheels by -30.
  rotMem_ = 0;
  startEveryFrame();
}

rt::Clip* RotationFollower::holder() {
  if (data_->holder.empty()) return this;
  rt::Clip* scene = runningSceneOf(*this);
  return scene ? scene->child(data_->holder) : nullptr;
}

void RotationFollower::everyFrame() {
  if (!rotMem_) return;
  const double own = rotation();
  const double change = own - *rotMem_;
  // Only the counter-turn can skip a still clip; easing must go on after the clip stops turning.
  if (data_->rule == TurnRule::kCounterTurn && change == 0) return;
  if (rt::Clip* h = holder())
    for (std::string_view name : data_->targets)
      if (rt::Clip* t = h->child(name)) turn(*t, change);
  rotMem_ = own;
}

void RotationFollower::turn(rt::Clip& t, double change) {
  const double own = rotation();
  switch (data_->rule) {
    case TurnRule::kCounterTurn:
      return t.setRotation(t.rotation() - change);
    case TurnRule::kEaseUpright:
      return t.setRotation(t.rotation() + (-own - t.rotation()) * data_->ease);
    case TurnRule::kKeepUpright:
      return t.setRotation(std::abs(own) <= 90 ? -own : 180 + own);
  }
}

rt::ClipFactory rotationFollower(const TurnData& data) {
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<RotationFollower>(def, data);
  };
}

}  // namespace qm::pieces
