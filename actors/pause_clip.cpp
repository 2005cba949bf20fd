/*
 * Holds the parent clip still for a randomly drawn count, then plays it on, sometimes turning its
 * head first.
 */
#include "actors/pause_clip.h"

#include <memory>

#include "runtime/stage.h"

namespace qm::actors {

void PauseClip::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  // A filled allVars_ marks the wait as begun, so coming back to frame 1 draws no new one.
  if (frame != 1 || allVars_) return;
  if (setup_->mayTurnHead) maybeTurnHead();
  if (parent()) parent()->stop();
  allVars_.emplace(Record{200 * stage().random().r()});
  stop();
  startEveryFrame();
}

void PauseClip::maybeTurnHead() {
  rt::Clip* p = parent();
  if (!p || root().num("act") != 1) return;
  const int f = p->currentFrame();
  if (f > 35 && f < 80) return;
  if (stage().random().r() * 100 >= 90) return;
  if (rt::Clip* head = p->child("head")) head->gotoAndStop(3);
}

void PauseClip::everyFrame() {
  if (!allVars_) return;
  if (allVars_->timer > 0) {
    // The draw may be fractional: 2.5 falls to -0.5 in three calls, and the fourth plays the
    // parent.
    allVars_->timer -= 1;
  } else if (parent()) {
    parent()->play();
  }
}

rt::ClipFactory pauseClip(const PauseSetup& setup) {
  return [&setup](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<PauseClip>(def, setup);
  };
}

}  // namespace qm::actors
