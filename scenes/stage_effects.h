#pragma once
// The effects each scene plays on its timeline: fire, tar, dust clouds, sparks and the
// one-shots, at the beats they show.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/class_def.h"
#include "runtime/class_library.h"

namespace qm::scenes {

// Adds the effects of the scene of that class to its children, with the holders they stand in.
void addStageEffects(rt::ClassLibrary& lib, std::string_view scene,
                     std::vector<rt::Placement>& children);

// The effects whose scene shows nothing, where they begin, of what they belong to.
std::vector<std::string> effectsAstray(const rt::ClassLibrary& lib);

}  // namespace qm::scenes
