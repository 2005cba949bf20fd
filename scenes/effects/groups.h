#pragma once
// The content files of the blood effects, one group each (scenes/effects/register.cpp calls
// them).
#include "runtime/class_library.h"

namespace qm::effects {

void addDrops(rt::ClassLibrary& lib);     // the drop emitter and its spray
void addSplats(rt::ClassLibrary& lib);    // the screen splat and the scene splat
void addOneShots(rt::ClassLibrary& lib);  // the spurt loop, splash, sparks and jets
void addPieces(rt::ClassLibrary& lib);    // the pieces that aim emitters of their own

}  // namespace qm::effects
