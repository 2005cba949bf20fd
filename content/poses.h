#pragma once
// The named poses of the figures: joint turns in degrees and the figure's shift.
#include <span>
#include <string_view>

#include "content/figure.h"
#include "runtime/rig.h"

namespace qm::kit::figure {

struct NamedPose {
  std::string_view name;
  rt::Pose pose;
};

std::span<const NamedPose> poses(Kind k);
// The pose of that name, or null.
const rt::Pose* findPose(Kind k, std::string_view name);

}  // namespace qm::kit::figure
