/*
 * Blinks a clip by its own timeline: frame 1 draws a count and hides the clip, frame 9 shows it,
 * and frame 25 takes one off the count.
 */
#include "scenes/pieces/flicker.h"

#include <memory>

#include "runtime/behaviour.h"
#include "runtime/stage.h"

namespace qm::pieces {

namespace {
constexpr int kShown = 9, kEnd = 25;
}  // namespace

rt::FieldRef Flicker::field(std::string_view name) {
  if (name == "counter") return {rt::FieldKind::Number, &counter_};
  return {};
}

void Flicker::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  rt::Random& r = stage().random();
  if (frame == 1) {
    setVisible(false);
    counter_ = 2 * r.r();
    gotoAndPlay(rt::nearest(1 + 5 * r.r()));
  } else if (frame == kShown) {
    setVisible(true);
  } else if (frame == kEnd) {
    // A draw of 1.4 leaves 0.4 and flickers again, then -0.6 and stops; 0.8 stops at once.
    counter_ = counter_ - 1;
    if (counter_ > 0) {
      setVisible(false);
      gotoAndPlay(rt::nearest(2 + 4 * r.r()));  // never frame 1, so the count stays bounded
    } else {
      stop();
    }
  }
}

rt::ClipFactory flicker() {
  return rt::behaviour<Flicker>();
}

}  // namespace qm::pieces
