/*
 * Plays a clip slowly by placing it by hand. The first arrival at frame 1 makes the record and
 * starts the tick, co-actors write to the record through `field`, and `everyFrame` acts on it.
 */
#include "actors/slow_motion.h"

#include <algorithm>
#include <memory>

#include "runtime/behaviour.h"
#include "runtime/fields.h"

namespace qm::actors {

namespace {
constexpr double kSlowStep = 0.2;
}  // namespace

void SlowMotionClip::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame != 1 || aa_) return;
  aa_.emplace(Record{});
  startEveryFrame();
}

rt::FieldRef SlowMotionClip::field(std::string_view name) {
  static const rt::FieldTable<Record> fields{{"slowmotion", &Record::slowmotion},
                                             {"stade", &Record::stade}};
  // Before the first frame 1 and after leaving the tree there is no record, so the caller gets an
  // empty reference.
  return aa_ ? fields.find(*aa_, name) : rt::FieldRef{};
}

void SlowMotionClip::everyFrame() {
  if (!aa_ || aa_->slowmotion != 2) return;
  double stade = aa_->stade + kSlowStep;
  // In a clip of 10 frames, a `stade` of 10 goes to 10.2 and wraps to 0.2; the nearest frame is
  // then 0, which the `max` below lifts to 1.
  if (stade > totalFrames()) stade -= totalFrames();
  aa_->stade = stade;
  gotoAndStop(std::max(1, rt::nearest(stade)));
}

rt::ClipFactory slowMotionClip() {
  return rt::behaviour<SlowMotionClip>();
}

}  // namespace qm::actors
