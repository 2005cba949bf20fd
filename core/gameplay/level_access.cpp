/*
 * Finds the clips of the level by their instance names, each step starting from the result of the
 * one before: root to layer, layer to level, level to scene container, container to running scene.
 * A missing link gives null and every later step hands that null on, so a caller need test only
 * the final result. Role children are found by number through a constant table of names, so no
 * string is built for a lookup.
 */
#include "core/gameplay/level_access.h"

#include <array>

#include "core/game_root.h"
#include "core/gameplay/scene_container.h"
#include "runtime/cue.h"

namespace qm::core {

namespace {

using RoleNames = std::array<std::string_view, kRoleNumbers>;
struct RoleChildren {
  std::string_view role;
  RoleNames names;
};
constexpr std::array<RoleChildren, 4> kRoleChildren{{
    {"killer",
     {"killer_1", "killer_2", "killer_3", "killer_4", "killer_5", "killer_6", "killer_7",
      "killer_8", "killer_9", "killer_10"}},
    {"lisa",
     {"lisa_1", "lisa_2", "lisa_3", "lisa_4", "lisa_5", "lisa_6", "lisa_7", "lisa_8", "lisa_9",
      "lisa_10"}},
    {"patrick",
     {"patrick_1", "patrick_2", "patrick_3", "patrick_4", "patrick_5", "patrick_6", "patrick_7",
      "patrick_8", "patrick_9", "patrick_10"}},
    {"dog",
     {"dog_1", "dog_2", "dog_3", "dog_4", "dog_5", "dog_6", "dog_7", "dog_8", "dog_9", "dog_10"}},
}};

}  // namespace

std::string_view roleChildName(std::string_view role, int i) {
  // Numbers count from 1 and the table from 0, so number 10 reads names[9], while 0 and 11 give an
  // empty name.
  if (i < 1 || i > kRoleNumbers) return {};
  for (const RoleChildren& r : kRoleChildren)
    if (r.role == role) return r.names[std::size_t(i - 1)];
  return {};
}

rt::Clip* firstOfRole(rt::Clip& scene, std::string_view role, int* number) {
  for (int i = 1; i <= kRoleNumbers; ++i) {
    const std::string_view name = roleChildName(role, i);
    // A role missing from the table gives an empty name at number 1 already, so the search ends on
    // its first pass.
    if (name.empty()) return nullptr;
    if (rt::Clip* c = scene.child(name)) {
      // Written only on success; after a null return the caller's variable still holds its old
      // value.
      if (number) *number = i;
      return c;
    }
  }
  return nullptr;
}

rt::Clip* levelLayer(const GameRoot& g) {
  return g.levelLinks.cnt.in(g);
}

rt::Clip* levelClip(const GameRoot& g) {
  rt::Clip* cnt = levelLayer(g);
  return cnt ? g.levelLinks.lvl.in(*cnt) : nullptr;
}

rt::Clip* levelChild(const GameRoot& g, std::string_view name) {
  rt::Clip* lvl = levelClip(g);
  return lvl ? lvl->child(name) : nullptr;
}

SceneContainer* sceneContainer(const GameRoot& g) {
  rt::Clip* lvl = levelClip(g);
  return lvl ? g.levelLinks.anims.in(*lvl) : nullptr;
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
