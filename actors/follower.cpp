/*
 * Drives a body part from fields of the game root. The first run of frame 1 calls appear, which
 * sets the initial state once; unless the setup is read-once, it also creates the record and
 * starts the per-tick updates made in everyFrame.
 */
#include "actors/follower.h"

#include <algorithm>
#include <memory>

#include "runtime/num.h"

namespace qm::actors {

void Follower::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame == 1 && !appeared_) appear();
}

int Follower::fieldFrame() {
  const int f = rt::toInt(frameField_.num(root()));
  // The inner max keeps the upper bound from falling below 1, as std::clamp requires. In a clip of
  // 8 frames, field values 0 and 12 give frames 1 and 8.
  return std::clamp(f, 1, std::max(1, totalFrames()));
}

bool Follower::shown() {
  return setup_->showFlag.empty() || showFlag_.num(root()) != 0;
}

void Follower::appear() {
  appeared_ = true;
  if (!setup_->readOnce) aa_.emplace();
  if (!setup_->showFlag.empty()) {
    setVisible(shown());
    if (shown())
      gotoAndStop(fieldFrame());  // a mask swapped in shows the worn one at once
    else
      stop();
  } else {
    if (!setup_->rotationField.empty()) followRotation();
    gotoAndStop(fieldFrame());
  }
  if (!setup_->beard.empty())
    if (rt::Clip* b = child(setup_->beard)) b->setVisible(false);
  if (!setup_->readOnce) startEveryFrame();
}

void Follower::everyFrame() {
  if (!aa_) return;
  if (shown()) {
    if (!visible()) setVisible(true);
    followFrame();
  }
  if (!setup_->rotationField.empty()) followRotation();
  if (setup_->blinks) aa_->blink.step(*this, currentFrame());
  if (!setup_->beard.empty()) followBeard();
}

void Follower::followFrame() {
  const int f = fieldFrame();
  if (currentFrame() != f) gotoAndStop(f);
}

void Follower::followRotation() {
  const double r = rotationField_.num(root());
  if (rotation() != r) setRotation(r);
}

void Follower::followBeard() {
  rt::Clip* b = child(setup_->beard);
  const bool show = beardField_.num(root()) != 1;
  if (b && b->visible() != show) b->setVisible(show);
}

// The factory captures setup by reference and the clip keeps its address, so setup must outlive
// both.
rt::ClipFactory follower(const FollowSetup& setup) {
  return [&setup](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<Follower>(def, setup);
  };
}

}  // namespace qm::actors
