#pragma once
// The irregular rows of Lisa's chop in the axe kill: her scream kept on the scene, the blow's
// sound and the killer's reaction chosen by the blow count `shots`, and the axe left after it.
#include "runtime/clip.h"

namespace qm::actors::chop {

// Scream step on the scene (unset: 1; then one more, up to 3), and its sound 682 + 2 × step.
void scream(rt::Clip& self);
// Sound 538 + 2 × `shots`, three times.
void blowSound(rt::Clip& self);
// Blows 1 to 5: killer 5, killer 7, `killer_1`'s `leg_1` and `leg_2` fall, killer 9; none for
// any other count.
void reaction(rt::Clip& self);
// The scene's `axe` to frame `shots` + 1.
void axeLeft(rt::Clip& self);

}  // namespace qm::actors::chop
