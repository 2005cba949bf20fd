#pragma once
#include "runtime/class_library.h"

namespace qm::scenes {
// The level clip `lvl_1` with its hotspots, props, floor blood and camera bounds, and the
// camera target `camBoxx`. The scene container's class "lvlAnims" is the core's.
void addLevelClasses(rt::ClassLibrary& lib);
}  // namespace qm::scenes
