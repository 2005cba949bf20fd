#include "core/gameplay/level_access.h"

#include "core/game_root.h"
#include "core/gameplay/scene_container.h"
#include "runtime/cue.h"

namespace qm::core {

rt::Clip* levelLayer(const GameRoot& g) {
  return g.child("cnt");
}

rt::Clip* levelClip(const GameRoot& g) {
  rt::Clip* cnt = levelLayer(g);
  return cnt ? cnt->child("lvl") : nullptr;
}

rt::Clip* levelChild(const GameRoot& g, std::string_view name) {
  rt::Clip* lvl = levelClip(g);
  return lvl ? lvl->child(name) : nullptr;
}

SceneContainer* sceneContainer(const GameRoot& g) {
  rt::Clip* lvl = levelClip(g);
  return lvl ? dynamic_cast<SceneContainer*>(lvl->child("anims")) : nullptr;
}

rt::Clip* runningScene(const GameRoot& g) {
  SceneContainer* anims = sceneContainer(g);
  return anims ? anims->boxx.get() : nullptr;
}

rt::Clip* interrChild(const GameRoot& g, std::string_view path) {
  rt::Clip* interr = g.child("interr");
  return interr ? rt::childPath(*interr, path) : nullptr;
}

}  // namespace qm::core
