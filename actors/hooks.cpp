#include "actors/hooks.h"

namespace qm::actors::hooks {

void tailCheck(rt::Clip& self) {
  if (self.root().num("devilTailDead") != 2) return;
  self.stop();
  if (rt::Clip* motion = self.child("boxx")) motion->stop();
}

void clearAlpha(rt::Clip& self) {
  self.setAlpha(0);
}

rt::Clip* cageGrill(rt::Clip& self) {
  rt::Clip* p = self.parent();
  rt::Clip* gp = p ? p->parent() : nullptr;
  return gp ? gp->child("grill") : nullptr;
}

}  // namespace qm::actors::hooks
