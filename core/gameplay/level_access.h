#pragma once
// Reaching the level and the interface by their fixed instance names.
#include <string_view>

#include "runtime/child_link.h"
#include "runtime/clip.h"

namespace qm::core {

class GameRoot;
class SceneContainer;

// The root's level layer, its level and the level's scene container, which the loop and the
// cue operations reach many times a tick.
struct LevelLinks {
  rt::ChildLink cnt{"cnt"}, lvl{"lvl"};
  rt::ChildLinkAs<SceneContainer> anims{"anims"};
};

rt::Clip* levelLayer(const GameRoot& g);  // cnt
rt::Clip* levelClip(const GameRoot& g);   // cnt's lvl
rt::Clip* levelChild(const GameRoot& g, std::string_view name);
SceneContainer* sceneContainer(const GameRoot& g);                // the level's anims
rt::Clip* runningScene(const GameRoot& g);                        // anims' boxx
rt::Clip* interrChild(const GameRoot& g, std::string_view path);  // "gameplay.combo"

// A scene names its actors by role and number: killer_1 .. killer_10, lisa_1 .. and so on.
// The name of number i (1 to 10) of a role; empty for a role no scene uses.
inline constexpr int kRoleNumbers = 10;
std::string_view roleChildName(std::string_view role, int i);
// The first of a role's children present in `scene`, with its number in `number` when given.
rt::Clip* firstOfRole(rt::Clip& scene, std::string_view role, int* number = nullptr);

}  // namespace qm::core
