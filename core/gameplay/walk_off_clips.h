#pragma once
#include "runtime/class_library.h"

namespace qm::core {
// The walk-off clips `lisaEnd`, `dogEnd` and `obDrop` with their inner animations.
void addWalkOffClips(rt::ClassLibrary& lib);
}  // namespace qm::core
