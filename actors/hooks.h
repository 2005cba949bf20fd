#pragma once
// The irregular rows of the actor sheets, called by name from a cue (rt::cue::hook).
#include "runtime/clip.h"

namespace qm::actors::hooks {

// The devil tail's checkpoints: once the killer is dead, stop the tail and its inner motion.
void tailCheck(rt::Clip& self);
// Fully transparent from the start (an invisible piece of Lisa's clips).
void clearAlpha(rt::Clip& self);

// The caged dog acts on its cage: `grill` is a child of its grandparent.
template <int Frame>
void grillPlayFrom(rt::Clip& self);
template <int Frame>
void grillBoxxHold(rt::Clip& self);

rt::Clip* cageGrill(rt::Clip& self);

template <int Frame>
void grillPlayFrom(rt::Clip& self) {
  if (rt::Clip* g = cageGrill(self)) g->gotoAndPlay(Frame);
}
template <int Frame>
void grillBoxxHold(rt::Clip& self) {
  rt::Clip* g = cageGrill(self);
  if (rt::Clip* b = g ? g->child("boxx") : nullptr) b->gotoAndStop(Frame);
}

}  // namespace qm::actors::hooks
