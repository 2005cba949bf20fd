#include "actors/jitter.h"

#include "runtime/num.h"
#include "runtime/stage.h"

namespace qm::actors {

void JitterClip::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || aa_) return;
  aa_.emplace();
  stop();
  startEveryFrame();
}

// The frame nearest to (frames - 1) r + 1: the first and last come half as often as the rest.
void JitterClip::everyFrame() {
  if (!aa_) return;
  const double r = stage().random().r();
  gotoAndStop(rt::nearest((totalFrames() - 1) * r + 1));
}

rt::ClipFactory jitterClip() {
  return [](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<JitterClip>(def);
  };
}

}  // namespace qm::actors
