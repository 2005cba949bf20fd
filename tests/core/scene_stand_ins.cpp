/*
 * Builds the actor and camera classes first, then one long scene class per scene number that
 * places them by class name.
 */
#include "tests/core/scene_stand_ins.h"

#include "content/art_kit.h"

namespace qm::test {

void addSceneStandIns(rt::ClassLibrary& lib) {
  using namespace kit;
  rt::ClassDef actor =
      makeClass("standInActor", 300, art(lib, {rect(-20, -80, 40, 80, {200, 200, 200})}));
  actor.labels = {{"part_1", 10}, {"part_2", 50}, {"part_3", 100}};
  lib.add(std::move(actor));
  lib.add(makeClass("standInCam", 1, art(lib, {rect(-200, -112.5, 400, 225, {0, 0, 0, 0})})));
  // The numbers run from 1 to 21 and from 31 to 34; 22 to 30 get no class.
  for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                14, 15, 16, 17, 18, 19, 20, 21, 31, 32, 33, 34}) {
    rt::ClassDef d = makeClass(
        "anim_" + std::to_string(n), kStandInFrames, {},
        {place("cam", "standInCam", At(900, 400)), place("killer_1", "standInActor", At(800, 500)),
         place("killer_2", "standInActor", At(850, 500)),
         place("lisa_1", "standInActor", At(700, 500)),
         place("dog_1", "standInActor", At(600, 520))});
    // Index 0 is the camera, which must stay first in the list above for this to hide it and not
    // an actor.
    d.placements[0].visible = false;
    lib.add(std::move(d));
  }
}

}  // namespace qm::test
