#pragma once
// Binds each op of the cue vocabulary (content/cue_vocabulary.h) to its implementation, run
// through the game root's cue operations.
#include "content/cue_vocabulary.h"
#include "runtime/stage.h"

namespace qm::cues {

// Registers the ops that act only on the clip, its relatives and root fields by name.
void registerClipOps(rt::Stage& stage);
// Registers the implementation of every op of the vocabulary with a stage.
void registerCueOps(rt::Stage& stage);

}  // namespace qm::cues
