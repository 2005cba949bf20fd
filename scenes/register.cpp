/*
 * Fills the class library group by group, the level and the shared pieces ahead of the scenes, the
 * effects last.
 */
#include "scenes/register.h"

#include "scenes/effects/register.h"
#include "scenes/groups.h"
#include "scenes/level/level_classes.h"
#include "scenes/pieces/groups.h"
#include "scenes/quick_time_check.h"

namespace qm::scenes {

void registerClasses(rt::ClassLibrary& lib) {
  addLevelClasses(lib);
  pieces::registerClasses(lib);  // the scenes' own props below may replace a piece
  // Placements give their classes by name, so a class may be added after one that places it: the
  // torture table made here places anim_3_wheel before that wheel is in the library.
  addSceneProps(lib);
  addWhipTarPieces(lib);
  addScene1(lib);
  addScene2(lib);
  addScene3(lib);
  addScene4(lib);
  addScene5(lib);
  addScene6(lib);
  addScene7(lib);
  addScene8(lib);
  addScene9(lib);
  addScene10(lib);
  addLateKillProps(lib);
  addScene16(lib);
  addScene17(lib);
  addScene18(lib);
  addScene19(lib);
  addScene20(lib);
  addScene11(lib);
  addScene12(lib);
  addScene13(lib);
  addScene14(lib);
  addScene15(lib);
  addScene21(lib);
  addFinaleProps(lib);
  addHub(lib);
  addCage(lib);
  addScene31(lib);
  addScene33(lib);
  addScene34(lib);
  addDevilIntro(lib);
  addStoryPieces(lib);
  addCutscene(lib);
  addQuickTimeCheck(lib);
  effects::registerClasses(lib);
}

}  // namespace qm::scenes
