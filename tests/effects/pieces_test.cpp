// The twin spray piece: each emitter is aimed no later than its drops start, and the piece
// throws once.
#include <gtest/gtest.h>

#include "runtime/cue.h"
#include "tests/effects/effect_stage.h"

namespace qm::test {
namespace {

TEST(TwinSpray, EachEmitterThrowsItsOwnSetOnce) {
  struct Case {
    const char* emitter;
    double minX, maxX;  // the set's range across
  };
  EffectStage fx(11);
  rt::Clip* piece = fx.add("Symbol216_867", 400, 200);
  fx.tick(3);
  for (const Case c : {Case{"blood_1", -1, 19}, Case{"blood_2", -10, 10}}) {
    SCOPED_TRACE(c.emitter);
    rt::Clip* drops = rt::childPath(*piece, std::string(c.emitter) + ".drops");
    ASSERT_NE(drops, nullptr);
    int rising = 0;
    for (const rt::ClipRef& d : drops->children()) {
      const double speedX = d->num("speedX");
      EXPECT_NE(speedX, 0) << "aimed, not unset";
      EXPECT_TRUE(speedX >= c.minX && speedX < c.maxX) << speedX;
      rising += d->num("speedY") < 0;
    }
    EXPECT_GT(rising, 0);
  }
  rt::Clip* second = piece->child("blood_2");
  fx.tick(300);
  EXPECT_EQ(piece->currentFrame(), 2);
  EXPECT_EQ(piece->child("blood_2"), second) << "never placed anew";
  for (const char* e : {"blood_1", "blood_2"})
    for (const rt::ClipRef& d : rt::childPath(*piece, std::string(e) + ".drops")->children())
      EXPECT_FALSE(d->visible());
}

}  // namespace
}  // namespace qm::test
