#pragma once
#include "runtime/class_library.h"

namespace qm::scenes {
// Adds the scene clips (kills 1 to 5 and the hub) and the pieces and props they place.
void registerClasses(rt::ClassLibrary& lib);
}  // namespace qm::scenes
