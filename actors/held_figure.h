#pragma once
// A figure that keeps moving while its clip stands held: from the tick its clip comes to a stop
// on one of the named frames, it plays that hold's keys (their frames are ticks from the stop)
// and keeps the last of them; sent on, the clip takes its own poses again.
#include <span>

#include "content/figure.h"
#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::actors {

struct HeldKeys {
  int frame;  // the frame its cue sheet holds on
  std::span<const kit::figure::Key> keys;
};

// Makes `d` (a person's clip, its rig made) a clip that moves while held.
void moveWhileHeld(rt::ClassLibrary& lib, rt::ClassDef& d, std::span<const HeldKeys> holds);

}  // namespace qm::actors
