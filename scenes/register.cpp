#include "scenes/register.h"

#include "content/scenes/groups.h"

namespace qm::scenes {

void registerClasses(rt::ClassLibrary& lib) {
  namespace c = content;
  c::addStandingScenes(lib);  // the scenes below replace their stand-ins
  c::addSceneProps(lib);
  c::addScene1(lib);
  c::addScene2(lib);
  c::addScene3(lib);
  c::addScene4(lib);
  c::addScene5(lib);
  c::addHub(lib);
  c::addCage(lib);
  c::addScene31(lib);
  c::addScene33(lib);
  c::addScene34(lib);
  c::addDevilIntro(lib);
  c::addStoryPieces(lib);
  c::addCutscene(lib);
}

}  // namespace qm::scenes
