/*
 * Finds clips by fixed child names from the root, and plays sounds through the stage's cue table,
 * silently doing nothing when no sound cue is there.
 */
#include "scenes/pieces/reach.h"

#include "content/cue_vocabulary.h"
#include "runtime/stage.h"

namespace qm::pieces {

rt::Clip* levelOf(const rt::Clip& any) {
  return rt::childPath(any.root(), "cnt.lvl");
}

rt::Clip* runningSceneOf(const rt::Clip& any) {
  return rt::childPath(any.root(), "cnt.lvl.anims.boxx");
}

void playSound(rt::Clip& self, int n, int variants) {
  if (rt::CueFn op = self.stage().cueOp(cues::kSound)) op(self, cues::sound(n, variants));
}

}  // namespace qm::pieces
