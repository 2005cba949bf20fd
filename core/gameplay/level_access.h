#pragma once
// Reaching the level and the interface by their fixed instance names.
#include <string_view>

#include "runtime/clip.h"

namespace qm::core {

class GameRoot;
class SceneContainer;

rt::Clip* levelLayer(const GameRoot& g);  // cnt
rt::Clip* levelClip(const GameRoot& g);   // cnt's lvl
rt::Clip* levelChild(const GameRoot& g, std::string_view name);
SceneContainer* sceneContainer(const GameRoot& g);                // the level's anims
rt::Clip* runningScene(const GameRoot& g);                        // anims' boxx
rt::Clip* interrChild(const GameRoot& g, std::string_view path);  // "gameplay.combo"

}  // namespace qm::core
