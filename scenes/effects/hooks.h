#pragma once
// The irregular rows of the effect clips' cue sheets.
#include "runtime/clip.h"
#include "runtime/num.h"

namespace qm::effects {

// The inner shape `boxx` to a random look 1..looks (nearest, so the end looks come up half as
// often), and for a spark a random turn of the clip itself, 1..361 degrees.
template <int looks, bool turns = false>
void randomLook(rt::Clip& self) {
  rt::Random& r = self.stage().random();
  if (rt::Clip* shape = self.child("boxx"))
    shape->gotoAndStop(rt::nearest(1 + (looks - 1) * r.r()));
  if constexpr (turns) self.setRotation(1 + 360 * r.r());
}

// The spurt's floor blood: one step of the running scene's decal, only while scene 2 runs.
void spurtFloorBlood(rt::Clip& self);

// The rat burst's turn: its parent to part 32 or 33 (one half each), then the cloud turned.
void ratBurstTurn(rt::Clip& self);

}  // namespace qm::effects
