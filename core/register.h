#pragma once
#include "runtime/class_library.h"

namespace qm::core {
// Adds the game core's classes (the game root and the clips it makes) to the library.
void registerClasses(rt::ClassLibrary& lib);
}  // namespace qm::core
