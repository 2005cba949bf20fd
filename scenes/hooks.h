#pragma once
// The irregular rows of the scenes' pieces, called by name from a cue (rt::cue::hook).
#include "runtime/clip.h"

namespace qm::scenes::hooks {

// The intro's frame that plays the cage piece, after the player's tap.
inline constexpr int kIntroPlaysCage = 690;

// The cage piece's rest before the cage opens. Two plays move it on: the caged dog's, at the
// dog's last frame, and the intro's after the tap. A play that comes while the piece runs
// towards this frame would be lost, so it rests here only while one of them is still to come.
void cageRest(rt::Clip& self);

// Fully opaque (the devil's puff on its frame 1).
void opaque(rt::Clip& self);

}  // namespace qm::scenes::hooks
