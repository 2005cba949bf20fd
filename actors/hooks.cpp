#include "actors/hooks.h"

#include "core/cue_bindings.h"
#include "runtime/stage.h"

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

void playGate(rt::Clip& self) {
  rt::Clip* p = self.parent();
  rt::Clip* gp = p ? p->parent() : nullptr;
  if (rt::Clip* gate = gp ? gp->child("gateBoxx") : nullptr) gate->play();
}

namespace {
bool draw(rt::Clip& self, double percent) {
  return self.stage().random().r() * 100 <= percent;
}
}  // namespace

void idleFace(rt::Clip& self) {
  const double face = draw(self, 30) ? 5 : draw(self, 30) ? 8 : 16;
  self.root().setNum("faceLisa", face);
}

bool idleJumps(rt::Clip& self) {
  if (draw(self, 33)) return true;
  static const rt::Cue kSigh = cues::sound(652, 4);
  if (rt::CueFn play = self.stage().cueOp(cues::kSound)) play(self, kSigh);
  return false;
}

}  // namespace qm::actors::hooks
