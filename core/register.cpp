/*
 * Fills the class library with the core's classes by calling the add function of each part in
 * turn.
 */
#include "core/register.h"

#include "core/core_classes.h"
#include "core/gameplay/scene_container.h"
#include "core/gameplay/walk_off_clips.h"

namespace qm::core {

void registerClasses(rt::ClassLibrary& lib) {
  addRootTimeline(lib);
  addSoundHost(lib);
  addDevTool(lib);
  addWalkOffClips(lib);
  SceneContainer::addClass(lib);
}

}  // namespace qm::core
