/*
 * Registers the class data in two batches and attaches behaviour to classes by name, so a class
 * must be added before its behaviour can be set.
 */
#include "content/classes.h"

#include "content/class_groups.h"

namespace qm::content {

void addCoreClasses(rt::ClassLibrary& lib) {
  addRootTimeline(lib);
  addSoundHost(lib);
  addDevTool(lib);
}

void addUiClasses(rt::ClassLibrary& lib) {
  addButtons(lib);
  addScreens(lib);
  addIntroArt(lib);
  addHintArt(lib);
  addSmallClips(lib);
}

bool setBehaviour(rt::ClassLibrary& lib, std::string_view name, rt::ClipFactory make) {
  const rt::ClassDef* found = lib.find(name);
  if (!found) return false;
  // The found definition is const, so a copy takes the factory and is added under the same name.
  rt::ClassDef def = *found;
  def.make = std::move(make);
  lib.add(std::move(def));
  return true;
}

}  // namespace qm::content
