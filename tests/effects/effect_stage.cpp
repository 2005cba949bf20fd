/*
 * Fills a class library, builds a stage over it with an empty root and places clips on it; the
 * library gets its classes first, because the stage is given its root by class name.
 */
#include "tests/effects/effect_stage.h"

#include "core/cue_bindings.h"
#include "scenes/effects/register.h"

namespace qm::test {

EffectStage::EffectStage(std::uint64_t seed) {
  effects::registerClasses(lib_);
  lib_.add(rt::ClassDef{.name = "effectsTestRoot"});
  stage_ = std::make_unique<rt::Stage>(lib_, ports_.ports());
  stage_->setRoot("effectsTestRoot");
  cues::registerCueOps(*stage_);
  stage_->random().reseed(seed);
}

rt::Clip* EffectStage::add(std::string_view className, double x, double y, rt::Clip* parent) {
  rt::ClipRef c = stage_->make(className);
  if (!c) return nullptr;
  c->setX(x);
  c->setY(y);
  (parent ? parent : &root())->addChild(c);
  // Runs frame 1 now, not on the next tick.
  stage_->flushNew();
  return c.get();
}

void EffectStage::tick(int n) {
  for (int i = 0; i < n; ++i) stage_->tick();
}

}  // namespace qm::test
