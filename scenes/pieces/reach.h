#pragma once
// What the pieces reach beyond themselves, by the game's fixed names only: the level, the
// running scene and the sounds.
#include "runtime/clip.h"

namespace qm::pieces {

rt::Clip* levelOf(const rt::Clip& any);         // cnt.lvl of the root
rt::Clip* runningSceneOf(const rt::Clip& any);  // cnt.lvl.anims.boxx of the root

// Sound n, one of `variants` (n, n + 2, ...), through the game's sound cue.
void playSound(rt::Clip& self, int n, int variants = 1);

}  // namespace qm::pieces
