#pragma once
// The triangles of a draw list in output pixels, ready to upload: fills by the rule the hit
// test uses (outline.h), outlines, and soft edges when smoothing is on. A polygon's triangles
// are worked out the first time it is drawn and kept, keyed by its shape: art is never changed
// in place.
#include <unordered_map>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/shape_mesh.h"

namespace qm::rt {

struct ItemTriangles {
  int firstIndex = 0, indexCount = 0;
  bool opaque = true;                    // every vertex whole: may be drawn without blending
  int firstVertex = 0, vertexCount = 0;  // the vertices its indices name, one run
};

class DrawTriangles {
 public:
  // Rebuilds the triangles of every item of `list`; `view` maps design units to pixels. Text
  // items get none. Reuses its storage, so a steady-state build allocates nothing.
  void build(const DrawList& list, const Affine& view, bool smooth);

  const std::vector<Vertex>& vertices() const { return mesh_.vertices; }
  const std::vector<int>& indices() const { return mesh_.indices; }
  const std::vector<ItemTriangles>& items() const { return items_; }  // one per list item
  std::size_t keptPolygons() const { return polygons_.size(); }

 private:
  const PolygonFill& polygon(const Shape& s);

  Mesh mesh_;
  std::vector<ItemTriangles> items_;
  std::unordered_map<const Shape*, PolygonFill> polygons_;
};

}  // namespace qm::rt
