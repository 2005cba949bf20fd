/*
 * Waits for a field of the root to reach a set value and then reacts as its TriggerData describes.
 * Frame 1 arms the listener once, and the frame tick does the watching.
 */
#include "core/trigger_listener.h"

#include <memory>

#include "runtime/clip.h"

namespace qm::core {

void TriggerListener::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || made_) return;  // the record is made once; a restart keeps it
  made_ = true;
  listening_ = true;
  if (data_->waitsStopped) stop();
  startEveryFrame();
}

void TriggerListener::everyFrame() {
  if (!listening_) return;
  rt::Clip& g = root();
  if (field_.num(g) != data_->fires) return;
  // Written back before the cues run, so a cue that sets the trigger again is not overwritten.
  g.setNum(data_->field, data_->takenValue);
  if (data_->untilStarted) listening_ = false;
  for (const rt::CueRow& row : data_->reaction) rt::runCues(*this, {&row, 1}, row.frame);
  if (data_->backToFirst) gotoAndStop(1);
  data_->plays ? gotoAndPlay(data_->frame) : gotoAndStop(data_->frame);
}

rt::ClipFactory triggerListener(const TriggerData& data) {
  // The factory and its clips refer to data without copying it, so it must outlive them.
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<TriggerListener>(def, data);
  };
}

}  // namespace qm::core
