// A tick of live effects allocates nothing once they run: drops in flight and splats easing.
#include <gtest/gtest.h>

#include "support/alloc_counter.h"
#include "tests/effects/effect_stage.h"

namespace qm::test {
namespace {

TEST(EffectsSteadyState, ALiveEmitterAndSplatsAllocateNothingPerTick) {
  EffectStage fx(5);
  for (double x : {200.0, 400.0, 600.0}) {
    rt::Clip* e = fx.add("bloodDropEmitter", x, 150);
    e->setNum("speedRangeX", 20);
    e->setNum("speedMinusX", 10);
    e->setNum("speedRangeY", -20);
    e->setNum("speedMinusY", 0);
  }
  for (const char* cls : {"BloodType_Screen", "BloodType_4_292", "BloodType_6_530"})
    fx.add(cls, 300, 200);
  fx.tick(2);  // the drops have started
  const std::uint64_t before = bench::allocations();
  fx.tick(40);
  EXPECT_EQ(bench::allocations() - before, 0u);
  int flying = 0;
  for (const rt::ClipRef& c : fx.root().children())
    if (rt::Clip* drops = c->child("drops"))
      for (const rt::ClipRef& d : drops->children()) flying += d->visible();
  EXPECT_GT(flying, 0) << "measured while drops were in flight";
}

}  // namespace
}  // namespace qm::test
