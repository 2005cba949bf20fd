#include "scenes/register.h"

#include "content/scenes/groups.h"

namespace qm::scenes {

void registerClasses(rt::ClassLibrary& lib) {
  namespace c = content;
  c::addSceneProps(lib);
  c::addScene1(lib);
  c::addScene2(lib);
  c::addScene3(lib);
  c::addScene4(lib);
  c::addScene5(lib);
  c::addHub(lib);
}

}  // namespace qm::scenes
