#include "actors/jitter.h"

#include "runtime/behaviour.h"
#include "runtime/num.h"
#include "runtime/stage.h"

namespace qm::actors {

void JitterClip::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || runsEveryFrame()) return;
  stop();
  startEveryFrame();
}

// The frame nearest to (frames - 1) r + 1: the first and last come half as often as the rest.
void JitterClip::everyFrame() {
  const double r = stage().random().r();
  gotoAndStop(rt::nearest((totalFrames() - 1) * r + 1));
}

rt::ClipFactory jitterClip() {
  return rt::behaviour<JitterClip>();
}

}  // namespace qm::actors
