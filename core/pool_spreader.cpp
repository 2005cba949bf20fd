/*
 * Scales a floor pool frame by frame as the clip plays, after deciding on frame 1 whether the pool
 * is new.
 */
#include "core/pool_spreader.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/cue.h"
#include "runtime/stage.h"

namespace qm::core {

namespace {

class PoolSpreader : public rt::Clip {
 public:
  PoolSpreader(rt::Stage& s, const rt::ClassDef& d, const PoolSpread& data)
      : rt::Clip(s, d), data_(data) {}

  void frameScript(int frame) override {
    rt::Clip::frameScript(frame);
    if (frame != 1 && !fresh_) return;
    rt::Clip* pool = rt::childPath(root(), data_.pool);
    if (!pool) return;
    // Read once, before any scaling, so that later frames multiply the original size and not an
    // already shrunken one.
    if (frame == 1) {
      fresh_ = pool->currentFrame() >= data_.freshFrom && pool->currentFrame() <= data_.freshTo;
      scale_ = pool->scaleX();
    }
    if (!fresh_) return;
    if (data_.hideBefore) pool->setVisible(frame >= data_.from);
    // With `from` 10 and `spread` 30, frame 10 gives the minimum 0.15, frame 25 gives 0.5 and
    // frame 40 gives 1.
    const double grown = std::clamp(double(frame - data_.from) / data_.spread, 0.15, 1.0);
    pool->setScaleX(scale_ * grown);
    pool->setScaleY(scale_ * grown);
  }

 private:
  // Held by reference, so the data must outlive both the factory and its clips.
  const PoolSpread& data_;
  bool fresh_ = false;
  double scale_ = 1;
};

}  // namespace

rt::ClipFactory poolSpreader(const PoolSpread& data) {
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<PoolSpreader>(def, data);
  };
}

}  // namespace qm::core
