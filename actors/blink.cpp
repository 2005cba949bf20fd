/*
 * Counts a head's timer down call by call; from 30, the 31st counted call starts the blink.
 */
#include "actors/blink.h"

#include "runtime/stage.h"

namespace qm::actors {

void Blink::step(rt::Clip& head, int face) {
  if (face > kLastFaceWithEyes) return;
  if (timer > 0) {
    timer -= 1;
    return;
  }
  timer = 15 + 60 * head.stage().random().r();
  if (rt::Clip* eyes = head.child("eyes_1")) eyes->gotoAndPlay(2);
}

}  // namespace qm::actors
