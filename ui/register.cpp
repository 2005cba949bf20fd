/*
 * Gathers the interface's class groups behind one call that fills the library.
 */
#include "ui/register.h"

#include "ui/ui_classes.h"

namespace qm::ui {

void registerClasses(rt::ClassLibrary& lib) {
  addButtons(lib);
  addScreens(lib);
  addIntroArt(lib);
  addHintArt(lib);
  addScreenExtras(lib);
  addLevelInterface(lib);
}

}  // namespace qm::ui
