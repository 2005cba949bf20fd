/*
 * Counts a timer down each frame and, when it runs out, sends the running scene's killer to a
 * random frame. The optional timer is also the on switch: empty means not started.
 */
#include "scenes/pieces/twitch.h"

#include <memory>

#include "runtime/behaviour.h"
#include "runtime/num.h"
#include "runtime/stage.h"
#include "scenes/pieces/reach.h"

namespace qm::pieces {

namespace {
constexpr int kFirstBrawlFrame = 97, kBrawlFrames = 15;
}  // namespace

void Twitch::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || timer_) return;
  timer_ = 0;
  stop();
  startEveryFrame();
}

void Twitch::everyFrame() {
  if (!timer_) return;
  if (*timer_ > 0) {
    *timer_ -= 1;
    return;
  }
  rt::Random& r = stage().random();
  *timer_ = 5 + 5 * r.r();
  rt::Clip* scene = runningSceneOf(*this);
  if (rt::Clip* killer = scene ? scene->child("killer_1") : nullptr)
    killer->gotoAndPlay(kFirstBrawlFrame + rt::nearest(kBrawlFrames * r.r()));
}

rt::ClipFactory twitch() {
  return rt::behaviour<Twitch>();
}

}  // namespace qm::pieces
