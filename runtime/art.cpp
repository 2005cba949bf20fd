/*
 * Finds the area that a clip's art covers on a frame and whether a point touches it. Both
 * artBounds and artHit build an ArtPose and skip shapes not on the frame. Bounds carry each
 * shape's box out of its bone's space, while hit tests bring the point into it through the inverse
 * matrix.
 */
#include "runtime/art.h"

#include <algorithm>
#include <cmath>

#include "runtime/outline.h"

namespace qm::rt {

namespace {

Rect shapeBox(const Shape& s) {
  if ((s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) && !s.points.empty()) {
    double x0 = s.points[0].x, x1 = x0, y0 = s.points[0].y, y1 = y0;
    for (const Vec2& p : s.points) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  return s.box;
}

double segmentDistance(Vec2 a, Vec2 b, Vec2 p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // The nearest point on the segment, as a fraction from a to b. For (0,0) to (10,0) and p (13,4),
  // t is 1.3, clamped to 1, and the distance is 5. A segment of no length uses a.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool shapeHit(const Shape& s, Vec2 p) {
  switch (s.kind) {
    case ShapeKind::Rect:
    case ShapeKind::Text:
      return s.box.contains(p);
    case ShapeKind::Ellipse: {
      const double rx = s.box.w / 2, ry = s.box.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      const double u = (p.x - (s.box.x + rx)) / rx, v = (p.y - (s.box.y + ry)) / ry;
      return u * u + v * v <= 1;
    }
    case ShapeKind::Polygon:
      return insideOutline(s.points, p);
    case ShapeKind::Line:
      // The reach is half the stroke plus one unit: a stroke of 4 is hit within 3.
      for (std::size_t i = 1; i < s.points.size(); ++i)
        if (segmentDistance(s.points[i - 1], s.points[i], p) <= s.strokeWidth / 2 + 1) return true;
      return false;
  }
  return false;
}

}  // namespace

ArtPose::ArtPose(const Art& art, int frame, const Pose* shown) {
  if (!art.rig) return;
  count_ = static_cast<int>(std::min<std::size_t>(art.rig->bones.size(), kMaxBones));
  boneMatrices(*art.rig, shown ? *shown : poseAt(*art.rig, frame), bones_.emplace());
}

const Affine& ArtPose::of(const Shape& s) const {
  static const Affine identity{};
  // A shape without a bone, or on one past count_, gets the identity, which is static so that the
  // reference stays valid.
  return s.bone >= 0 && s.bone < count_ ? (*bones_)[std::size_t(s.bone)] : identity;
}

bool artBounds(const Art& art, int frame, Rect& out, const Pose* shown) {
  bool any = false;
  const ArtPose pose(art, frame, shown);
  // Stroke widths are not added, and `out` stays untouched when no shape is on the frame.
  for (const Shape& s : art.shapes) {
    if (!s.onFrame(frame)) continue;
    out = unite(out, s.bone >= 0 ? transformRect(pose.of(s), shapeBox(s)) : shapeBox(s), any);
    any = true;
  }
  return any;
}

bool artHit(const Art& art, int frame, Vec2 local, bool shapeTest, const Pose* shown) {
  if (!shapeTest) {
    Rect r;
    return artBounds(art, frame, r, shown) && r.contains(local);
  }
  const ArtPose pose(art, frame, shown);
  for (const Shape& s : art.shapes) {
    if (!s.onFrame(frame)) continue;
    Vec2 p = local;
    Affine inv;
    if (s.bone >= 0) {
      // A matrix without an inverse, such as one scaled to nothing, cannot be hit.
      if (!pose.of(s).invert(inv)) continue;
      p = inv.apply(local);
    }
    if (shapeHit(s, p)) return true;
  }
  return false;
}

}  // namespace qm::rt
