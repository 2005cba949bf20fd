/*
 * Turns a draw list into one shared mesh plus a record per item of its index and vertex runs.
 * Items without geometry still get an empty record, so records and list items match by position.
 */
#include "runtime/draw_triangles.h"

namespace qm::rt {

const PolygonFill& DrawTriangles::polygon(const Shape& s) {
  // Kept triangles are reused only while the shape's points have the same address and length.
  auto it = polygons_.find(&s);
  if (it != polygons_.end() && it->second.points.data() == s.points.data() &&
      it->second.points.size() == s.points.size())
    return it->second;
  // Map elements stay put when the table grows, so the returned reference survives later
  // insertions.
  PolygonFill& f = polygons_[&s];
  f = makePolygonFill(s.points);
  return f;
}

void DrawTriangles::build(const DrawList& list, const Affine& view, bool smooth) {
  mesh_.clear();
  items_.clear();
  for (const DrawItem& item : list.items) {
    ItemTriangles t{int(mesh_.indices.size()), 0, true};
    const std::size_t firstVertex = mesh_.vertices.size();
    if (item.shape && item.alpha > 0 && item.shape->kind != ShapeKind::Text) {
      const Shape& s = *item.shape;
      const PolygonFill* fill = s.kind == ShapeKind::Polygon ? &polygon(s) : nullptr;
      addShape(s, view * item.world, item.alpha, smooth, fill, mesh_);
    }
    t.indexCount = int(mesh_.indices.size()) - t.firstIndex;
    t.firstVertex = int(firstVertex);
    t.vertexCount = int(mesh_.vertices.size() - firstVertex);
    // One vertex below 255 settles it.
    for (std::size_t v = firstVertex; v < mesh_.vertices.size() && t.opaque; ++v)
      t.opaque = mesh_.vertices[v].colour.a == 255;
    items_.push_back(t);
  }
}

}  // namespace qm::rt
