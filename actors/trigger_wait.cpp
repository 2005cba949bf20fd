/*
 * Polls one number of the game root on each tick and answers a 2 by overwriting it and jumping,
 * both as the setup says.
 */
#include "actors/trigger_wait.h"

#include <memory>

namespace qm::actors {

void TriggerWait::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || aa_) return;
  aa_.emplace();
  startEveryFrame();
}

void TriggerWait::everyFrame() {
  if (!aa_ || root().num(setup_->field) != 2) return;
  root().setNum(setup_->field, setup_->takenValue);
  gotoAndStop(setup_->frame);
}

rt::ClipFactory triggerWait(const TriggerSetup& setup) {
  // The factory holds `setup` by reference and each clip keeps a pointer to it, so the setup must
  // outlive them.
  return [&setup](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<TriggerWait>(def, setup);
  };
}

}  // namespace qm::actors
