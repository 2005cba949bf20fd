/*
 * Cue steps that reach beyond their own clip, to the scene's decal or the parent's playhead.
 */
#include "scenes/effects/hooks.h"

#include "core/cue_bindings.h"
#include "runtime/stage.h"

namespace qm::effects {

void spurtFloorBlood(rt::Clip& self) {
  if (self.root().num("anim") != 2) return;
  if (rt::CueFn op = self.stage().cueOp(cues::kAnimBlood)) op(self, cues::floorBlood());
}

void ratBurstTurn(rt::Clip& self) {
  rt::Random& r = self.stage().random();
  // Rounding splits the draw at one half: 32.4 gives part 32, 32.6 gives part 33.
  const bool second = rt::nearest(32 + r.r()) == 33;
  if (rt::Clip* p = self.parent()) p->gotoAndPlay(second ? "part_33" : "part_32");
  if (rt::Clip* cloud = self.child("cloud")) cloud->setRotation(360 * r.r());
}

}  // namespace qm::effects
