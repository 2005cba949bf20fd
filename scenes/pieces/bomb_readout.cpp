/*
 * Shows the countdown kept on the root clip, then steps it down, once a frame. Leaving the tree
 * clears running_, so frame 1 can start the clip again.
 */
#include "scenes/pieces/bomb_readout.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "runtime/behaviour.h"
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::pieces {

namespace {

constexpr double kHour = 108000, kMinute = 1800, kSecond = 30;  // counts at 30 a second

}  // namespace

// For 110745 counts, 1 hour leaves 2745, 1 minute leaves 945 and 31 seconds leave 15, which are
// dropped: 01:01:31.
std::size_t timerSeqGo(double n, char* out, std::size_t size) {
  const double hours = std::floor(n / kHour);
  const double minutes = std::floor((n - hours * kHour) / kMinute);
  const double seconds = std::floor((n - hours * kHour - minutes * kMinute) / kSecond);
  const int w = std::snprintf(out, size, "%02d:%02d:%02d", rt::toInt(hours), rt::toInt(minutes),
                              rt::toInt(seconds));
  // snprintf reports the length it wanted, so a cut text is capped at what fits; size must not be
  // 0.
  return w < 0 ? 0 : std::min(std::size_t(w), size - 1);
}

void BombReadout::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || running_) return;
  running_ = true;
  show();  // drawn from its first frame; the handler counts from the next
  stop();
  startEveryFrame();
}

void BombReadout::show() {
  char buf[32];
  const std::string_view now(buf, timerSeqGo(root().num("bombTimerSaw"), buf, sizeof buf));
  const std::string* shown = text("txx");
  if (!shown || *shown != now) setText("txx", now);
}

void BombReadout::everyFrame() {
  if (!running_) return;
  show();
  root().setNum("bombTimerSaw", root().num("bombTimerSaw") - 1);
}

rt::ClipFactory bombReadout() {
  return rt::behaviour<BombReadout>();
}

}  // namespace qm::pieces
