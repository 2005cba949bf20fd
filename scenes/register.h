#pragma once
#include "runtime/class_library.h"

namespace qm::scenes {
// Adds the level with its props, the scene clips (kills 1 to 5, the intro, the hub and the
// lead-ins), the story cutscene, the pieces and props they place, and the blood effects.
void registerClasses(rt::ClassLibrary& lib);
}  // namespace qm::scenes
