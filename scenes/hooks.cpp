#include "scenes/hooks.h"

namespace qm::scenes::hooks {

void cageRest(rt::Clip& self) {
  const rt::Clip* dog = self.child("boxx");
  const rt::Clip* cage = self.parent();
  const rt::Clip* scene = cage ? cage->parent() : nullptr;
  const bool dogPlayed = dog && dog->currentFrame() == dog->totalFrames();
  const bool tapped = scene && scene->currentFrame() >= kIntroPlaysCage;
  if (!dogPlayed || !tapped) self.stop();
}

void opaque(rt::Clip& self) {
  self.setAlpha(1);
}

}  // namespace qm::scenes::hooks
