#pragma once
// One art shape as triangles in output pixels: fills, outlines and, when asked, a soft edge
// one pixel wide that fades to clear outside every filled edge.
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/art.h"
#include "runtime/ear_clip.h"
#include "runtime/geometry.h"

namespace qm::rt {

struct Vertex {
  float x = 0, y = 0;  // pixels
  Colour colour;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Vec2> px;       // scratch: the outline being added, in pixels
  std::vector<Vec2> normals;  // scratch: outward normals of its edges
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// What is kept of a polygon between frames: whether it is convex (then it is cut afresh in
// pixels each frame) or its triangles and rings, as indices into its points.
struct PolygonFill {
  std::span<const Vec2> points;  // the points it was made from
  bool convex = false;
  std::vector<int> triangles;
  std::vector<FilledRing> rings;
};
PolygonFill makePolygonFill(std::span<const Vec2> points);

// Adds the fill and outline of a rect, ellipse, polygon or line. `m` maps the shape's local
// units to pixels; `alpha` multiplies the shape's colours. A polygon needs its `fill`.
void addShape(const Shape& s, const Affine& m, float alpha, bool smooth, const PolygonFill* fill,
              Mesh& out);

// Pixels per local unit of a transform (the square root of its area scale).
double pixelScale(const Affine& m);

}  // namespace qm::rt
