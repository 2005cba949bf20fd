#pragma once
// The irregular rows of the props and pieces, called by name from a cue (rt::cue::hook).
#include "runtime/clip.h"

namespace qm::pieces::hooks {

// The latch rattles (sound 424 x3, on from frame 2) while 19 of the 20 kills are done and the
// intro, the hub or a lead-in runs; otherwise it stops here.
void latchTest(rt::Clip& self);
// The blast plays the segment "part_<shots>"; with `shots` outside 1..5 there is none, so it
// hides and stops.
void blastSegment(rt::Clip& self);
// The next of the five words of the parent's clouds: `bangOnomato` 1..5 in turn, shown by `boxx`.
void nextWord(rt::Clip& self);
void soleWord(rt::Clip& self);
// The child `casee` of the clip three levels up plays.
void playCase(rt::Clip& self);
// Fully transparent.
void transparent(rt::Clip& self);

}  // namespace qm::pieces::hooks
