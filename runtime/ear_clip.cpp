/*
 * Triangulates an outline of several rings. Rings are found and nested by containment; those at
 * even depth are filled and those directly inside them are their holes. Each hole is spliced into
 * its outer ring by a bridge, leaving one loop, and ears are cut from that loop through linked
 * lists of positions. Output indices refer to the caller's points, so no vertices are added.
 */
#include "runtime/ear_clip.h"

#include <algorithm>
#include <cmath>

#include "runtime/outline.h"

namespace qm::rt {

namespace {

struct RingInfo {
  std::size_t first = 0, count = 0;
  double area2 = 0;
  int depth = 0;    // rings around it
  int parent = -1;  // the innermost ring around it
};

class Clipper {
 public:
  // Reads pts[0], so the span must not be empty; triangulate sees to that.
  Clipper(std::span<const Vec2> pts, std::vector<int>& out) : pts_(pts), out_(out) {
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Vec2& p : pts) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const double size = std::max(x1 - x0, y1 - y0);
    // Cross products grow with the square of the size, so the tolerance does too: a span of 100
    // gives 1e-8.
    eps_ = size * size * 1e-12;
  }

  void run(std::vector<FilledRing>* sides) {
    findRings();
    nest();
    // With an island in a hole in a ring, depths are 0, 1 and 2: the ring and the island are
    // filled, and the hole is cut from the ring.
    for (std::size_t i = 0; i < rings_.size(); ++i)
      if (rings_[i].depth % 2 == 0) fill(int(i));
    if (sides)
      for (const RingInfo& r : rings_)
        sides->push_back({r.first, r.count, (r.area2 > 0) == (r.depth % 2 == 0)});
  }

 private:
  std::span<const Vec2> ring(const RingInfo& r) const { return pts_.subspan(r.first, r.count); }
  Vec2 at(int index) const { return pts_[std::size_t(index)]; }
  static bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

  void findRings() {
    for (std::size_t from = 0; from < pts_.size();) {
      const Ring r = ringAt(pts_, from);
      from = r.next;
      // Rings dropped here or for tiny area take no part in nesting and are not reported in
      // `sides`.
      if (r.count < 3) continue;
      const double a = ringArea2(pts_.subspan(r.first, r.count));
      if (std::abs(a) > eps_) rings_.push_back({r.first, r.count, a});
    }
  }

  bool onEdge(std::span<const Vec2> r, Vec2 p) const {
    // `j` starts at the last point, so the closing edge is tested as well.
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      const Vec2 a = r[j], b = r[i];
      if (std::abs(cross(a, b, p)) > eps_ * 16) continue;
      if (p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
          p.y <= std::max(a.y, b.y))
        return true;
    }
    return false;
  }

  // Whether ring a lies inside ring b: judged by a vertex of a off b's edges.
  bool inside(const RingInfo& a, const RingInfo& b) const {
    const std::span<const Vec2> ra = ring(a), rb = ring(b);
    for (const Vec2& v : ra)
      if (!onEdge(rb, v)) return insideRing(rb, v);
    // Every vertex of a lies on b's edges, so the middle of a's first edge decides.
    Vec2 mid{(ra[0].x + ra[1].x) / 2, (ra[0].y + ra[1].y) / 2};
    return insideRing(rb, mid);
  }

  void nest() {
    for (std::size_t i = 0; i < rings_.size(); ++i)
      for (std::size_t j = 0; j < rings_.size(); ++j)
        if (i != j && inside(rings_[i], rings_[j])) ++rings_[i].depth;
    // Needs all depths finished, hence the second pass. The parent is the surrounding ring exactly
    // one level up; depth 0 finds none and keeps -1.
    for (std::size_t i = 0; i < rings_.size(); ++i)
      for (std::size_t j = 0; j < rings_.size(); ++j)
        if (i != j && rings_[j].depth == rings_[i].depth - 1 && inside(rings_[i], rings_[j]))
          rings_[i].parent = int(j);
  }

  // The ring's indices, turned to the wanted sense.
  std::vector<int> indices(const RingInfo& r, bool positive) const {
    std::vector<int> v(r.count);
    for (std::size_t k = 0; k < r.count; ++k) v[k] = int(r.first + k);
    if ((r.area2 > 0) != positive) std::reverse(v.begin(), v.end());
    return v;
  }

