/*
 * Steers a clip from a cue by what its parent, children and named numbers hold at that moment.
 */
#include "scenes/hooks.h"

#include <string>

#include "content/cue_vocabulary.h"
#include "runtime/num.h"
#include "runtime/stage.h"

namespace qm::scenes::hooks {

void cageRest(rt::Clip& self) {
  const rt::Clip* dog = self.child("boxx");
  const rt::Clip* cage = self.parent();
  const rt::Clip* scene = cage ? cage->parent() : nullptr;
  const bool dogPlayed = dog && dog->currentFrame() == dog->totalFrames();
  const bool tapped = scene && scene->currentFrame() >= kIntroPlaysCage;
  // A missing dog or scene counts as a play still to come, so the piece stops; with both done it
  // runs on.
  if (!dogPlayed || !tapped) self.stop();
}

void opaque(rt::Clip& self) {
  self.setAlpha(1);
}

void cameBack(rt::Clip& self) {
  rt::Num* came = self.parent() ? self.parent()->field("alreadyCame").num() : nullptr;
  if (!came) return self.stage().trace("came back: the scene's container has no alreadyCame");
  // Only being set matters here, not the value, so a number already there counts as a return.
  if (!came->isSet()) {
    *came = 2;
    return;
  }
  static const rt::Cue kMoan = cues::sound(608);
  if (rt::CueFn play = self.stage().cueOp(kMoan.op)) play(self, kMoan);
}

void passSwitch(rt::Clip& self) {
  const double next = self.num("goingHead") + 1;
  // From 2, next is 3, which wraps to 1 and plays goingChest; the jump below reads the stored
  // value.
  self.setNum("goingHead", next > 2 ? 1 : next);
  self.gotoAndPlay(self.num("goingHead") == 2 ? "goingHead" : "goingChest");
}

void holesUnderKiller(rt::Clip& self) {
  constexpr int kHoles = 6;
  for (int i = 1; i <= kHoles; ++i) {
    rt::Clip* hole = self.child("hole_" + std::to_string(i));
    const rt::Clip* killer = self.child("killer_1");
    // The killer's index is read afresh for each hole, since the previous move may have shifted
    // it.
    if (hole && killer) self.setChildIndex(hole, self.childIndex(killer) - 1);
  }
}

}  // namespace qm::scenes::hooks
