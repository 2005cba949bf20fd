/*
 * Sets itself up once on frame 1, then compares a number of the root with its firing value on each
 * step while listening_ holds.
 */
#include "scenes/pieces/trigger_listener.h"

#include <memory>

#include "runtime/clip.h"
#include "scenes/pieces/reach.h"

namespace qm::pieces {

void TriggerListener::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || made_) return;  // the record is made once; a restart keeps it
  made_ = true;
  listening_ = true;
  stop();
  startProg();
}

void TriggerListener::step() {
  if (!listening_) return;
  rt::Clip& g = root();
  if (g.num(data_->field) != data_->fires) return;
  // Put back before the reaction runs, so a value the reaction itself writes to the trigger is not
  // overwritten.
  g.setNum(data_->field, 1);
  if (data_->untilStarted) listening_ = false;
  runRows(*this, data_->reaction);
  if (data_->backToFirst) gotoAndStop(1);
  gotoAndPlay(2);
}

rt::ClipFactory triggerListener(const TriggerData& data) {
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<TriggerListener>(def, data);
  };
}

}  // namespace qm::pieces
