/*
 * Fills the library with the effect classes, one group after another.
 */
#include "scenes/effects/register.h"

#include "scenes/effects/groups.h"

namespace qm::effects {

void registerClasses(rt::ClassLibrary& lib) {
  addDrops(lib);
  addSplats(lib);
  addOneShots(lib);
  addPieces(lib);
}

}  // namespace qm::effects
