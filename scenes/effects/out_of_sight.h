#pragma once
// When a particle can no longer be seen: it lies beyond an edge of the visible area and every
// move left to it takes it further away.
#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace qm::effects {

// The visible area in design units: the design area and the margins of the screen fit.
rt::Rect visibleArea(const rt::Clip& any);

// For a falling particle: from now on its y in its parent only grows, and its x moves at most
// `travelX` further (signed, in the parent's units). True when no later position of its
// drawing can reach `area`.
bool outOfSightForGood(const rt::Clip& particle, double travelX, const rt::Rect& area);

}  // namespace qm::effects
