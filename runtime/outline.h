#pragma once
// The area a polygon's points enclose, shared by drawing and hit tests. The points form one
// or more closed rings: a ring ends where a point repeats the ring's first point, and the next
// point starts a new ring (so a hole is written after its outline). A point is inside when it
// lies inside an odd number of rings. Rings may touch one another or themselves; they should
// not cross.
#include <cstddef>
#include <span>

#include "runtime/geometry.h"

namespace rt {

struct Ring {
  std::size_t first = 0, count = 0;  // points[first, first + count)
  std::size_t next = 0;              // where the following ring starts
};

// The ring that starts at `from` (from < points.size()).
Ring ringAt(std::span<const Vec2> points, std::size_t from);

// Twice the signed area of a ring: positive when its inside lies left of its edges.
double ringArea2(std::span<const Vec2> ring);

// Whether `p` lies inside a ring (crossings of a ray to +x, odd = inside).
bool insideRing(std::span<const Vec2> ring, Vec2 p);

// Whether `p` lies inside an odd number of the outline's rings.
bool insideOutline(std::span<const Vec2> points, Vec2 p);

inline double cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace rt
