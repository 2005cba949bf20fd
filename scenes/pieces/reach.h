#pragma once
// What the pieces reach beyond themselves, by the game's fixed names only: the level, the
// running scene, root fields, sounds and one-row cue sheets run through the cue interpreter.
#include <span>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/cue.h"

namespace qm::pieces {

rt::Clip* levelOf(const rt::Clip& any);         // cnt.lvl of the root
rt::Clip* runningSceneOf(const rt::Clip& any);  // cnt.lvl.anims.boxx of the root

// Sound n, one of `variants` (n, n + 2, ...), through the game's sound cue.
void playSound(rt::Clip& self, int n, int variants = 1);
// Runs every row of a sheet on the clip, whatever its frame (a reaction written as cues).
void runRows(rt::Clip& self, std::span<const rt::CueRow> rows);

}  // namespace qm::pieces
