#pragma once
#include <span>
#include <string_view>

#include "runtime/class_library.h"

namespace qm::core {
// The walk-off clips `lisaEnd`, `dogEnd` and `obDrop` with their inner animations.
// The dog's walker is made 150 × its scale below the scene's dog, so its paws are 150 above
// its origin.
inline constexpr double kDogLift = 150;
// The frame of her walker's drop on which the object leaves her hand.
inline constexpr int kLetGo = 35;
void addWalkOffClips(rt::ClassLibrary& lib);

// What Lisa may still hold at a kill's end that is none of her held objects: the art child of
// her scene clip by that name. Her walker's poses carry each on her hand, shown only while the
// scene's Lisa showed it.
struct Carried {
  std::string_view name, className;
  double rotation;
};
std::span<const Carried> carriedObjects();
}  // namespace qm::core