  static bool crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    // Strict signs: lines that only touch or share an endpoint do not cross. A bridge ends on
    // vertices of the loops it is tested against, so it would otherwise always be blocked.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
  }

  bool crossesAny(Vec2 a, Vec2 b, const std::vector<int>& loop) const {
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
      if (crosses(a, b, at(loop[j]), at(loop[i]))) return true;
    return false;
  }

  // Joins a hole into `poly` by a bridge from the hole's rightmost vertex to the nearest
  // vertex of `poly` it can see.
  void bridge(std::vector<int>& poly, const std::vector<int>& hole,
              const std::vector<std::vector<int>>& others) const {
    std::size_t h = 0;
    for (std::size_t k = 1; k < hole.size(); ++k)
      if (at(hole[k]).x > at(hole[h]).x) h = k;
    const Vec2 hp = at(hole[h]);
    std::size_t best = 0;
    double bestD = -1;
    bool bestSees = false;
    for (std::size_t k = 0; k < poly.size(); ++k) {
      const Vec2 p = at(poly[k]);
      const double d = std::hypot(p.x - hp.x, p.y - hp.y);
      const Vec2 mid{(p.x + hp.x) / 2, (p.y + hp.y) / 2};
      // The midpoint must lie in the filled area, which rules out a line that crosses no edge but
      // runs outside it.
      bool sees = !crossesAny(hp, p, poly) && !crossesAny(hp, p, hole) && insideOutline(pts_, mid);
      for (const std::vector<int>& o : others) sees = sees && !crossesAny(hp, p, o);
      // The first vertex is taken whatever it is; after that a visible one beats a hidden one, and
      // distance decides between equals. If none is visible, the nearest is used.
      if (bestD < 0 || (sees && !bestSees) || (sees == bestSees && d < bestD)) {
        best = k;
        bestD = d;
        bestSees = sees;
      }
    }
    std::vector<int> joined(poly.begin(), poly.begin() + std::ptrdiff_t(best) + 1);
    // Runs one step past the hole's size to come back to its start, and the bridge vertex of
    // `poly` is repeated below. Four outer and three hole vertices, with best 1 and h 2, give p0
    // p1 h2 h0 h1 h2 p1 p2 p3.
    for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(h + k) % hole.size()]);
    joined.insert(joined.end(), poly.begin() + std::ptrdiff_t(best), poly.end());
    poly = std::move(joined);
  }

  void fill(int outer) {
    // The outer ring runs positive and holes negative, so the joined loop keeps its inside on the
    // left throughout.
    std::vector<int> poly = indices(rings_[std::size_t(outer)], true);
    std::vector<std::vector<int>> holes;
    for (const RingInfo& r : rings_)
      if (r.parent == outer) holes.push_back(indices(r, false));
    auto maxX = [this](const std::vector<int>& v) {
      double x = at(v[0]).x;
      for (int i : v) x = std::max(x, at(i).x);
      return x;
    };
    // Rightmost hole first; each later one may bridge to a hole already joined, and those still
    // waiting are passed as obstacles.
    std::sort(holes.begin(), holes.end(),
              [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
    for (std::size_t k = 0; k < holes.size(); ++k) {
      const std::vector<std::vector<int>> rest(holes.begin() + std::ptrdiff_t(k) + 1, holes.end());
      bridge(poly, holes[k], rest);
    }
    clip(poly);
  }

  bool inTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) const {
    // Points on or just outside an edge count as inside, so a vertex touching the triangle also
    // stops the ear.
    return cross(a, b, p) >= -eps_ && cross(b, c, p) >= -eps_ && cross(c, a, p) >= -eps_;
  }

  bool isEar(const std::vector<int>& poly, const std::vector<int>& next, int p, int i,
             int n) const {
    const Vec2 a = at(poly[p]), b = at(poly[i]), c = at(poly[n]);
    for (int v = next[n]; v != p; v = next[v]) {
      const Vec2 q = at(poly[v]);
      // Bridging repeats vertices at the same place; without this skip the copies would block ears
      // next to a bridge.
      if (same(q, a) || same(q, b) || same(q, c)) continue;
      if (inTriangle(a, b, c, q)) return false;
    }
    return true;
  }

  void emit(int a, int b, int c) {
    out_.push_back(a);
    out_.push_back(b);
    out_.push_back(c);
  }

  // Cuts ears off a ring with its inside on the left until three vertices are left.
  void clip(const std::vector<int>& poly) {
    const int n = int(poly.size());
    // These hold positions in `poly`, not point indices; emit needs the `poly` lookup.
    std::vector<int> prev(poly.size()), next(poly.size());
    for (int k = 0; k < n; ++k) {
      prev[k] = (k + n - 1) % n;
      next[k] = (k + 1) % n;
    }
    auto remove = [&](int k) {
      next[prev[k]] = next[k];
      prev[next[k]] = prev[k];
    };
    int left = n, cur = 0, tried = 0;
    while (left > 3) {
      const int p = prev[cur], q = next[cur];
      const double c = cross(at(poly[p]), at(poly[cur]), at(poly[q]));
      // A nearly straight corner is removed without a triangle, since it covers no area.
      if (std::abs(c) <= eps_ || (c > 0 && isEar(poly, next, p, cur, q))) {
        if (c > eps_) emit(poly[p], poly[cur], poly[q]);
        remove(cur);
        --left;
        cur = q;
        tried = 0;
      } else if (++tried > left) {
        cur = forceEar(poly, prev, next, cur);
        --left;
        tried = 0;
      } else {
        cur = q;
      }
    }
    if (cross(at(poly[prev[cur]]), at(poly[cur]), at(poly[next[cur]])) > eps_)
      emit(poly[prev[cur]], poly[cur], poly[next[cur]]);
  }

  // No clean ear (an outline that crosses itself): cut the most convex corner anyway.
  int forceEar(const std::vector<int>& poly, std::vector<int>& prev, std::vector<int>& next,
               int start) {
    int best = start;
    double bestC = -1e300;
    int k = start;
    do {
      const double c = cross(at(poly[prev[k]]), at(poly[k]), at(poly[next[k]]));
      if (c > bestC) {
        bestC = c;
        best = k;
      }
      k = next[k];
    } while (k != start);
    // Even when nothing is emitted the corner is unlinked, so `left` keeps falling and the loop in
    // clip ends.
    if (bestC > eps_) emit(poly[prev[best]], poly[best], poly[next[best]]);
    next[prev[best]] = next[best];
    prev[next[best]] = prev[best];
    return next[best];
  }

  std::span<const Vec2> pts_;
  std::vector<int>& out_;
  std::vector<RingInfo> rings_;
  double eps_ = 0;
};

}  // namespace

void triangulate(std::span<const Vec2> points, std::vector<int>& out,
                 std::vector<FilledRing>* rings) {
  if (points.size() < 3) return;
  Clipper(points, out).run(rings);
}

}  // namespace qm::rt
