#include "actors/frame_copy.h"

#include <memory>

namespace qm::actors {

// Each tick it keeps the sibling with the clip's advance; a copy on each frame script also
// keeps it on the frame a scripted jump lands on, in the same tick.
void FrameCopy::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (aa_) return copy();
  if (frame != 1) return;
  aa_.emplace();
  copy();
  startEveryFrame();
}

void FrameCopy::everyFrame() {
  if (aa_) copy();
}

void FrameCopy::copy() {
  rt::Clip* holder = setup_->own ? this : parent();
  rt::Clip* s = holder ? holder->child(setup_->sibling) : nullptr;
  if (s && s->currentFrame() != currentFrame()) s->gotoAndStop(currentFrame());
  if (s && s->isPlaying()) s->stop();
}

rt::ClipFactory frameCopy(const FrameCopySetup& setup) {
  return [&setup](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<FrameCopy>(def, setup);
  };
}

}  // namespace qm::actors
