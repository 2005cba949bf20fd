/*
 * Runs `step` from a handler named `prog` until the clip is out of the tree, then tears everything
 * down.
 */
#include "actors/prog_clip.h"

namespace qm::actors {

void ProgClip::startProg() {
  addHandler("prog", [this] { prog(); });
}

void ProgClip::prog() {
  if (!inTree()) {
    dropRecord();
    removeHandler("prog");
    removeFromParent();
    return;
  }
  step();
}

}  // namespace qm::actors
