#pragma once
// The area a polygon's points enclose, shared by drawing and hit tests. The points form one
// or more closed rings: a ring ends where a point repeats the ring's first point, and the next
// point starts a new ring (so a hole is written after its outline). A point is inside when it
// lies inside an odd number of rings. Rings may touch one another or themselves; they should
// not cross.
#include <cstddef>
#include <span>

#include "runtime/geometry.h"

namespace qm::rt {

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

// Whether `p` lies inside an odd number of the outline's rings. Inline: hit tests run it for
// every polygon under the pointer, every tick.
inline bool insideOutline(std::span<const Vec2> points, Vec2 p) {
  // One pass: each ring's edges, its closing edge included, flip the ring's parity.
  const auto crosses = [p](Vec2 a, Vec2 b) {
    return (a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
  };
  bool in = false;
  for (std::size_t first = 0; first < points.size();) {
    const Vec2 start = points[first];
    bool ring = false;
    std::size_t i = first + 1;
    for (; i < points.size() && (points[i].x != start.x || points[i].y != start.y); ++i)
      ring ^= crosses(points[i - 1], points[i]);
    ring ^= crosses(points[i - 1], start);
    if (i - first >= 3) in ^= ring;
    first = i + 1;
  }
  return in;
}

inline double cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace qm::rt
