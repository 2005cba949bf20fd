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

// The surgery's return to the table: the first after a level load only marks the container's
// `alreadyCame`; every later one plays sound 608.
void cameBack(rt::Clip& self);
// The surgery's pass switch: `goingHead` 1 -> 2 -> 1 ...; on 2 the head pass, on 1 the chest.
void passSwitch(rt::Clip& self);
// Each hole, 1 to 6 in turn, to the depth just below where killer_1 stands at that moment.
void holesUnderKiller(rt::Clip& self);

}  // namespace qm::scenes::hooks
