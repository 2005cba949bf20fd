#pragma once
#include "runtime/class_library.h"

namespace qm::effects {
// Adds the blood effects: the drop emitter and its spray, the splats, the spurt loop, the
// one-shot splash, sparks and jets, and the two pieces that aim emitters of their own.
void registerClasses(rt::ClassLibrary& lib);
}  // namespace qm::effects
