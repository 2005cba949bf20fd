#pragma once
// Scene clips for tests of the loop and the cue operations: long timelines without cues,
// each with a camera frame and one actor per role (two killers).
#include <string>

#include "runtime/class_library.h"

namespace qm::test {

inline constexpr int kStandInFrames = 2000;

// Adds anim_N for every scene number, and the actor and camera classes they place.
void addSceneStandIns(rt::ClassLibrary& lib);

}  // namespace qm::test
