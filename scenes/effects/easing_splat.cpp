/*
 * Steps a splat's timeline from a decimal position that closes on a target frame by a fixed share
 * of the gap each tick. `build` draws the random numbers once into the record, `everyFrame`
 * advances it, and where the data asks for it a countdown leads into `fade`; with no record the
 * tick does nothing.
 */
#include "scenes/effects/easing_splat.h"

#include <memory>

#include "runtime/num.h"

namespace qm::effects {

void EasingSplat::frameScript(int frame) {
  rt::Clip::frameScript(frame);
  if (frame == 1 && !aa_) build();
}

// Each scale by a factor of 0.7..1.3 of its own.
void EasingSplat::scaleBy(rt::Clip& c, rt::Random& r) {
  c.setScaleX(c.scaleX() * (0.7 + 0.6 * r.r()));
  c.setScaleY(c.scaleY() * (0.7 + 0.6 * r.r()));
}

// Runs after the creator has placed, scaled and faded the splat.
void EasingSplat::build() {
  rt::Random& r = stage().random();
  Record& a = aa_.emplace(Record{});
  if (data_->fadesOut) a.timer = 150 + 90 * r.r();
  a.reach = 15 + 84 * r.r();
  a.speedA = 0.002 + 0.2 * r.r();
  if (rt::Clip* shape = child("boxx")) {
    scaleBy(*shape, r);
    shape->setRotation(360 * r.r());
    shape->gotoAndStop(rt::nearest(1 + (data_->looks - 1) * r.r()));
  }
  scaleBy(*this, r);
  stop();
  startEveryFrame();
}

void EasingSplat::everyFrame() {
  if (!aa_ || (data_->fadesOut && !visible())) return;  // faded: idle until removed
  Record& a = *aa_;
  // With reach 50 and rate 0.1 the position runs 1, 5.9, 10.31, showing frames 6 and 10, so the
  // spread slows near its target.
  a.aa += (a.reach - a.aa) * a.speedA;
  const int f = rt::nearest(a.aa);
  if (currentFrame() != f) gotoAndStop(f);
  if (!data_->fadesOut) return;
  if (a.timer > 0)
    a.timer -= 1;
  else
    fade();
}

void EasingSplat::fade() {
  if (alpha() <= 0) return;
  setAlpha(alpha() - 0.05);
  if (alpha() <= 0) setVisible(false);
}

rt::ClipFactory easingSplat(const SplatData& data) {
  return [&data](rt::Stage& st, const rt::ClassDef& def) -> rt::ClipRef {
    return st.makeClip<EasingSplat>(def, data);
  };
}

}  // namespace qm::effects
