#pragma once
// Triangles that cover an outline's area (outline.h) exactly: each hole is joined by a bridge
// to the ring around it, then ears are cut off the joined ring until none is left.
#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace qm::rt {

// A ring of the outline and the side its filled area lies on.
struct FilledRing {
  std::size_t first = 0, count = 0;  // points[first, first + count)
  bool fillLeft = true;              // the area lies left of the ring's edges
};

// Appends the triangles of the outline to `out`, three indices into `points` each, and, when
// `rings` is given, its rings (those of no area left out).
void triangulate(std::span<const Vec2> points, std::vector<int>& out,
                 std::vector<FilledRing>* rings = nullptr);

}  // namespace qm::rt
