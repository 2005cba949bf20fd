#pragma once
// The irregular rows of the actor sheets, called by name from a cue (rt::cue::hook).
#include "runtime/clip.h"

namespace qm::actors::hooks {

// The devil tail's checkpoints: once the killer is dead, stop the tail and its inner motion.
void tailCheck(rt::Clip& self);
// Fully transparent from the start (an invisible piece of Lisa's clips).
void clearAlpha(rt::Clip& self);

// The surgery's organ cut counts up `shots` and takes out the killer's organ of that number
// (1 to 5).
void organOut(rt::Clip& self);

// The vice: the second countdown's first pass (`shots` 3) plays sound 544; Lisa's turn
// resumes the scene and plays on while the scene's killer_1 is before his frame 60, and
// holds otherwise.
void firstCountdownPass(rt::Clip& self);
void resumeWhileKillerEarly(rt::Clip& self);

// The caged dog acts on its cage: `grill` is a child of its grandparent.
template <int Frame>
void grillPlayFrom(rt::Clip& self);
template <int Frame>
void grillBoxxHold(rt::Clip& self);

rt::Clip* cageGrill(rt::Clip& self);

// The sink kill: a new `headSink` kept in the level at the depth index of the level's
// `shells`, which puts it just behind them; it stands where the killer's head was.
void headSinkBelowShells(rt::Clip& self);

// Patrick's walk-in opens the gate: `gateBoxx`, a child of its grandparent, plays.
void playGate(rt::Clip& self);

// The mask on the killer's face is not worn again once the scene's `maskOff` has flown: it
// hides itself when it is built after that. His wounds, built before it flew, stay hidden.
void maskGoneOnceOff(rt::Clip& self);
void woundsOnceMaskOff(rt::Clip& self);

// The uppercut's reading of its scene's fourth check, on the frame that goes with the
// scene's own decision: a miss plays its "failed" branch. Nothing while the rewind runs.
void uppercutDecision(rt::Clip& self);
// The end of "failed": its second check goes to its panel frame.
void uppercutForcedEnd(rt::Clip& self);

// Lisa's idle check: face 5 (30 %), else 8 (30 % of the rest), else 16; then with 33 % her
// label "part_<Part>" without a sound, otherwise sound 652 (one of four) and play on.
void idleFace(rt::Clip& self);
bool idleJumps(rt::Clip& self);
template <int Part>
void idleCheck(rt::Clip& self);

template <int Frame>
void grillPlayFrom(rt::Clip& self) {
  if (rt::Clip* g = cageGrill(self)) g->gotoAndPlay(Frame);
}
template <int Frame>
void grillBoxxHold(rt::Clip& self) {
  rt::Clip* g = cageGrill(self);
  if (rt::Clip* b = g ? g->child("boxx") : nullptr) b->gotoAndStop(Frame);
}

template <int Part>
void idleCheck(rt::Clip& self) {
  idleFace(self);
  if (idleJumps(self)) self.gotoAndPlay(Part == 1 ? "part_1" : "part_2");
}

}  // namespace qm::actors::hooks
