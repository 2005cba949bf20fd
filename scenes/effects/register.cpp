#include "scenes/effects/register.h"

#include "content/effects/groups.h"

namespace qm::effects {

void registerClasses(rt::ClassLibrary& lib) {
  content::addDrops(lib);
  content::addSplats(lib);
  content::addOneShots(lib);
  content::addPieces(lib);
}

}  // namespace qm::effects
