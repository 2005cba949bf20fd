// The hub: Lisa and the dog standing by while the player picks. Art only, no cues.
#include <vector>

#include "scenes/groups.h"
#include "scenes/scene_kit.h"

namespace qm::scenes {

void addHub(rt::ClassLibrary& lib) {
  lib.add(sceneClip(lib, {"anim_32",
                          1,
                          "",
                          0,
                          0,
                          {},
                          {actor("dog_1", "whiskyMc_1_419", 1, 1, 820),
                           actor("lisa_1", "lisa_stand_hub", 1, 1, 900)}}));
}

}  // namespace qm::scenes
