/*
 * startProg registers prog, which calls the subclass's step or, off the tree, its dropRecord.
 */
#include "core/prog_clip.h"

namespace qm::core {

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

}  // namespace qm::core
