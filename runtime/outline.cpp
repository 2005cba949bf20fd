/*
 * Splits an outline into its rings and measures or tests a single ring, given without its repeated
 * closing point.
 */
#include "runtime/outline.h"

namespace qm::rt {

Ring ringAt(std::span<const Vec2> points, std::size_t from) {
  const Vec2 start = points[from];
  // For A B C A the ring has count 3 and next 4: the repeat is skipped, not counted.
  for (std::size_t i = from + 1; i < points.size(); ++i)
    if (points[i].x == start.x && points[i].y == start.y) return {from, i - from, i + 1};
  return {from, points.size() - from, points.size()};
}

double ringArea2(std::span<const Vec2> ring) {
  double a = 0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    a += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return a;
}

bool insideRing(std::span<const Vec2> ring, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Vec2 a = ring[i], b = ring[j];
    // Unequal sides also mean b.y - a.y is never zero here.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace qm::rt
