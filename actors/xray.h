#pragma once
// The killer's own bones, shown as an x-ray while the chair's flash (his scene's `electricFx`)
// shows its x-ray (`dude`), so that the skeleton lies in his body in whatever pose it takes.
#include <vector>

#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::actors {

// Registers the bone pieces and returns them placed on a person figure's bones.
std::vector<rt::Placement> xrayBones(rt::ClassLibrary& lib, int frames);

}  // namespace qm::actors
