/*
 * Cues run through operations looked up on the stage, and one with no operation there is skipped.
 * The blow count is only read here, from the root. The scream step is written back to the parent.
 */
#include "actors/axe_chop.h"

#include <algorithm>
#include <array>

#include "content/cue_vocabulary.h"
#include "runtime/num.h"
#include "runtime/stage.h"

namespace qm::actors::chop {

namespace {

constexpr int kBlows = 5;
constexpr int kBlowPlays = 3;  // the blow's sound, started three times at once
constexpr double kScreamTop = 3;

void run(rt::Clip& self, const rt::Cue& c) {
  if (rt::CueFn op = self.stage().cueOp(c.op)) op(self, c);
}

int shots(rt::Clip& self) {
  return rt::toInt(self.root().num("shots"));
}

const std::array<rt::Cue, kBlows>& reactions() {
  static const std::array<rt::Cue, kBlows> r{cues::killer(5), cues::killer(7),
                                             cues::siblingTo("killer_1.leg_1", 2),
                                             cues::siblingTo("killer_1.leg_2", 2), cues::killer(9)};
  return r;
}

}  // namespace

void scream(rt::Clip& self) {
  rt::Clip* scene = self.parent();
  // Points at the scene's own number, so the new step outlasts this call.
  rt::Num* step = scene ? scene->field("lisaScream").num() : nullptr;
  if (!step) return;
  *step = step->isSet() ? std::min(*step + 1, kScreamTop) : 1;
  // Successive screams from unset play 684, 686, then 688 from there on.
  run(self, cues::sound(682 + 2 * rt::toInt(*step)));
}

void blowSound(rt::Clip& self) {
  const rt::Cue blow = cues::sound(538 + 2 * shots(self));
  for (int i = 0; i < kBlowPlays; ++i) run(self, blow);
}

void reaction(rt::Clip& self) {
  const int blow = shots(self);
  // Blow 1 takes entry 0; a count of 0 or 6 would index outside the array.
  if (blow >= 1 && blow <= kBlows) run(self, reactions()[std::size_t(blow - 1)]);
}

void axeLeft(rt::Clip& self) {
  rt::Clip* axe = self.parent() ? self.parent()->child("axe") : nullptr;
  if (axe) axe->gotoAndStop(shots(self) + 1);
}

}  // namespace qm::actors::chop
