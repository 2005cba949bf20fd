/*
 * Makes the scene container available as the clip class "lvlAnims" and lets its clips and flag be
 * reached by name. addClass must register the class with a library before a stage can build it
 * from there.
 */
#include "core/gameplay/scene_container.h"

namespace qm::core {

// The table holds member pointers, not values, so one static copy serves every container.
rt::FieldRef SceneContainer::field(std::string_view name) {
  static const rt::FieldTable<SceneContainer> table{{"boxx", &SceneContainer::boxx},
                                                    {"lisaEnd", &SceneContainer::lisaEnd},
                                                    {"dogEnd", &SceneContainer::dogEnd},
                                                    {"obDrop", &SceneContainer::obDrop},
                                                    {"alreadyCame", &SceneContainer::alreadyCame}};
  return table.find(*this, name);
}

void SceneContainer::addClass(rt::ClassLibrary& lib) {
  rt::ClassDef d;
  d.name = "lvlAnims";
  d.make = [](rt::Stage& s, const rt::ClassDef& def) { return s.makeClip<SceneContainer>(def); };
  lib.add(std::move(d));
}

}  // namespace qm::core
